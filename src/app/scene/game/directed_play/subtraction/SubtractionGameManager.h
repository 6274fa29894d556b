#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionRules.h"

#include <memory>
#include <vector>

namespace platform {
class Timer;
}

namespace app {

class SubtractionGameDraggable;

// The subtraction game's view side: T creatures stand in the group's slots and the child takes
// creatures into the take-away zone. Its SubtractionRules count them and decide each press, drop
// and finish press. The counter shows the creatures left outside the zone. From the third wrong
// answer on, the help the voice-over switched on follows every move. The zone or the
// origin blinks while the host points at it; at most one blink runs, and stopping a blink puts both
// clips back on "off".
class SubtractionGameManager : public DirectedPlayGameManager {
public:
    static constexpr const char* ACTIVITY = "Subtraction";
    static constexpr const char* DRAGGABLE_NAME = "draggable";
    static constexpr const char* TARGET_NAME = "target";
    static constexpr const char* MARKER_NAME = "marker";
    static constexpr const char* ORIGIN_NAME = "origin";
    static constexpr const char* ON_LABEL = "on";
    static constexpr const char* OFF_LABEL = "off";
    static constexpr int BLINK_MS = 200;
    static constexpr int HELP_AFTER_WRONG_ANSWERS = 3;

    SubtractionGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber, int numDraggables,
                           std::shared_ptr<platform::MovieClip> counterContainer,
                           std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                           std::shared_ptr<platform::DisplayObject> numberClip, MarkerSkinFactory dropTargetSkinClass);
    ~SubtractionGameManager() override;

    // Creatures in the zone.
    int getRemoved() const;
    // Removed minus n.
    int getDifference() const override;
    int getRemaining() const { return _subtractionRules.remaining(); }
    bool hasFreeZoneSlot() const;

    void highlightSingle(int index) override;
    void highlightEmptyMarkers(int num);
    void unHighlightEmptyMarkers();
    void highlightExtraCreatures(int num);
    void unHighlightExtraCreatures();
    void cancelAllHighlights();
    void highlightDropTargets();
    void unhighlightDropTargets();
    void highlightBottomDropTargets();
    void unhighlightOriginDropTarget();

    void update() override;
    void enable() override;
    void disable() override;
    void destroy() override;

    bool silhouettesOn() const { return _subtractionRules.helpModes().silhouettesOn(); }
    bool extraCreaturesOn() const { return _subtractionRules.helpModes().extraCreaturesOn(); }
    const SubtractionRules& rules() const { return _subtractionRules; }
    // A press on a creature (in the zone or not): false (and the refusal told) when the rules refuse.
    bool mayPickUp(bool fromZone);
    // A creature let go over the zone: false when the rules send it back to the group.
    bool takeIntoZone();
    bool isBlinking() const;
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
    void updateCounter();
    void startBlink(const std::shared_ptr<platform::MovieClip>& clip);
    // The running blink stopped; the zone and the origin both on "off".
    void stopBlink();

    int numDraggables;
    SubtractionRules _subtractionRules;
    std::vector<std::shared_ptr<SubtractionGameDraggable>> draggables;
    std::vector<std::shared_ptr<SubtractionGameDraggable>> allCreatures;
    std::vector<std::shared_ptr<DropTargetMarker>> subtractionDropTargetMarkers;
    std::shared_ptr<platform::MovieClip> originMarker;
    std::shared_ptr<platform::Timer> intervalID;
    std::weak_ptr<platform::MovieClip> blinkingClip;
    // A blink asked for before the skin was read (the host can start before the game is on stage).
    enum class Blink { None, Zone, Origin } pendingBlink = Blink::None;
    platform::Connection blinkTicks;
};

} // namespace app
