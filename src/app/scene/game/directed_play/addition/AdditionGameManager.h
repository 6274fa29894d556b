#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameManager.h"

#include <memory>
#include <vector>

namespace app {

class AdditionGameDraggable;
class DirectedPlayDropTarget;

// The addition game's rules: t creatures stand in the zone's slots at the start, the child brings
// creatures from the conveyor into the zone (or takes them out again), and the answer is right when
// exactly T stand there. Counts and differences are signed. From the third wrong answer on the help
// the voice-over switched on (missing places or extra creatures) follows every move.
class AdditionGameManager : public DirectedPlayGameManager {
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
    void highlightSingle(int index) override;
    // Extra-creatures mode; the creatures of the first num occupied slots (none for 0 or less).
    void highlightPlacedCreatures(int num);
    // Silhouette mode; the first |num| empty slots show their silhouette.
    void highlightEmptyMarkers(int num);
    void unHighlightEmptyMarkers();
    void unHighlightPlacedCreatures();
    void cancelAllHighlights();

    void update() override;
    void enable() override;
    void disable() override;
    void destroy() override;

    int startValue() const { return _startValue; }
    int targetTotal() const { return _targetTotal; }
    bool silhouettesOn() const { return sillhouettesActive; }
    bool extraCreaturesOn() const { return extraCreaturesActive; }
    const std::vector<std::shared_ptr<AdditionGameDraggable>>& placedCreatures() const { return draggables; }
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

    void putIntoSlot(const std::shared_ptr<AdditionGameDraggable>& creature,
                     const std::shared_ptr<DropTargetMarker>& slot);
    // The help of the active mode, from the third wrong answer on.
    void reapplyHelp();
    void updateCounter();

    int _startValue;
    int _targetTotal;
    std::vector<std::shared_ptr<AdditionGameDraggable>> draggables;
};

} // namespace app
