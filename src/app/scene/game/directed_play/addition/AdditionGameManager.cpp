#include "app/scene/game/directed_play/addition/AdditionGameManager.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/addition/AdditionGameDragDropManager.h"
#include "app/scene/game/directed_play/addition/AdditionGameDraggable.h"
#include "app/scene/game/directed_play/addition/AdditionGameSpawner.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {

AdditionGameManager::AdditionGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber, int startValue,
                                         int targetTotal, std::shared_ptr<platform::MovieClip> counterContainer,
                                         std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                                         std::shared_ptr<platform::DisplayObject> numberClip,
                                         MarkerSkinFactory dropTargetSkinClass)
    : DirectedPlayGameManager(std::move(skin), currentNumber, std::move(counterContainer), std::move(finishButton),
                              std::move(numberClip), std::move(dropTargetSkinClass)),
      _additionRules(currentNumber, startValue, targetTotal)
{
    _rules = &_additionRules;
    // Nothing stands in the zone until the skin is read.
    _additionRules.startWith(0);
}

void AdditionGameManager::init()
{
    if (isInitialised())
        return;
    DirectedPlayGameManager::init();
    // The skin's places decide how many really stand in the zone.
    _additionRules.startWith(zoneOccupantCount());
    if (counter)
        counter->showFrame(startValue() + 1);
}

void AdditionGameManager::initDragDrop()
{
    dragDropManager = hive::DragDropManager::create<AdditionGameDragDropManager>(dragSurface(), this);
    connectDragDropSignals();
}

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
    DirectedPlayGameManager::parseSkinChildren();
    struct Place {
        std::shared_ptr<platform::DisplayObject> child;
        std::string type;
        int number;
        std::shared_ptr<DropTargetMarker> slot;
    };
    std::vector<Place> places;
    // Bottom-most child first: the slot order.
    for (const auto& child : std::vector(skin->children().begin(), skin->children().end())) {
        const std::string& name = child->name();
        if (name.find(CHARACTER_NAME) == std::string::npos)
            continue;
        auto markerSkin = dropTargetSkinClass ? dropTargetSkinClass() : nullptr;
        auto slot = DropTargetMarker::create(markerSkin, {child->x(), child->y()});
        slot->setX(child->x());
        slot->setY(child->y());
        places.push_back({child, namePartFromEnd(name, 2), std::atoi(namePartFromEnd(name, 1).c_str()), slot});
    }
    for (auto& place : places) {
        dragDropManager->addChild(place.slot);
        dropTargetMarkers.push_back(place.slot);
        if (place.number > startValue()) {
            dragDropManager->addChild(place.child);
            place.child->setVisible(false);
            continue;
        }
        std::shared_ptr<DirectedPlaySpawner> home;
        if (!spawners.empty()) {
            const auto pick =
                static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(spawners.size())));
            home = spawners[std::min(pick, spawners.size() - 1)];
        }
        auto creature = hive::Draggable::create<AdditionGameDraggable>(pieceClips.getSpriteSheetClip(place.type), home,
                                                                       place.child);
        draggables.push_back(creature);
        dragDropManager->registerObject(creature);
        const platform::Point at{creature->x(), creature->y()};
        for (const auto& t : targets) {
            auto zone = std::dynamic_pointer_cast<DirectedPlayDropTarget>(t);
            if (zone && zone->getBounds(*this).contains(at.x, at.y)) {
                zone->setOccupant(creature);
                creature->dragDropTarget = zone;
                break;
            }
        }
        putIntoSlot(creature, place.slot);
    }
}

int AdditionGameManager::getPlacedCount() const
{
    return _additionRules.placed();
}

int AdditionGameManager::getDifference() const
{
    return _additionRules.difference();
}

bool AdditionGameManager::mayTakeFromConveyor()
{
    if (_additionRules.mayTakeFromConveyor() == DirectedPlayOutcome::Taken)
        return true;
    userInteractionSignal.dispatch(true);
    return false;
}

bool AdditionGameManager::takeIntoZone()
{
    return _additionRules.drop(!getEmptyMarkers().empty()) == DirectedPlayOutcome::Taken;
}

void AdditionGameManager::updateCounter()
{
    if (counter)
        counter->showFrame(_additionRules.counterFrame());
}

void AdditionGameManager::putIntoSlot(const std::shared_ptr<AdditionGameDraggable>& creature,
                                      const std::shared_ptr<DropTargetMarker>& slot)
{
    seatInMarker(creature, slot);
    creature->enable();
    reapplyHelp();
}

void AdditionGameManager::reapplyHelp()
{
    if (!_additionRules.helpActive())
        return;
    hideEmptyMarkers();
    unhighlightMarkerCreatures();
    const GroupHelp help = _additionRules.help();
    showEmptyMarkers(help.silhouettes);
    highlightOccupiedMarkers(help.extraCreatures);
}

void AdditionGameManager::onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                                            std::shared_ptr<hive::DropTarget> fromTarget)
{
    auto creature = std::dynamic_pointer_cast<AdditionGameDraggable>(draggable);
    if (!creature)
        return;
    if (fromTarget)
        _additionRules.takeFromGroup();
    if (auto it = std::find(draggables.begin(), draggables.end(), creature); it != draggables.end()) {
        draggables.erase(it);
        creature->highlight(false);
        if (auto slot = markerHolding(creature))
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
    auto keep = sharedAs<AdditionGameManager>();
    updateCounter();
    userInteractionSignal.dispatch(false);
    if (std::find(draggables.begin(), draggables.end(), creature) == draggables.end())
        draggables.push_back(creature);
    auto slot = getClosestDropMarker(positionInManager(*creature));
    if (!slot)
        return;
    slot->setDraggable(creature);
    std::weak_ptr<AdditionGameManager> weak = keep;
    std::weak_ptr<AdditionGameDraggable> weakCreature = creature;
    std::weak_ptr<DropTargetMarker> weakSlot = slot;
    tweenToLoc(creature, slot->location(), [weak, weakCreature, weakSlot] {
        auto self = weak.lock();
        auto c = weakCreature.lock();
        auto s = weakSlot.lock();
        if (self && c && s && s->draggable() == c)
            self->putIntoSlot(c, s);
    });
}

void AdditionGameManager::onDraggableDrop(std::shared_ptr<hive::Draggable> draggable, std::shared_ptr<hive::DropTarget>)
{
    auto creature = std::dynamic_pointer_cast<AdditionGameDraggable>(draggable);
    auto keep = sharedAs<AdditionGameManager>();
    userInteractionSignal.dispatch(false);
    if (creature)
        creature->highlight(false);
    reapplyHelp();
    updateCounter();
}

void AdditionGameManager::highlightSingle(int index)
{
    highlightOccupiedMarkerAt(index);
}

void AdditionGameManager::highlightPlacedCreatures(int num)
{
    _additionRules.helpModes().extraCreatures();
    highlightOccupiedMarkers(num);
}

void AdditionGameManager::highlightEmptyMarkers(int num)
{
    _additionRules.helpModes().silhouettes();
    showEmptyMarkers(std::abs(num));
}

void AdditionGameManager::unHighlightEmptyMarkers()
{
    hideEmptyMarkers();
}

void AdditionGameManager::unHighlightPlacedCreatures()
{
    unhighlightMarkerCreatures();
}

void AdditionGameManager::cancelAllHighlights()
{
    unhighlightMarkerCreatures();
}

void AdditionGameManager::handleCounterClick()
{
    unhighlightMarkerCreatures();
    hideEmptyMarkers();
    DirectedPlayGameManager::handleCounterClick();
}

void AdditionGameManager::onFinishedClick()
{
    unhighlightMarkerCreatures();
    hideEmptyMarkers();
    if (finishPress(StatsActivity::Addition) == DirectedPlayOutcome::Correct)
        acceptAnswer();
    else
        refuseAnswer(false);
}

void AdditionGameManager::onAnswerAccepted()
{
    // For good: a creature still flying home must not fill its slot on the won game.
    for (auto& s : std::vector(spawners))
        s->hideForGood();
}

void AdditionGameManager::update()
{
    if (!_isEnabled)
        return;
    DirectedPlayGameManager::update();
    // A placed creature is also a zone's occupant: it steps twice a frame update.
    for (auto& c : std::vector(draggables))
        c->update();
}

void AdditionGameManager::enable()
{
    if (_isEnabled || isWon())
        return;
    DirectedPlayGameManager::enable();
    for (auto& c : std::vector(draggables))
        if (markerHolding(c))
            c->enable();
}

void AdditionGameManager::disable()
{
    if (!_isEnabled)
        return;
    DirectedPlayGameManager::disable();
    for (auto& c : std::vector(draggables))
        c->disable();
}

void AdditionGameManager::destroy()
{
    // The creatures are registered with the drag and drop, which the base tears down with them.
    draggables.clear();
    DirectedPlayGameManager::destroy();
}

} // namespace app
