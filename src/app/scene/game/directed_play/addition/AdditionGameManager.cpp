/*
 * Runs the addition game: reads slots and starting creatures from the skin, then keeps zones,
 * slots and rules in step as creatures come and go. A drop is first put to the rules through
 * takeIntoZone; an accepted creature claims the nearest empty slot, moves there and is seated by
 * putIntoSlot. A pick-up undoes this by telling the rules and freeing the slot. The rules hold the
 * count that decides the answer, while the slots decide where creatures stand and which help is
 * shown.
 */
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/MarkerSlots.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/addition/AdditionGameDragDropManager.h"
#include "app/scene/game/directed_play/addition/AdditionGameDraggable.h"
#include "app/scene/game/directed_play/addition/AdditionGameSpawner.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace app {

AdditionGameManager::AdditionGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber, int startValue,
                                         int targetTotal, std::shared_ptr<platform::MovieClip> counterContainer,
                                         std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                                         std::shared_ptr<platform::DisplayObject> numberClip,
                                         MarkerSkinFactory dropTargetSkinClass)
    : DirectedPlayGroupGameManager(std::move(skin), currentNumber, std::move(counterContainer), std::move(finishButton),
                                   std::move(numberClip), std::move(dropTargetSkinClass))
{
    _rules = std::make_shared<AdditionRules>(currentNumber, startValue, targetTotal);
}

void AdditionGameManager::rulesAdopted()
{
    // Nothing stands in the zone until the skin is read.
    play().startWith(0);
}

// Counts the creatures the zones hold, not the slots: zones with 2 and 1 give 3. Targets of
// another kind are passed over.
int AdditionGameManager::zoneOccupantCount() const
{
    int count = 0;
    for (const auto& t : targets)
        if (auto zone = std::dynamic_pointer_cast<DirectedPlayDropTarget>(t))
            count += static_cast<int>(zone->occupants().size());
    return count;
}

void AdditionGameManager::init()
{
    // A repeated call must not set the rules' starting count again from whatever stands in the
    // zone by then.
    if (isInitialised())
        return;
    DirectedPlayGroupGameManager::init();
    // The skin's places decide how many really stand in the zone.
    play().startWith(zoneOccupantCount());
    // Frame 1 stands for zero, so a start value of 3 shows frame 4.
    if (counter)
        counter->showFrame(startValue() + 1);
}

void AdditionGameManager::initDragDrop()
{
    // This type brings the conveyor and full-zone checks; the signals can be connected only once
    // it exists.
    dragDropManager = hive::DragDropManager::create<AdditionGameDragDropManager>(dragSurface(), this);
    connectDragDropSignals();
}

// With several conveyors, spawner ends up as the last one made while spawners keeps them all;
// parseSkinChildren draws the homes from that list.
void AdditionGameManager::initSpawner(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type)
{
    spawner = hive::DraggableObjectSpawner::create<AdditionGameSpawner>(pieceClips.getSpriteSheetClip(type), type, clip,
                                                                        pieceClips);
    addChild(spawner);
    spawners.push_back(spawner);
    dragDropManager->registerObject(spawner);
}

void AdditionGameManager::parseSkinChildren()
{
    if (!skin)
        return;
    // The loop below uses the targets and spawners, so what the base class reads from the skin has
    // to be in place first.
    DirectedPlayGroupGameManager::parseSkinChildren();
    // Bottom-most child first: the slot order.
    auto places = MarkerSlots::readPlaces(*skin, CHARACTER_NAME, dropTargetSkinClass);
    for (auto& place : places) {
        dragDropManager->addChild(place.slot);
        dropTargetMarkers.push_back(place.slot);
        // Each place gets a slot, but only the first numbers get a creature: with a start value of
        // 3 and places 1 to 5, places 4 and 5 stay empty and their placeholders are hidden.
        if (place.number > startValue()) {
            dragDropManager->addChild(place.child);
            place.child->setVisible(false);
            continue;
        }
        std::shared_ptr<DirectedPlaySpawner> home;
        if (!spawners.empty()) {
            // With three spawners a draw of 0.5 gives floor(1.5) = 1, the second one. The min
            // below keeps the index in range should the product ever reach the size.
            const auto pick =
                static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(spawners.size())));
            home = spawners[std::min(pick, spawners.size() - 1)];
        }
        auto creature = hive::Draggable::create<AdditionGameDraggable>(pieceClips.getSpriteSheetClip(place.type), home,
                                                                       place.child);
        draggables.push_back(creature);
        dragDropManager->registerObject(creature);
        // Read before putIntoSlot, which makes the creature a child of its slot at 0, 0; after
        // that its x and y could not be compared with the zone's bounds.
        const platform::Point at{creature->x(), creature->y()};
        for (const auto& t : targets) {
            auto zone = std::dynamic_pointer_cast<DirectedPlayDropTarget>(t);
            if (zone && zone->getBounds(*this).contains(at.x, at.y)) {
                zone->setOccupant(creature);
                creature->dragDropTarget = zone;
                // The first zone that contains the creature takes it, so overlapping zones do not
                // count it twice.
                break;
            }
        }
        // Done for a creature outside the zones as well: it gets its slot, though no zone was
        // given it.
        putIntoSlot(creature, place.slot);
    }
}

int AdditionGameManager::getPlacedCount() const
{
    return play().placed();
}

int AdditionGameManager::getDifference() const
{
    return play().difference();
}

bool AdditionGameManager::mayTakeFromConveyor()
{
    return taken(play().mayTakeFromConveyor());
}

// The rules are told whether a slot is still free. Any outcome but Taken is a no, which the drag
// and drop manager turns into a drop over nothing.
bool AdditionGameManager::takeIntoZone()
{
    return play().drop(!getEmptyMarkers().empty()) == DirectedPlayOutcome::Taken;
}

// Starting creatures and those arriving from a drop both end here. The help comes last, so that it
// is worked out with this slot already occupied.
void AdditionGameManager::putIntoSlot(const std::shared_ptr<AdditionGameDraggable>& creature,
                                      const std::shared_ptr<DropTargetMarker>& slot)
{
    MarkerSlots::seat(creature, slot);
    creature->enable();
    reapplyHelp();
}

void AdditionGameManager::onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                                            std::shared_ptr<hive::DropTarget> fromTarget)
{
    auto creature = std::dynamic_pointer_cast<AdditionGameDraggable>(draggable);
    if (!creature)
        return;
    // Without a source target the creature was not standing in the zone, so the rules have nothing
    // to take off.
    if (fromTarget)
        play().takeFromGroup();
    if (auto it = std::find(draggables.begin(), draggables.end(), creature); it != draggables.end()) {
        draggables.erase(it);
        creature->highlight(false);
        // Freeing the slot also voids the arrival of a creature caught on its way, since
        // PieceMoves checks that the slot still holds it.
        if (auto slot = MarkerSlots::holding(dropTargetMarkers, creature))
            slot->setDraggable(nullptr);
    }
    creature->disable();
}

void AdditionGameManager::onDraggableDropOver(std::shared_ptr<hive::Draggable> draggable,
                                              std::shared_ptr<hive::DropTarget>)
{
    auto creature = std::dynamic_pointer_cast<AdditionGameDraggable>(draggable);
    if (!creature)
        return;
    // Holds the game until the method returns, even if something called below lets go of it.
    auto keep = sharedAs<AdditionGameManager>();
    releaseTaken();
    keepStepping(creature);
    // The creature's own x and y count from its parent, so its place is first worked out in the
    // manager's coordinates.
    auto slot = getClosestDropMarker(positionInManager(*creature));
    if (!slot)
        return;
    // The bare this is enough, as PieceMoves runs no callback once it is gone itself. The piece
    // handed back is the creature passed in, which is why the static cast holds.
    moves.toSlot(creature, slot, [this](const auto& piece, const auto& arrivedAt) {
        putIntoSlot(std::static_pointer_cast<AdditionGameDraggable>(piece), arrivedAt);
    });
}

void AdditionGameManager::onDraggableDrop(std::shared_ptr<hive::Draggable> draggable, std::shared_ptr<hive::DropTarget>)
{
    auto creature = std::dynamic_pointer_cast<AdditionGameDraggable>(draggable);
    // Taken before the dispatch, as a listener may drop the last other reference while the lines
    // after it still use the game.
    auto keep = sharedAs<AdditionGameManager>();
    userInteractionSignal.dispatch(false);
    // For an object of another kind the pointer is null; the help and the counter are still
    // brought up to date.
    if (creature)
        creature->highlight(false);
    reapplyHelp();
    updateCounter();
}

void AdditionGameManager::highlightPlacedCreatures(int num)
{
    showExtraCreatures(num);
}

void AdditionGameManager::unHighlightPlacedCreatures()
{
    cancelAllHighlights();
}

void AdditionGameManager::handleCounterClick()
{
    // The old help goes first, so that whatever the base class lights up for the click does not
    // mix with it.
    MarkerSlots::unhighlightCreatures(dropTargetMarkers);
    MarkerSlots::hideEmpty(dropTargetMarkers);
    DirectedPlayGroupGameManager::handleCounterClick();
}

void AdditionGameManager::onFinishedClick()
{
    // The help is taken down before the press is judged, whichever way the answer goes.
    MarkerSlots::unhighlightCreatures(dropTargetMarkers);
    MarkerSlots::hideEmpty(dropTargetMarkers);
    playFinishPress(StatsActivity::Addition);
}

// FinishPlayback::accept calls this after the game is marked won and disabled. The loop walks a
// copy, so a change to the spawners meanwhile cannot upset it.
void AdditionGameManager::onAnswerAccepted()
{
    // For good: a creature still flying home must not fill its slot on the won game.
    for (auto& s : std::vector(spawners))
        s->hideForGood();
}

void AdditionGameManager::enable()
{
    // A won game stays off, even if it is asked to enable again.
    if (_isEnabled || isWon())
        return;
    DirectedPlayGroupGameManager::enable();
    // Holding a slot is what counts, not having reached it: a listed creature still moving to its
    // slot has claimed it and is enabled too.
    for (auto& c : std::vector(draggables))
        if (MarkerSlots::holding(dropTargetMarkers, c))
            c->enable();
}

} // namespace app
