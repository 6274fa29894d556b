#pragma once

#include "app/scene/game/directed_play/DirectedPlayGroupGameManager.h"
#include "app/scene/game/directed_play/addition/AdditionRules.h"

#include <memory>
#include <vector>

namespace app {

class AdditionGameDraggable;
class DirectedPlayDropTarget;

// The addition game's view side: t creatures stand in the zone's slots at the start and the child
// brings creatures from the conveyor into the zone (or takes them out again). Its AdditionRules
// count them and decide each move and the finish press; from the third wrong answer on, the help the
// voice-over switched on (missing places or extra creatures) follows every move.
class AdditionGameManager : public DirectedPlayGroupGameManager {
public:
    static constexpr const char* ACTIVITY = "Addition";
    static constexpr const char* SPAWNER_NAME = "spawner";
    static constexpr const char* TARGET_NAME = "target";
    static constexpr const char* CHARACTER_NAME = "character";
    static constexpr int HELP_AFTER_WRONG_ANSWERS = 3;

    AdditionGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber, int startValue, int targetTotal,
                        std::shared_ptr<platform::MovieClip> counterContainer,
                        std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                        std::shared_ptr<platform::DisplayObject> numberClip, MarkerSkinFactory dropTargetSkinClass);

    // Creatures over all zones.
    int getPlacedCount() const;
    // The placed count minus T.
    int getDifference() const override;
    // Extra-creatures mode; the creatures of the first num occupied slots (none for 0 or less).
    void highlightPlacedCreatures(int num);
    void unHighlightPlacedCreatures();

    // Only the creatures standing in a slot take presses again.
    void enable() override;

    int startValue() const { return rules().startValue(); }
    int targetTotal() const { return rules().targetTotal(); }
    // The round's rules: the scene's, or the manager's own from its numbers.
    const AdditionRules& rules() const { return rulesAs<AdditionRules>(); }
    // A creature from the conveyor: false (and the refusal told) when the rules refuse it.
    bool mayTakeFromConveyor();
    // A creature let go over the zone: false when the rules send it home.
    bool takeIntoZone();
    const std::vector<std::shared_ptr<DirectedPlayGroupCreature>>& placedCreatures() const { return draggables; }
    const std::vector<std::shared_ptr<DropTargetMarker>>& slots() const { return dropTargetMarkers; }

protected:
    void init() override;
    void initDragDrop() override;
    void parseSkinChildren() override;
    void initSpawner(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type) override;
    void onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                           std::shared_ptr<hive::DropTarget> fromTarget) override;
    void onDraggableDrop(std::shared_ptr<hive::Draggable> draggable, std::shared_ptr<hive::DropTarget> target) override;
    void onDraggableDropOver(std::shared_ptr<hive::Draggable> draggable,
                             std::shared_ptr<hive::DropTarget> target) override;
    void handleCounterClick() override;
    void onFinishedClick() override;
    void onAnswerAccepted() override;
    void rulesAdopted() override;

    void putIntoSlot(const std::shared_ptr<AdditionGameDraggable>& creature,
                     const std::shared_ptr<DropTargetMarker>& slot);
    GroupHelpModes& helpModes() const override { return play().helpModes(); }
    GroupHelp help() const override { return play().help(); }
    // The creatures standing in the zones at the start.
    int zoneOccupantCount() const;
    AdditionRules& play() const { return rulesAs<AdditionRules>(); }
};

} // namespace app
