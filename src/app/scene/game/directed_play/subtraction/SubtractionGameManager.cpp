/*
 * Moves creatures between two sets of slots, the group's places and the zone's markers, and leaves
 * the counting to its rules. A pick-up empties the creature's slot, a release looks for the
 * closest free slot in the zone or the group, and associateMarkerWithDraggable seats the creature
 * once its move arrives. The pointing hints go to the blink, which waits if the skin has not been
 * read yet.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/MarkerSlots.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameDragDropManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameDraggable.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cstdlib>

namespace app {

// The blink's lambda looks up its clips at each call, so it can be made here, before the skin has
// given a zone or an origin.
SubtractionGameManager::SubtractionGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber,
                                               int numDraggables_,
                                               std::shared_ptr<platform::MovieClip> counterContainer,
                                               std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                                               std::shared_ptr<platform::DisplayObject> numberClip,
                                               MarkerSkinFactory dropTargetSkinClass)
    : DirectedPlayGroupGameManager(std::move(skin), currentNumber, std::move(counterContainer), std::move(finishButton),
                                   std::move(numberClip), std::move(dropTargetSkinClass)),
      numDraggables(numDraggables_),
      blink([this](SubtractionBlink::Clip c) { return c == SubtractionBlink::Clip::Zone ? zoneClip() : originMarker; })
{
    _rules = std::make_shared<SubtractionRules>(currentNumber, numDraggables_);
}

void SubtractionGameManager::init()
{
    if (isInitialised())
        return;
    DirectedPlayGroupGameManager::init();
    // Frames count from 1, so a whole group of 8 shows frame 9.
    if (counter)
        counter->showFrame(numDraggables + 1);
    // Comes after the skin has been parsed, because a waiting blink needs its clip.
    blink.skinRead();
}

void SubtractionGameManager::initDragDrop()
{
    dragDropManager = hive::DragDropManager::create<SubtractionGameDragDropManager>(dragSurface(), this);
    connectDragDropSignals();
}

void SubtractionGameManager::initTarget(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type)
{
    DirectedPlayGroupGameManager::initTarget(clip, type);
    if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(clip))
        c->gotoAndStop(OFF_LABEL);
}

void SubtractionGameManager::parseSkinChildren()
{
    if (!skin)
        return;
    auto group = MarkerSlots::readPlaces(*skin, DRAGGABLE_NAME, dropTargetSkinClass);
    // Walks a copy, so that a child leaving the skin during the loop cannot upset the iteration.
    // Going backwards stores the zone's markers from the front of the display order to the back.
    const std::vector<std::shared_ptr<platform::DisplayObject>> children(skin->children().begin(),
                                                                         skin->children().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        const std::string& name = child->name();
        // Names are matched by substring and the first match wins. The group's places were already
        // read above, so they are skipped here.
        if (name.find(DRAGGABLE_NAME) != std::string::npos)
            continue;
        if (name.find(TARGET_NAME) != std::string::npos) {
            initTarget(child);
        } else if (name.find(MARKER_NAME) != std::string::npos) {
            subtractionDropTargetMarkers.push_back(MarkerSlots::makeAt(dropTargetSkinClass, *child));
            // The skin's marker only gives the position; the slot made from it takes its place.
            child->setVisible(false);
        } else if (name.find(ORIGIN_NAME) != std::string::npos) {
            originMarker = std::dynamic_pointer_cast<platform::MovieClip>(child);
            if (originMarker)
                originMarker->gotoAndStop(1);
        }
    }
    for (const auto& place : group) {
        dragDropManager->addChild(place.slot);
        dropTargetMarkers.push_back(place.slot);
        auto creature = hive::Draggable::create<SubtractionGameDraggable>(pieceClips.getSpriteSheetClip(place.type),
                                                                          nullptr, place.child);
        draggables.push_back(creature);
        allCreatures.push_back(creature);
        dragDropManager->registerObject(creature);
        // With 6 creatures asked for, places 1 to 6 are filled, and the creature of place 7 is
        // made but hidden. It stays in draggables and allCreatures all the same.
        if (place.number > numDraggables) {
            // Never shown, never placed: its slot starts empty.
            creature->setVisible(false);
            dragDropManager->addChild(creature);
            continue;
        }
        associateMarkerWithDraggable(creature, place.slot, false);
    }
    for (const auto& slot : subtractionDropTargetMarkers)
        dragDropManager->addChild(slot);
}

int SubtractionGameManager::getRemoved() const
{
    return play().removed();
}

int SubtractionGameManager::getDifference() const
{
    return play().difference();
}

bool SubtractionGameManager::mayPickUp(bool fromZone)
{
    return taken(play().mayPickUp(fromZone));
}

bool SubtractionGameManager::takeIntoZone()
{
    // The released creature holds no slot at this point, since its pick-up emptied it, so a zone
    // slot it has just left counts as free.
    return play().drop(hasFreeZoneSlot()) == DirectedPlayOutcome::Taken;
}

bool SubtractionGameManager::hasFreeZoneSlot() const
{
    return std::any_of(subtractionDropTargetMarkers.begin(), subtractionDropTargetMarkers.end(),
                       [](const auto& m) { return !m->draggable(); });
}

void SubtractionGameManager::associateMarkerWithDraggable(const std::shared_ptr<SubtractionGameDraggable>& creature,
                                                          const std::shared_ptr<DropTargetMarker>& slot,
                                                          bool isOnDragOver)
{
    MarkerSlots::seat(creature, slot);
    // True for an arrival in the zone, where the creature may still be cheering; going idle here
    // would cut that short.
    if (!isOnDragOver) {
        creature->playIdle();
        creature->enable();
    }
    manageWA3CreatureStates();
    // Comes after the help has been reapplied, so that a seated creature ends up enabled whatever
    // that did.
    creature->enable();
}

void SubtractionGameManager::moveToSlot(const std::shared_ptr<SubtractionGameDraggable>& creature,
                                        const std::shared_ptr<DropTargetMarker>& slot, bool isOnDragOver)
{
    // Seating waits for the move to arrive and uses the slot the move reports. The cast holds
    // because only creatures of this type are passed in.
    moves.toSlot(creature, slot, [this, isOnDragOver](const auto& piece, const auto& arrivedAt) {
        associateMarkerWithDraggable(std::static_pointer_cast<SubtractionGameDraggable>(piece), arrivedAt,
                                     isOnDragOver);
    });
}

void SubtractionGameManager::manageWA3CreatureStates()
{
    reapplyHelp();
}

void SubtractionGameManager::onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                                               std::shared_ptr<hive::DropTarget> fromTarget)
{
    auto creature = std::dynamic_pointer_cast<SubtractionGameDraggable>(draggable);
    if (!creature)
        return;
    // A non-null fromTarget means the creature comes out of the zone and not the group.
    play().pickedUp(fromTarget != nullptr);
    if (fromTarget)
        keepStepping(creature);
    if (auto slot = MarkerSlots::holding(dropTargetMarkers, creature)) {
        slot->setDraggable(nullptr);
        creature->highlight(false);
    }
    // Whichever set held the creature, its slot must be emptied, or the search for a free slot on
    // release would pass over it.
    for (const auto& slot : subtractionDropTargetMarkers)
        if (slot->draggable() == creature)
            slot->setDraggable(nullptr);
    // Stays disabled while it is carried; seating it, or a release with no free place in the
    // group, enables it again.
    creature->disable();
}

void SubtractionGameManager::onDraggableDropOver(std::shared_ptr<hive::Draggable> draggable,
                                                 std::shared_ptr<hive::DropTarget>)
{
    auto creature = std::dynamic_pointer_cast<SubtractionGameDraggable>(draggable);
    if (!creature)
        return;
    // Keeps the manager alive until the handler returns, even if a call below lets go of the last
    // other reference.
    auto keep = sharedAs<SubtractionGameManager>();
    releaseTaken();
    // The loop in enable() then passes this creature by; allCreatures still holds it.
    std::erase(draggables, creature);
    // The true marks an arrival in the zone. If no slot is free, the creature stays where it was
    // released.
    if (auto slot = MarkerSlots::closestEmpty(subtractionDropTargetMarkers, positionInManager(*creature)))
        moveToSlot(creature, slot, true);
}

void SubtractionGameManager::onDraggableDrop(std::shared_ptr<hive::Draggable> draggable,
                                             std::shared_ptr<hive::DropTarget>)
{
    auto creature = std::dynamic_pointer_cast<SubtractionGameDraggable>(draggable);
    if (!creature)
        return;
    auto keep = sharedAs<SubtractionGameManager>();
    releaseTaken();
    keepStepping(creature);
    if (auto slot = getClosestDropMarker(positionInManager(*creature))) {
        moveToSlot(creature, slot, false);
    } else {
        // No free place in the group: it rests where it was let go.
        creature->playIdle();
        creature->enable();
    }
    // Also needed when no slot was found, since no seating will follow to reapply the help.
    manageWA3CreatureStates();
}

void SubtractionGameManager::highlightExtraCreatures(int num)
{
    // Accepts a signed difference: -2 and 2 both show two creatures.
    showExtraCreatures(std::abs(num));
}

void SubtractionGameManager::unHighlightExtraCreatures()
{
    cancelAllHighlights();
}

std::shared_ptr<platform::MovieClip> SubtractionGameManager::zoneClip() const
{
    // The zone is the first target. The result is null before the skin is read or when the clip is
    // not a MovieClip, and the blink accepts that.
    auto zone = targets.empty() ? nullptr : std::dynamic_pointer_cast<DirectedPlayDropTarget>(targets.front());
    return zone ? std::dynamic_pointer_cast<platform::MovieClip>(zone->getClip()) : nullptr;
}

void SubtractionGameManager::highlightDropTargets()
{
    // Before init has finished, the blink only notes the request and starts it from skinRead.
    blink.start(SubtractionBlink::Clip::Zone, isInitialised());
}

void SubtractionGameManager::unhighlightDropTargets()
{
    blink.stop();
}

void SubtractionGameManager::highlightBottomDropTargets()
{
    blink.start(SubtractionBlink::Clip::Origin, isInitialised());
}

void SubtractionGameManager::unhighlightOriginDropTarget()
{
    // There is one blink for both clips, so this ends whichever is running, just as
    // unhighlightDropTargets does.
    blink.stop();
}

void SubtractionGameManager::handleCounterClick()
{
    MarkerSlots::hideEmpty(dropTargetMarkers);
    DirectedPlayGroupGameManager::handleCounterClick();
}

void SubtractionGameManager::onFinishedClick()
{
    // Empty places in the group are hidden before the press is judged, as on a counter press.
    MarkerSlots::hideEmpty(dropTargetMarkers);
    playFinishPress(StatsActivity::Subtraction);
}

void SubtractionGameManager::enable()
{
    // A won round stays disabled, so later calls cannot make its creatures movable again.
    if (_isEnabled || isWon())
        return;
    DirectedPlayGroupGameManager::enable();
    // Loops over a copy, so that a change to draggables while a creature is enabled cannot upset
    // the iteration.
    for (auto& c : std::vector(draggables))
        c->enable();
}

void SubtractionGameManager::destroy()
{
    // The blink goes first, so that no tick arrives while the slots and clips are being taken
    // down.
    blink.destroy();
    for (auto& m : subtractionDropTargetMarkers)
        m->destroy();
    subtractionDropTargetMarkers.clear();
    // Released along with the origin before the base tears down what it holds itself.
    allCreatures.clear();
    originMarker.reset();
    DirectedPlayGroupGameManager::destroy();
}

} // namespace app
