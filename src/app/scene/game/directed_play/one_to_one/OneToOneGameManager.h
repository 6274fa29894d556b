#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameManager.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneRules.h"

#include <memory>

namespace app {

class OneToOneGameObjectTarget;

// The one-to-one game's view side: n creatures stand in the skin's places numbered 1 to n (places
// above n are taken out) and items ride the conveyor; the child's moves go to its OneToOneRules,
// and the manager plays what they make of them. targets keeps the creatures in the skin's display
// order of their places.
class OneToOneGameManager : public DirectedPlayGameManager {
public:
    static constexpr const char* ACTIVITY = "One-to-One Correspondence";
    static constexpr const char* SPAWNER_NAME = "item_spawner";
    static constexpr const char* TARGET_NAME = "item_target";
    static constexpr const char* ITEM_LABEL = "draggable";

    OneToOneGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber,
                        std::shared_ptr<platform::MovieClip> counterContainer,
                        std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                        std::shared_ptr<platform::DisplayObject> numberClip);

    void highlightUnmatchedCreatures();
    void unHighlightUnmatchedCreatures();
    void cancelAllHighlights();
    // Served count minus n: never above 0.
    int getDifference() const override;
    int servedCount() const;
    std::shared_ptr<OneToOneGameObjectTarget> creature(int index) const;
    // The round's rules: the scene's, or the manager's own from its number.
    const OneToOneRules& rules() const { return rulesAs<OneToOneRules>(); }

protected:
    void init() override;
    void initDragDrop() override;
    void parseSkinChildren() override;
    void initSpawner(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type) override;
    void initTarget(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type = {}) override;
    void highlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& target) override;
    void unhighlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& target) override;
    void onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                           std::shared_ptr<hive::DropTarget> fromTarget) override;
    void onDraggableDropOver(std::shared_ptr<hive::Draggable> draggable,
                             std::shared_ptr<hive::DropTarget> target) override;
    void onFinishedClick() override;
    void onAnswerAccepted() override;

    void onDropOverOccupied();
    // The counter shows the served count.
    void updateCounter();

    OneToOneRules& play() const { return rulesAs<OneToOneRules>(); }

    std::shared_ptr<OneToOneGameObjectTarget> itemTarget;
};

} // namespace app
