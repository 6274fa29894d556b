#pragma once

#include "app/scene/game/directed_play/DirectedPlayGroupGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionBlink.h"
#include "app/scene/game/directed_play/subtraction/SubtractionRules.h"

#include <memory>
#include <vector>

namespace app {

class SubtractionGameDraggable;

// The subtraction game's view side: T creatures stand in the group's slots and the child takes
// creatures into the take-away zone. Its SubtractionRules count them and decide each press, drop
// and finish press. The counter shows the creatures left outside the zone. From the third wrong
// answer on, the help the voice-over switched on follows every move. The zone or the
// origin blinks while the host points at it (SubtractionBlink).
class SubtractionGameManager : public DirectedPlayGroupGameManager {
public:
    static constexpr const char* ACTIVITY = "Subtraction";
    static constexpr const char* DRAGGABLE_NAME = "draggable";
    static constexpr const char* TARGET_NAME = "target";
    static constexpr const char* MARKER_NAME = "marker";
    static constexpr const char* ORIGIN_NAME = "origin";
    static constexpr const char* ON_LABEL = SubtractionBlink::ON_LABEL;
    static constexpr const char* OFF_LABEL = SubtractionBlink::OFF_LABEL;
    static constexpr int BLINK_MS = SubtractionBlink::BLINK_MS;
    static constexpr int HELP_AFTER_WRONG_ANSWERS = 3;

    SubtractionGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber, int numDraggables,
                           std::shared_ptr<platform::MovieClip> counterContainer,
                           std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                           std::shared_ptr<platform::DisplayObject> numberClip, MarkerSkinFactory dropTargetSkinClass);

    // Creatures in the zone.
    int getRemoved() const;
    // Removed minus n.
    int getDifference() const override;
    int getRemaining() const { return rules().remaining(); }
    bool hasFreeZoneSlot() const;

    void highlightExtraCreatures(int num);
    void unHighlightExtraCreatures();
    void highlightDropTargets();
    void unhighlightDropTargets();
    void highlightBottomDropTargets();
    void unhighlightOriginDropTarget();

    // Every creature takes presses again.
    void enable() override;
    void destroy() override;

    // The round's rules: the scene's, or the manager's own from its numbers.
    const SubtractionRules& rules() const { return rulesAs<SubtractionRules>(); }
    // A press on a creature (in the zone or not): false (and the refusal told) when the rules refuse.
    bool mayPickUp(bool fromZone);
    // A creature let go over the zone: false when the rules send it back to the group.
    bool takeIntoZone();
    bool isBlinking() const { return blink.isBlinking(); }
    std::shared_ptr<platform::MovieClip> zoneClip() const;
    const std::shared_ptr<platform::MovieClip>& originClip() const { return originMarker; }
    const std::vector<std::shared_ptr<SubtractionGameDraggable>>& creatures() const { return allCreatures; }
    const std::vector<std::shared_ptr<DropTargetMarker>>& groupSlots() const { return dropTargetMarkers; }
    const std::vector<std::shared_ptr<DropTargetMarker>>& zoneSlots() const { return subtractionDropTargetMarkers; }

protected:
    void init() override;
    void initDragDrop() override;
    void parseSkinChildren() override;
    void initTarget(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type = {}) override;
    void onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                           std::shared_ptr<hive::DropTarget> fromTarget) override;
    void onDraggableDrop(std::shared_ptr<hive::Draggable> draggable, std::shared_ptr<hive::DropTarget> target) override;
    void onDraggableDropOver(std::shared_ptr<hive::Draggable> draggable,
                             std::shared_ptr<hive::DropTarget> target) override;
    void handleCounterClick() override;
    void onFinishedClick() override;

    void associateMarkerWithDraggable(const std::shared_ptr<SubtractionGameDraggable>& creature,
                                      const std::shared_ptr<DropTargetMarker>& slot, bool isOnDragOver);
    // Moves the creature to the slot, which is its own from now on, and seats it on arrival.
    void moveToSlot(const std::shared_ptr<SubtractionGameDraggable>& creature,
                    const std::shared_ptr<DropTargetMarker>& slot, bool isOnDragOver);
    void manageWA3CreatureStates();
    GroupHelpModes& helpModes() const override { return play().helpModes(); }
    GroupHelp help() const override { return play().help(); }
    SubtractionRules& play() const { return rulesAs<SubtractionRules>(); }

    int numDraggables;
    std::vector<std::shared_ptr<SubtractionGameDraggable>> allCreatures;
    std::vector<std::shared_ptr<DropTargetMarker>> subtractionDropTargetMarkers;
    std::shared_ptr<platform::MovieClip> originMarker;
    SubtractionBlink blink;
};

} // namespace app
