/*
 * Runs the common frame of a directed-play game: it reads the skin for slots and zones, wires them
 * to one drag manager, and passes on enable, disable and update. setUp needs the object to be
 * owned by a shared_ptr already and leads through construct to init, which waits until the manager
 * is on the stage. From then on pick-ups and drops arrive as signals, a swipe ends the game
 * through onGameOver, and counter presses go out on counterClickSignal. destroy is final: it cuts
 * callbacks first, then destroys the pieces, then drops the references.
 */
#include "app/scene/game/directed_play/DirectedPlayGameManager.h"

#include "app/scene/game/directed_play/CounterPresses.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayDragDropManager.h"
#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/IDirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/MarkerSlots.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/SwipeSkip.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "app/utils/SkinParts.h"
#include "app/utils/SwipeHelper.h"
#include "hive/dragdrop/Draggable.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

namespace app {

DirectedPlayGameManager::DirectedPlayGameManager(std::shared_ptr<platform::MovieClip> skin_, int currentNumber_,
                                                 std::shared_ptr<platform::MovieClip> counterContainer_,
                                                 std::shared_ptr<hive::MobileMovieClipButton> finishButton_,
                                                 std::shared_ptr<platform::DisplayObject> numberClip_,
                                                 MarkerSkinFactory dropTargetSkinClass_)
    : skin(std::move(skin_)), currentNumber(currentNumber_), numberClip(std::move(numberClip_)),
      counterContainer(std::move(counterContainer_)), finishButton(std::move(finishButton_)),
      dropTargetSkinClass(std::move(dropTargetSkinClass_)), numberFlash(numberClip),
      counterPresses(std::make_unique<CounterPresses>(counterContainer, [this] {
          // The listener can stay on the container while the game is disabled, so the press is
          // filtered here. The callback is held by counterPresses, which this object owns, hence
          // the plain this.
          if (_isEnabled)
              handleCounterClick();
      }))
{
}

// Defined here, where CounterPresses and SwipeSkip are complete types, as the unique_ptr members
// holding them need for their destruction.
DirectedPlayGameManager::~DirectedPlayGameManager() = default;

void DirectedPlayGameManager::setUp(DirectedPlayGameSetup setup)
{
    pieceClips = setup.clips;
    if (setup.rules) {
        // A rules object of another game would be read as this one's.
        if (!_rules || typeid(*setup.rules) != typeid(*_rules))
            throw std::invalid_argument("DirectedPlayGameManager: the rules handed over are another game's");
        _rules = std::move(setup.rules);
    }
    // Runs for the game's own rules as well as for handed-over ones, and before construct, which
    // may build the pieces at once.
    if (_rules)
        rulesAdopted();
    construct();
}

void DirectedPlayGameManager::construct()
{
    // sharedAs needs an owning shared_ptr, so this work cannot be done in the constructor. The
    // weak pointer keeps the swipe callback from holding the manager alive.
    std::weak_ptr<DirectedPlayGameManager> weak = sharedAs<DirectedPlayGameManager>();
    swiper = std::make_unique<SwipeSkip>(sharedAs<platform::Sprite>(), [weak] {
        if (auto self = weak.lock())
            self->onGameOver();
    });
    // Index 0 puts the skin beneath the slots, zones and drag manager added later.
    if (skin)
        addChildAt(skin, 0);
    if (stage())
        init();
    else
        addEventListener(platform::Event::ADDED_TO_STAGE, this, &DirectedPlayGameManager::onAddedToStage);
}

void DirectedPlayGameManager::onAddedToStage(platform::Event& e)
{
    // An ADDED_TO_STAGE event from another object, such as a child, must not start the game.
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
    // The drag manager comes first because initSpawner and initTarget register with it; it becomes
    // a child only after them, so a dragged piece it holds is drawn above slots and zones.
    initDragDrop();
    parseSkinChildren();
    if (dragDropManager)
        addChild(dragDropManager);
    setCounterClicksEnabled(true);
    counter = counterPresses->makeCounter();
    if (finishButton) {
        std::weak_ptr<DirectedPlayGameManager> weak = sharedAs<DirectedPlayGameManager>();
        finishButton->onClick = [weak](const hive::MobileMovieClipButton::ClickParams&) {
            if (auto self = weak.lock())
                self->onFinishedClick();
        };
    }
    numberFlash.place();
    // Disabled before its pieces were made (a view not yet active): they start disabled too.
    if (!_isEnabled) {
        // disable() returns at once when the flag is already false, so the flag is raised to let
        // it reach the new pieces.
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

void DirectedPlayGameManager::parseSkinChildren()
{
    if (!skin)
        return;
    // A copy, because initTarget takes clips out of the skin during the walk. The walk goes from
    // the topmost child down, so with target clips as children 0, 1 and 2, targets[0] is child 2;
    // highlightSingle counts in that order.
    std::vector<std::shared_ptr<platform::DisplayObject>> children(skin->children().begin(), skin->children().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const std::string& name = (*it)->name();
        if (name.find("spawner") != std::string::npos)
            initSpawner(*it, SkinParts::namePartFromEnd(name, 2));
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
    // target, like spawner, names the last one made; the lists keep them all.
    target = zone;
    if (dragDropManager)
        dragDropManager->registerObject(zone);
}

void DirectedPlayGameManager::setCounterClicksEnabled(bool on)
{
    // Adds or removes the listener itself; enable and disable leave it alone.
    counterPresses->listen(on);
}

void DirectedPlayGameManager::handleCounterClick()
{
    counterClickSignal.dispatch();
}

void DirectedPlayGameManager::enable()
{
    // A won or destroyed game stays off, even if its owner enables it again.
    if (_isEnabled || _won || _destroyed)
        return;
    _isEnabled = true;
    if (dragDropManager)
        dragDropManager->enable();
    // Copies are walked here and in the similar loops below, so a piece that changes the list does
    // not break the loop.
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
    // A disabled game stands still: slots and zones, with the creatures in them, get no update
    // from here.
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
    // Valid indexes run from 0 to size minus 1; with 3 zones, -1 and 3 do nothing.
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
    // Asking first keeps a repeated call from starting a second highlight on the same zone.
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
    answers.playDefault();
}

DirectedPlayGameManager::GameOverCallback DirectedPlayGameManager::gameOverCallback()
{
    return answers.gameOverCallback();
}

void DirectedPlayGameManager::onGameOver()
{
    answers.endGame();
}

void DirectedPlayGameManager::beginSwipeInterrupt()
{
    if (swiper)
        swiper->arm();
}

void DirectedPlayGameManager::endSwipeInterrupt()
{
    if (swiper)
        swiper->disarm();
}

const std::shared_ptr<SwipeHelper>& DirectedPlayGameManager::swipeDetector() const
{
    // The function returns a reference, so the empty pointer has to outlive the call.
    static const std::shared_ptr<SwipeHelper> none;
    return swiper ? swiper->detector() : none;
}

void DirectedPlayGameManager::showNumber()
{
    numberFlash.show(*this);
}

bool DirectedPlayGameManager::isNumberShown() const
{
    return numberFlash.isShownIn(*this);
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
    // dx, dy and dist are members, so each call overwrites the last result: from (1, 2) to (4, 6)
    // leaves 3, 4 and 5.
    dx = b.x - a.x;
    dy = b.y - a.y;
    dist = std::sqrt(dx * dx + dy * dy);
    return dist;
}

std::shared_ptr<DropTargetMarker> DirectedPlayGameManager::getClosestDropMarker(const platform::Point& location) const
{
    return MarkerSlots::closestEmpty(dropTargetMarkers, location);
}

platform::Point DirectedPlayGameManager::positionInManager(const platform::DisplayObject& piece) const
{
    if (!piece.parent())
        return {piece.x(), piece.y()};
    // Goes through stage coordinates: a piece at (10, 5) in a parent at (200, 100) inside the
    // manager gives (210, 105) if nothing is scaled or rotated.
    return globalToLocal(piece.parent()->localToGlobal({piece.x(), piece.y()}));
}

void DirectedPlayGameManager::tweenToLoc(const std::shared_ptr<DirectedPlayDraggable>& draggable,
                                         const platform::Point& location, std::function<void()> callback)
{
    moves.to(draggable, location, std::move(callback));
}

void DirectedPlayGameManager::destroy()
{
    if (_destroyed)
        return;
    // Set first, so a second or nested call returns at once and enable has no effect from here on.
    _destroyed = true;
    // The listeners of these four signals go before the teardown, so nothing below can report to
    // them.
    userInteractionSignal.removeAll();
    incorrectAnswerSignal.removeAll();
    correctAnswerSignal.removeAll();
    counterClickSignal.removeAll();
    // The number display, answers and moves may still have work pending, which must not run on
    // pieces destroyed below.
    numberFlash.cancel();
    answers.cancel();
    moves.stopAll();
    // A manager destroyed before it reached the stage must not start when it is added later.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &DirectedPlayGameManager::onAddedToStage);
    setCounterClicksEnabled(false);
    // The button is shared and may outlive the game.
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
        // Destroyed after its pieces, because the loop above reads its list of them.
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

} // namespace app
