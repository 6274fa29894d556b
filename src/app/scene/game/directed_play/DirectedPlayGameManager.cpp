#include "app/scene/game/directed_play/DirectedPlayGameManager.h"

#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayDragDropManager.h"
#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/IDirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/MarkerSlots.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/data/LocalStatsLogging.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "app/utils/SkinParts.h"
#include "app/utils/SwipeHelper.h"
#include "hive/dragdrop/Draggable.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

DirectedPlayGameManager::DirectedPlayGameManager(std::shared_ptr<platform::MovieClip> skin_, int currentNumber_,
                                                 std::shared_ptr<platform::MovieClip> counterContainer_,
                                                 std::shared_ptr<hive::MobileMovieClipButton> finishButton_,
                                                 std::shared_ptr<platform::DisplayObject> numberClip_,
                                                 MarkerSkinFactory dropTargetSkinClass_)
    : skin(std::move(skin_)), currentNumber(currentNumber_), numberClip(std::move(numberClip_)),
      counterContainer(std::move(counterContainer_)), finishButton(std::move(finishButton_)),
      dropTargetSkinClass(std::move(dropTargetSkinClass_))
{
}

DirectedPlayGameManager::~DirectedPlayGameManager() = default;

void DirectedPlayGameManager::construct()
{
    swiper = std::make_shared<SwipeHelper>(sharedAs<platform::Sprite>());
    swiper->swipeSignal().add(this, &DirectedPlayGameManager::onSwipe);
    if (skin)
        addChildAt(skin, 0);
    if (stage())
        init();
    else
        addEventListener(platform::Event::ADDED_TO_STAGE, this, &DirectedPlayGameManager::onAddedToStage);
}

void DirectedPlayGameManager::onAddedToStage(platform::Event& e)
{
    if (e.target() != this)
        return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &DirectedPlayGameManager::onAddedToStage);
    if (!_initialised && !_destroyed)
        init();
}

void DirectedPlayGameManager::init()
{
    if (_initialised)
        return;
    _initialised = true;
    initDragDrop();
    parseSkinChildren();
    if (dragDropManager)
        addChild(dragDropManager);
    setCounterClicksEnabled(true);
    if (counterContainer) {
        auto numberClipOfCounter =
            std::dynamic_pointer_cast<platform::MovieClip>(counterContainer->getChildByName("number_clip"));
        counter =
            std::make_shared<MovieClipCounter>(numberClipOfCounter, counterContainer->getChildByName("highlight"));
    }
    if (finishButton) {
        std::weak_ptr<DirectedPlayGameManager> weak = sharedAs<DirectedPlayGameManager>();
        finishButton->onClick = [weak](const hive::MobileMovieClipButton::ClickParams&) {
            if (auto self = weak.lock())
                self->onFinishedClick();
        };
    }
    if (numberClip) {
        numberClip->setX(NUMBER_CLIP_X);
        numberClip->setY(NUMBER_CLIP_Y);
        // Shown over the game, it must not swallow the presses meant for the creatures beneath.
        if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(numberClip)) {
            container->setMouseEnabled(false);
            container->setMouseChildren(false);
        }
    }
    // Disabled before its pieces were made (a view not yet active): they start disabled too.
    if (!_isEnabled) {
        _isEnabled = true;
        disable();
    }
}

void DirectedPlayGameManager::connectDragDropSignals()
{
    if (!dragDropManager)
        return;
    dragDropManager->draggablePickUpSignal.add(this, &DirectedPlayGameManager::onDraggablePickUp);
    dragDropManager->draggableDropSignal.add(this, &DirectedPlayGameManager::onDraggableDrop);
    dragDropManager->draggableDropOverSignal.add(this, &DirectedPlayGameManager::onDraggableDropOver);
}

void DirectedPlayGameManager::initDragDrop()
{
    dragDropManager = hive::DragDropManager::create<DirectedPlayDragDropManager>(dragSurface(), this);
    connectDragDropSignals();
}

std::shared_ptr<platform::DisplayObject> DirectedPlayGameManager::dragSurface() const
{
    return stage() ? std::dynamic_pointer_cast<platform::DisplayObject>(stage()->weak_from_this().lock()) : nullptr;
}

int DirectedPlayGameManager::zoneOccupantCount() const
{
    int count = 0;
    for (const auto& t : targets)
        if (auto zone = std::dynamic_pointer_cast<DirectedPlayDropTarget>(t))
            count += static_cast<int>(zone->occupants().size());
    return count;
}

std::string DirectedPlayGameManager::namePartFromEnd(const std::string& name, int fromEnd)
{
    return SkinParts::namePartFromEnd(name, fromEnd);
}

void DirectedPlayGameManager::parseSkinChildren()
{
    if (!skin)
        return;
    std::vector<std::shared_ptr<platform::DisplayObject>> children(skin->children().begin(), skin->children().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const std::string& name = (*it)->name();
        if (name.find("spawner") != std::string::npos)
            initSpawner(*it, namePartFromEnd(name, 2));
        else if (name.find("target") != std::string::npos)
            initTarget(*it);
    }
}

void DirectedPlayGameManager::initSpawner(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type)
{
    spawner = hive::DraggableObjectSpawner::create<DirectedPlaySpawner>(pieceClips.getSpriteSheetClip(type), type, clip,
                                                                        pieceClips);
    addChild(spawner);
    spawners.push_back(spawner);
    if (dragDropManager)
        dragDropManager->registerObject(spawner);
}

void DirectedPlayGameManager::initTarget(const std::shared_ptr<platform::DisplayObject>& clip, const std::string&)
{
    // The zone keeps the clip's place: the clip moves into it with its own transform.
    if (auto* parent = clip->parent())
        parent->removeChild(*clip);
    auto zone = hive::DropTarget::create<DirectedPlayDropTarget>(clip);
    addChild(zone);
    targets.push_back(zone);
    target = zone;
    if (dragDropManager)
        dragDropManager->registerObject(zone);
}

void DirectedPlayGameManager::setCounterClicksEnabled(bool on)
{
    if (!counterContainer || on == _counterClicksEnabled)
        return;
    _counterClicksEnabled = on;
    if (on)
        counterContainer->addEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                                           &DirectedPlayGameManager::onCounterPress);
    else
        counterContainer->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                                              &DirectedPlayGameManager::onCounterPress);
}

void DirectedPlayGameManager::onCounterPress(platform::MouseEvent&)
{
    if (_isEnabled)
        handleCounterClick();
}

void DirectedPlayGameManager::handleCounterClick()
{
    counterClickSignal.dispatch();
}

void DirectedPlayGameManager::enable()
{
    if (_isEnabled || _won || _destroyed)
        return;
    _isEnabled = true;
    if (dragDropManager)
        dragDropManager->enable();
    for (auto& s : std::vector(spawners))
        s->enable();
    for (auto& t : std::vector(targets))
        t->enable();
    if (finishButton)
        finishButton->enable();
}

void DirectedPlayGameManager::disable()
{
    if (!_isEnabled)
        return;
    _isEnabled = false;
    if (dragDropManager)
        dragDropManager->disable();
    for (auto& s : std::vector(spawners))
        s->disable();
    for (auto& t : std::vector(targets))
        t->disable();
    if (finishButton)
        finishButton->disable();
}

void DirectedPlayGameManager::update()
{
    if (!_isEnabled)
        return;
    for (auto& s : std::vector(spawners))
        s->update();
    for (auto& t : std::vector(targets))
        t->update();
}

void DirectedPlayGameManager::highlightFinishButton()
{
    if (finishButton)
        finishButton->highlightOn();
}

void DirectedPlayGameManager::unhighlightFinishButton()
{
    if (finishButton)
        finishButton->highlightOff();
}

void DirectedPlayGameManager::highlightSingle(int index)
{
    if (index < 0 || index >= static_cast<int>(targets.size()))
        return;
    highlightTarget(targets[static_cast<std::size_t>(index)]);
}

void DirectedPlayGameManager::unhighlightSingle(int index)
{
    if (index < 0 || index >= static_cast<int>(targets.size()))
        return;
    unhighlightTarget(targets[static_cast<std::size_t>(index)]);
}

void DirectedPlayGameManager::highlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& t)
{
    if (!t)
        return;
    auto object = std::static_pointer_cast<platform::DisplayObject>(t->asDropTarget());
    if (!DisplayObjectHighlighter::isHighlightingTarget(object))
        DisplayObjectHighlighter::highlightOn(object);
}

void DirectedPlayGameManager::unhighlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& t)
{
    if (t)
        DisplayObjectHighlighter::highlightOff(t->asDropTarget());
}

void DirectedPlayGameManager::onDraggablePickUp(std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>) {}
void DirectedPlayGameManager::onDraggableDrop(std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>) {}
void DirectedPlayGameManager::onDraggableDropOver(std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>)
{
}

void DirectedPlayGameManager::onFinishedClick()
{
    int occupied = 0;
    for (const auto& t : targets)
        if (t->occupant())
            ++occupied;
    if (occupied != currentNumber) {
        restart();
        return;
    }
    disable();
    markWon();
    setCounterClicksEnabled(false);
    std::weak_ptr<DirectedPlayGameManager> weak = sharedAs<DirectedPlayGameManager>();
    defaultFinish = platform::callAfter(DEFAULT_FINISH_DELAY_MS, [weak] {
        if (auto self = weak.lock())
            self->onGameOver();
    });
}

DirectedPlayGameManager::GameOverCallback DirectedPlayGameManager::gameOverCallback()
{
    std::weak_ptr<DirectedPlayGameManager> weak = sharedAs<DirectedPlayGameManager>();
    return [weak] {
        if (auto self = weak.lock())
            self->onGameOver();
    };
}

void DirectedPlayGameManager::onGameOver()
{
    // A swipe and the end of the correct line may both come: the game ends once.
    if (_gameOverSent || _destroyed)
        return;
    _gameOverSent = true;
    if (swiper)
        swiper->disable();
    _gameOver.dispatch();
}

void DirectedPlayGameManager::beginSwipeInterrupt()
{
    if (swiper)
        swiper->enable();
}

void DirectedPlayGameManager::endSwipeInterrupt()
{
    if (swiper)
        swiper->disable();
}

void DirectedPlayGameManager::onSwipe(const std::vector<std::string>& directions, platform::Event&)
{
    auto has = [&](const char* d) { return std::find(directions.begin(), directions.end(), d) != directions.end(); };
    if (has(SwipeHelper::SWIPE_LEFT) || has(SwipeHelper::SWIPE_RIGHT))
        onGameOver();
}

void DirectedPlayGameManager::showNumber()
{
    if (!numberClip)
        return;
    addChild(numberClip);
    timeoutID.disconnect();
    std::weak_ptr<platform::DisplayObject> weakClip = numberClip;
    timeoutID = platform::callAfter(NUMBER_SHOW_MS, [weakClip] {
        auto clip = weakClip.lock();
        if (clip && clip->parent())
            clip->parent()->removeChild(*clip);
    });
}

bool DirectedPlayGameManager::isNumberShown() const
{
    return numberClip && numberClip->parent() == this;
}

std::vector<std::shared_ptr<DropTargetMarker>> DirectedPlayGameManager::getEmptyMarkers() const
{
    return MarkerSlots::empty(dropTargetMarkers);
}

std::vector<std::shared_ptr<DropTargetMarker>> DirectedPlayGameManager::getOccupiedDropTargetMarkers() const
{
    return MarkerSlots::occupied(dropTargetMarkers);
}

double DirectedPlayGameManager::getDist(const platform::Point& a, const platform::Point& b)
{
    dx = b.x - a.x;
    dy = b.y - a.y;
    dist = std::sqrt(dx * dx + dy * dy);
    return dist;
}

std::shared_ptr<DropTargetMarker> DirectedPlayGameManager::getClosestDropMarker(const platform::Point& location) const
{
    return MarkerSlots::closestEmpty(dropTargetMarkers, location);
}

std::shared_ptr<DropTargetMarker>
DirectedPlayGameManager::closestEmptyMarker(const std::vector<std::shared_ptr<DropTargetMarker>>& markers,
                                            const platform::Point& location)
{
    return MarkerSlots::closestEmpty(markers, location);
}

std::shared_ptr<DropTargetMarker>
DirectedPlayGameManager::markerHolding(const std::shared_ptr<hive::Draggable>& piece) const
{
    return MarkerSlots::holding(dropTargetMarkers, piece);
}

void DirectedPlayGameManager::highlightOccupiedMarkers(int count)
{
    MarkerSlots::highlightOccupied(dropTargetMarkers, count);
}

void DirectedPlayGameManager::highlightOccupiedMarkerAt(int index)
{
    MarkerSlots::highlightOccupiedAt(dropTargetMarkers, index);
}

void DirectedPlayGameManager::unhighlightMarkerCreatures()
{
    MarkerSlots::unhighlightCreatures(dropTargetMarkers);
}

void DirectedPlayGameManager::showEmptyMarkers(int count)
{
    MarkerSlots::showEmpty(dropTargetMarkers, count);
}

void DirectedPlayGameManager::hideEmptyMarkers()
{
    MarkerSlots::hideEmpty(dropTargetMarkers);
}

void DirectedPlayGameManager::seatInMarker(const std::shared_ptr<DirectedPlayDraggable>& piece,
                                           const std::shared_ptr<DropTargetMarker>& marker)
{
    MarkerSlots::seat(piece, marker);
}

platform::Point DirectedPlayGameManager::positionInManager(const platform::DisplayObject& piece) const
{
    if (!piece.parent())
        return {piece.x(), piece.y()};
    return globalToLocal(piece.parent()->localToGlobal({piece.x(), piece.y()}));
}

void DirectedPlayGameManager::tweenToLoc(const std::shared_ptr<DirectedPlayDraggable>& draggable,
                                         const platform::Point& location, std::function<void()> callback)
{
    if (!draggable)
        return;
    platform::TweenVars vars;
    vars.to = {{"x", location.x}, {"y", location.y}};
    vars.ease = platform::Easing::quadOut;
    std::weak_ptr<DirectedPlayGameManager> weak = sharedAs<DirectedPlayGameManager>();
    vars.onComplete = [weak, callback = std::move(callback)] {
        if (weak.lock() && callback)
            callback();
    };
    std::erase_if(moves, [](const platform::TweenHandle& h) { return !h.isActive(); });
    moves.push_back(platform::Tweener::to(draggable, TWEEN_TO_LOC_SECONDS, std::move(vars)));
}

void DirectedPlayGameManager::destroy()
{
    if (_destroyed)
        return;
    _destroyed = true;
    userInteractionSignal.removeAll();
    incorrectAnswerSignal.removeAll();
    correctAnswerSignal.removeAll();
    counterClickSignal.removeAll();
    timeoutID.disconnect();
    defaultFinish.disconnect();
    for (auto& m : moves)
        m.kill();
    moves.clear();
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &DirectedPlayGameManager::onAddedToStage);
    setCounterClicksEnabled(false);
    if (finishButton)
        finishButton->onClick = nullptr;
    for (auto& s : std::vector(spawners))
        s->destroy();
    for (auto& t : std::vector(targets))
        t->destroy();
    if (dragDropManager) {
        // The pieces it holds are the game's: they go with it.
        for (const auto& piece : std::vector(dragDropManager->registeredDraggables()))
            if (auto p = std::dynamic_pointer_cast<DirectedPlayDraggable>(piece))
                p->destroy();
        dragDropManager->destroy();
    }
    _gameOver.removeAll();
    if (counter)
        counter->destroy();
    if (skin && skin->parent() == this)
        removeChild(*skin);
    for (auto& m : dropTargetMarkers)
        m->destroy();
    dropTargetMarkers.clear();
    if (swiper)
        swiper->destroy();
    spawners.clear();
    targets.clear();
    spawner.reset();
    target.reset();
    finishButton.reset();
    counterContainer.reset();
}

void DirectedPlayGameManager::beginStatsRecord(StatsActivity activity, int number)
{
    statsParams = StatsRecord::now(StatsEvent::Answer, activity, number);
}

DirectedPlayOutcome DirectedPlayGameManager::finishPress(StatsActivity activity)
{
    beginStatsRecord(activity, _rules->statsNumber());
    return _rules->finish();
}

void DirectedPlayGameManager::acceptAnswer()
{
    beginSwipeInterrupt();
    setCounterClicksEnabled(false);
    markWon();
    // Kept alive through the dispatch: a listener may end the game at once.
    auto keep = sharedAs<DirectedPlayGameManager>();
    correctAnswerSignal.dispatch(gameOverCallback());
    disable();
    onAnswerAccepted();
    statsParams.outcome = StatsOutcome::Correct;
    LocalStatsLogging::log(statsParams);
}

void DirectedPlayGameManager::refuseAnswer(bool flag)
{
    // The rules counted the wrong answer already; the template without rules counts its own.
    if (!_rules)
        ++_waCount;
    incorrectAnswerSignal.dispatch(flag);
    statsParams.outcome = StatsOutcome::Incorrect;
    LocalStatsLogging::log(statsParams);
}

} // namespace app
