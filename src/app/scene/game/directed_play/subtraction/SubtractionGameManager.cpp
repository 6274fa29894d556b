#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameDragDropManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameDraggable.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cstdlib>

namespace app {

SubtractionGameManager::SubtractionGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber,
                                               int numDraggables_,
                                               std::shared_ptr<platform::MovieClip> counterContainer,
                                               std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                                               std::shared_ptr<platform::DisplayObject> numberClip,
                                               MarkerSkinFactory dropTargetSkinClass)
    : DirectedPlayGameManager(std::move(skin), currentNumber, std::move(counterContainer), std::move(finishButton),
                              std::move(numberClip), std::move(dropTargetSkinClass)),
      numDraggables(numDraggables_), _subtractionRules(currentNumber, numDraggables_)
{
    _rules = &_subtractionRules;
}

SubtractionGameManager::~SubtractionGameManager()
{
    blinkTicks.disconnect();
    if (intervalID)
        intervalID->stop();
}

void SubtractionGameManager::init()
{
    if (isInitialised())
        return;
    DirectedPlayGameManager::init();
    if (counter)
        counter->showFrame(numDraggables + 1);
    const Blink pending = pendingBlink;
    pendingBlink = Blink::None;
    if (pending == Blink::Zone)
        highlightDropTargets();
    else if (pending == Blink::Origin)
        highlightBottomDropTargets();
}

void SubtractionGameManager::initDragDrop()
{
    dragDropManager = hive::DragDropManager::create<SubtractionGameDragDropManager>(dragSurface(), this);
    connectDragDropSignals();
}

void SubtractionGameManager::initTarget(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type)
{
    DirectedPlayGameManager::initTarget(clip, type);
    if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(clip))
        c->gotoAndStop(OFF_LABEL);
}

void SubtractionGameManager::parseSkinChildren()
{
    if (!skin)
        return;
    struct Place {
        std::shared_ptr<platform::DisplayObject> child;
        std::string type;
        int number;
        std::shared_ptr<DropTargetMarker> slot;
    };
    std::vector<Place> group;
    const std::vector<std::shared_ptr<platform::DisplayObject>> children(skin->children().begin(),
                                                                         skin->children().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        const std::string& name = child->name();
        if (name.find(DRAGGABLE_NAME) != std::string::npos) {
            auto slot = DropTargetMarker::create(dropTargetSkinClass ? dropTargetSkinClass() : nullptr,
                                                 {child->x(), child->y()});
            slot->setX(child->x());
            slot->setY(child->y());
            group.push_back({child, namePartFromEnd(name, 2), std::atoi(namePartFromEnd(name, 1).c_str()), slot});
        } else if (name.find(TARGET_NAME) != std::string::npos) {
            initTarget(child);
        } else if (name.find(MARKER_NAME) != std::string::npos) {
            auto slot = DropTargetMarker::create(dropTargetSkinClass ? dropTargetSkinClass() : nullptr,
                                                 {child->x(), child->y()});
            slot->setX(child->x());
            slot->setY(child->y());
            subtractionDropTargetMarkers.push_back(slot);
            child->setVisible(false);
        } else if (name.find(ORIGIN_NAME) != std::string::npos) {
            originMarker = std::dynamic_pointer_cast<platform::MovieClip>(child);
            if (originMarker)
                originMarker->gotoAndStop(1);
        }
    }
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
        dragDropManager->addChild(it->slot);
        dropTargetMarkers.push_back(it->slot);
        auto creature = hive::Draggable::create<SubtractionGameDraggable>(pieceClips.getSpriteSheetClip(it->type),
                                                                          nullptr, it->child);
        draggables.push_back(creature);
        allCreatures.push_back(creature);
        dragDropManager->registerObject(creature);
        if (it->number > numDraggables) {
            // Never shown, never placed: its slot starts empty.
            creature->setVisible(false);
            dragDropManager->addChild(creature);
            continue;
        }
        associateMarkerWithDraggable(creature, it->slot, false);
    }
    for (const auto& slot : subtractionDropTargetMarkers)
        dragDropManager->addChild(slot);
}

int SubtractionGameManager::getRemoved() const
{
    return _subtractionRules.removed();
}

int SubtractionGameManager::getDifference() const
{
    return _subtractionRules.difference();
}

bool SubtractionGameManager::mayPickUp(bool fromZone)
{
    if (_subtractionRules.mayPickUp(fromZone) == DirectedPlayOutcome::Taken)
        return true;
    userInteractionSignal.dispatch(true);
    return false;
}

bool SubtractionGameManager::takeIntoZone()
{
    return _subtractionRules.drop(hasFreeZoneSlot()) == DirectedPlayOutcome::Taken;
}

bool SubtractionGameManager::hasFreeZoneSlot() const
{
    return std::any_of(subtractionDropTargetMarkers.begin(), subtractionDropTargetMarkers.end(),
                       [](const auto& m) { return !m->draggable(); });
}

void SubtractionGameManager::updateCounter()
{
    if (counter)
        counter->showFrame(_subtractionRules.counterFrame());
}

void SubtractionGameManager::associateMarkerWithDraggable(const std::shared_ptr<SubtractionGameDraggable>& creature,
                                                          const std::shared_ptr<DropTargetMarker>& slot,
                                                          bool isOnDragOver)
{
    seatInMarker(creature, slot);
    if (!isOnDragOver) {
        creature->playIdle();
        creature->enable();
    }
    manageWA3CreatureStates();
    creature->enable();
}

void SubtractionGameManager::moveToSlot(const std::shared_ptr<SubtractionGameDraggable>& creature,
                                        const std::shared_ptr<DropTargetMarker>& slot, bool isOnDragOver)
{
    slot->setDraggable(creature);
    std::weak_ptr<SubtractionGameManager> weak = sharedAs<SubtractionGameManager>();
    std::weak_ptr<SubtractionGameDraggable> weakCreature = creature;
    std::weak_ptr<DropTargetMarker> weakSlot = slot;
    tweenToLoc(creature, slot->location(), [weak, weakCreature, weakSlot, isOnDragOver] {
        auto self = weak.lock();
        auto c = weakCreature.lock();
        auto s = weakSlot.lock();
        if (self && c && s && s->draggable() == c)
            self->associateMarkerWithDraggable(c, s, isOnDragOver);
    });
}

void SubtractionGameManager::manageWA3CreatureStates()
{
    if (!_subtractionRules.helpActive())
        return;
    hideEmptyMarkers();
    unhighlightMarkerCreatures();
    const GroupHelp help = _subtractionRules.help();
    showEmptyMarkers(help.silhouettes);
    highlightOccupiedMarkers(help.extraCreatures);
}

void SubtractionGameManager::onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                                               std::shared_ptr<hive::DropTarget> fromTarget)
{
    auto creature = std::dynamic_pointer_cast<SubtractionGameDraggable>(draggable);
    if (!creature)
        return;
    _subtractionRules.pickedUp(fromTarget != nullptr);
    if (fromTarget && std::find(draggables.begin(), draggables.end(), creature) == draggables.end())
        draggables.push_back(creature);
    if (auto slot = markerHolding(creature)) {
        slot->setDraggable(nullptr);
        creature->highlight(false);
    }
    for (const auto& slot : subtractionDropTargetMarkers)
        if (slot->draggable() == creature)
            slot->setDraggable(nullptr);
    creature->disable();
}

void SubtractionGameManager::onDraggableDropOver(std::shared_ptr<hive::Draggable> draggable,
                                                 std::shared_ptr<hive::DropTarget>)
{
    auto creature = std::dynamic_pointer_cast<SubtractionGameDraggable>(draggable);
    if (!creature)
        return;
    auto keep = sharedAs<SubtractionGameManager>();
    updateCounter();
    userInteractionSignal.dispatch(false);
    std::erase(draggables, creature);
    if (auto slot = closestEmptyMarker(subtractionDropTargetMarkers, positionInManager(*creature)))
        moveToSlot(creature, slot, true);
}

void SubtractionGameManager::onDraggableDrop(std::shared_ptr<hive::Draggable> draggable,
                                             std::shared_ptr<hive::DropTarget>)
{
    auto creature = std::dynamic_pointer_cast<SubtractionGameDraggable>(draggable);
    if (!creature)
        return;
    auto keep = sharedAs<SubtractionGameManager>();
    updateCounter();
    userInteractionSignal.dispatch(false);
    if (std::find(draggables.begin(), draggables.end(), creature) == draggables.end())
        draggables.push_back(creature);
    if (auto slot = getClosestDropMarker(positionInManager(*creature))) {
        moveToSlot(creature, slot, false);
    } else {
        // No free place in the group: it rests where it was let go.
        creature->playIdle();
        creature->enable();
    }
    manageWA3CreatureStates();
}

void SubtractionGameManager::highlightSingle(int index)
{
    highlightOccupiedMarkerAt(index);
}

void SubtractionGameManager::highlightEmptyMarkers(int num)
{
    _subtractionRules.helpModes().silhouettes();
    showEmptyMarkers(std::abs(num));
}

void SubtractionGameManager::unHighlightEmptyMarkers()
{
    hideEmptyMarkers();
}

void SubtractionGameManager::highlightExtraCreatures(int num)
{
    _subtractionRules.helpModes().extraCreatures();
    highlightOccupiedMarkers(std::abs(num));
}

void SubtractionGameManager::unHighlightExtraCreatures()
{
    unhighlightMarkerCreatures();
}

void SubtractionGameManager::cancelAllHighlights()
{
    unhighlightMarkerCreatures();
}

std::shared_ptr<platform::MovieClip> SubtractionGameManager::zoneClip() const
{
    auto zone = targets.empty() ? nullptr : std::dynamic_pointer_cast<DirectedPlayDropTarget>(targets.front());
    return zone ? std::dynamic_pointer_cast<platform::MovieClip>(zone->getClip()) : nullptr;
}

bool SubtractionGameManager::isBlinking() const
{
    return intervalID && intervalID->running();
}

void SubtractionGameManager::startBlink(const std::shared_ptr<platform::MovieClip>& clip)
{
    stopBlink();
    if (!clip)
        return;
    blinkingClip = clip;
    if (!intervalID) {
        intervalID = platform::Timer::create(BLINK_MS);
        blinkTicks = intervalID->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
            auto c = blinkingClip.lock();
            if (!c)
                return;
            c->gotoAndStop(c->currentLabel() == std::optional<std::string>(ON_LABEL) ? OFF_LABEL : ON_LABEL);
        });
    }
    intervalID->reset();
    intervalID->start();
}

void SubtractionGameManager::stopBlink()
{
    pendingBlink = Blink::None;
    if (intervalID)
        intervalID->reset();
    blinkingClip.reset();
    for (const auto& clip : {zoneClip(), originMarker})
        if (clip)
            clip->gotoAndStop(OFF_LABEL);
}

void SubtractionGameManager::highlightDropTargets()
{
    startBlink(zoneClip());
    if (!isInitialised())
        pendingBlink = Blink::Zone;
}

void SubtractionGameManager::unhighlightDropTargets()
{
    stopBlink();
}

void SubtractionGameManager::highlightBottomDropTargets()
{
    startBlink(originMarker);
    if (!isInitialised())
        pendingBlink = Blink::Origin;
}

void SubtractionGameManager::unhighlightOriginDropTarget()
{
    stopBlink();
}

void SubtractionGameManager::handleCounterClick()
{
    hideEmptyMarkers();
    DirectedPlayGameManager::handleCounterClick();
}

void SubtractionGameManager::onFinishedClick()
{
    hideEmptyMarkers();
    if (finishPress(StatsActivity::Subtraction) == DirectedPlayOutcome::Correct)
        acceptAnswer();
    else
        refuseAnswer(false);
}

void SubtractionGameManager::update()
{
    if (!_isEnabled)
        return;
    DirectedPlayGameManager::update();
    for (auto& c : std::vector(draggables))
        c->update();
}

void SubtractionGameManager::enable()
{
    if (_isEnabled || isWon())
        return;
    DirectedPlayGameManager::enable();
    for (auto& c : std::vector(draggables))
        c->enable();
}

void SubtractionGameManager::disable()
{
    if (!_isEnabled)
        return;
    DirectedPlayGameManager::disable();
    for (auto& c : std::vector(draggables))
        c->disable();
}

void SubtractionGameManager::destroy()
{
    blinkTicks.disconnect();
    if (intervalID)
        intervalID->stop();
    intervalID.reset();
    for (auto& m : subtractionDropTargetMarkers)
        m->destroy();
    subtractionDropTargetMarkers.clear();
    draggables.clear();
    allCreatures.clear();
    originMarker.reset();
    DirectedPlayGameManager::destroy();
}

} // namespace app
