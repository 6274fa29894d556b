/*
 * Lets pieces be picked up, carried and dropped by pointer or keyboard, using registered targets,
 * spawners and pieces kept in three lists. A press on a registered object goes through
 * executePickUpAction to pickUpDraggable, which sets _dragObject. From then on the per-frame
 * handler positions the piece and works out activeDropTarget, and a release or key press makes
 * dropDraggable act on both. The control surface and drag container are weak references, locked at
 * each use. init() must run before the manager reacts to input, because enabling adds the
 * listeners; destroy() takes them off again.
 */
#include "hive/dragdrop/DragDropManager.h"

#include "hive/dragdrop/Draggable.h"
#include "hive/dragdrop/DraggableDropEvent.h"
#include "hive/dragdrop/DraggableObjectSpawner.h"
#include "hive/dragdrop/DraggablePickUpEvent.h"
#include "hive/dragdrop/DropTarget.h"
#include "platform/display/InputRouter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace hive {

namespace {

// Matches by address and removes one entry at most, so an object listed twice stays listed once.
// The result lets unregisterObject leave its count and listeners alone when nothing was removed.
template <class T>
bool eraseFirst(std::vector<std::shared_ptr<T>>& list, const T* object)
{
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

// Releases the first entry until the list is empty. A release that leaves the entry listed (an
// override that keeps it) must not hang the loop: the entry is then dropped here and dropped() runs.
template <class T, class Release, class Dropped>
void drain(std::vector<std::shared_ptr<T>>& list, Release release, Dropped dropped)
{
    while (!list.empty()) {
        // This copy keeps the entry alive through its own release and gives the check below
        // something to compare with.
        auto first = list.front();
        release(first);
        // An object listed twice also ends here. With [A, A], the release takes one A, the front
        // is still A, and the second is erased with dropped() run for it.
        if (!list.empty() && list.front() == first) {
            list.erase(list.begin());
            dropped();
        }
    }
}

template <class T, class Release>
void drain(std::vector<std::shared_ptr<T>>& list, Release release)
{
    drain(list, release, [] {});
}

// Calls each(entry) for every entry of each list in turn, over a copy taken as that list's turn
// comes: a call may change what is registered.
template <class Each, class... Lists>
void forEachOf(Each each, const Lists&... lists)
{
    (
        [&] {
            // The copy holds shared pointers, so an entry unregistered during the pass still
            // exists and still gets its call. One added to the list being walked is not visited.
            for (auto entry : std::vector(lists))
                each(entry);
        }(),
        ...);
}

template <class T>
bool holds(const std::vector<std::shared_ptr<T>>& list, const T* object)
{
    return std::any_of(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
}

} // namespace

// In the initialisers dragContainer means the parameter, so _selfContained records whether a
// container was passed. The manager cannot point at itself here: no shared pointer owns it until
// construction has finished, which is why init() does that.
DragDropManager::DragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                 const std::shared_ptr<platform::DisplayObjectContainer>& dragContainer,
                                 bool dropOnLeaveStage, bool killExistingOccupantOnDropOver)
    : controlSurface(controlSurface), dragContainer(dragContainer), dropOnLeaveStage(dropOnLeaveStage),
      killExistingOccupantOnDropOver(killExistingOccupantOnDropOver), _selfContained(!dragContainer)
{
}

DragDropManager::~DragDropManager() = default;

void DragDropManager::init()
{
    if (_selfContained)
        dragContainer = sharedAs<platform::DisplayObjectContainer>();
    enable();
}

// Registrations go first, through the virtual unregisterObject, so a subclass's override takes
// part. The registered objects are not disabled, and a piece still in hand is let go without a
// drop event.
void DragDropManager::destroy()
{
    auto unregister = [this](const auto& object) { unregisterObject(object); };
    drain(spawners, unregister);
    drain(draggables, unregister);
    // unregisterObject lowers the count itself. The extra step covers an entry that drain had to
    // erase, which would otherwise leave numDropTargets above the list's size.
    drain(dropTargets, unregister, [this] { --numDropTargets; });
    // Must come before controlSurface is reset, since the listeners are removed through that
    // reference.
    removeSurfaceListeners();
    _isEnabled = false;
    controlSurface.reset();
    dragContainer.reset();
    _dragObject.reset();
    activeDropTarget.reset();
    draggablePickUpSignal.removeAll();
    draggableDropSignal.removeAll();
    draggableDropOverSignal.removeAll();
}

// --- registration ------------------------------------------------------------------------------------

void DragDropManager::registerObject(const std::shared_ptr<platform::EventDispatcher>& object)
{
    // The first matching type decides the list, in the order target, spawner, piece.
    // unregisterObject and isObjectRegistered test in the same order, so all three agree on where
    // an object belongs. A null object fails each cast and is ignored.
    if (auto target = std::dynamic_pointer_cast<DropTarget>(object)) {
        dropTargets.push_back(target);
        ++numDropTargets;
    } else if (auto spawner = std::dynamic_pointer_cast<DraggableObjectSpawner>(object)) {
        spawners.push_back(spawner);
    } else if (auto piece = std::dynamic_pointer_cast<Draggable>(object)) {
        draggables.push_back(piece);
    } else {
        return;
    }
    addRegisteeListeners(object);
}

// An object that is not listed leaves the count and its listeners untouched. Unregistering the
// dragged piece does not end the drag: _dragObject keeps it until it is dropped or killed.
void DragDropManager::unregisterObject(const std::shared_ptr<platform::EventDispatcher>& object)
{
    if (auto target = std::dynamic_pointer_cast<DropTarget>(object)) {
        if (!eraseFirst(dropTargets, target.get()))
            return;
        --numDropTargets;
    } else if (auto spawner = std::dynamic_pointer_cast<DraggableObjectSpawner>(object)) {
        if (!eraseFirst(spawners, spawner.get()))
            return;
    } else if (auto piece = std::dynamic_pointer_cast<Draggable>(object)) {
        if (!eraseFirst(draggables, piece.get()))
            return;
    } else {
        return;
    }
    removeRegisteeListeners(object);
}

bool DragDropManager::isObjectRegistered(const std::shared_ptr<platform::EventDispatcher>& object) const
{
    if (auto target = std::dynamic_pointer_cast<DropTarget>(object))
        return holds(dropTargets, target.get());
    if (auto spawner = std::dynamic_pointer_cast<DraggableObjectSpawner>(object))
        return holds(spawners, spawner.get());
    if (auto piece = std::dynamic_pointer_cast<Draggable>(object))
        return holds(draggables, piece.get());
    return false;
}

void DragDropManager::addRegisteeListeners(const std::shared_ptr<platform::EventDispatcher>& object)
{
    if (object)
        object->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &DragDropManager::handleRegisteeMouseDown);
}

void DragDropManager::removeRegisteeListeners(const std::shared_ptr<platform::EventDispatcher>& object)
{
    if (object)
        object->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &DragDropManager::handleRegisteeMouseDown);
}

// --- enable and disable ------------------------------------------------------------------------------

void DragDropManager::addSurfaceListeners()
{
    auto surface = controlSurface.lock();
    if (!surface)
        return;
    surface->addEventListener(platform::MouseEvent::MOUSE_UP, this, &DragDropManager::handleStageMouseUp);
    surface->addEventListener(platform::Event::ENTER_FRAME, this, &DragDropManager::handleEnterFrame);
    if (dropOnLeaveStage)
        surface->addEventListener(MOUSE_LEAVE, this, &DragDropManager::handleLeaveStage);
    // The last argument asks for the capture phase, so the manager hears a key before the focused
    // object does. The removal passes the same flag.
    surface->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &DragDropManager::handleKeyDown, true);
    surface->addEventListener(platform::KeyboardEvent::KEY_UP, this, &DragDropManager::handleKeyUp, true);
}

void DragDropManager::removeSurfaceListeners()
{
    auto surface = controlSurface.lock();
    if (!surface)
        return;
    surface->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &DragDropManager::handleStageMouseUp);
    surface->removeEventListener(platform::Event::ENTER_FRAME, this, &DragDropManager::handleEnterFrame);
    // Removed without checking dropOnLeaveStage, so this does not depend on how the manager was
    // set up.
    surface->removeEventListener(MOUSE_LEAVE, this, &DragDropManager::handleLeaveStage);
    surface->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &DragDropManager::handleKeyDown, true);
    surface->removeEventListener(platform::KeyboardEvent::KEY_UP, this, &DragDropManager::handleKeyUp, true);
}

void DragDropManager::enable()
{
    if (_isEnabled)
        return;
    // Set before the calls below, so an object whose enable() calls back into this method returns
    // at the check above.
    _isEnabled = true;
    addSurfaceListeners();
    forEachOf(
        [this](const auto& object) {
            object->enable();
            addRegisteeListeners(object);
        },
        dropTargets, draggables, spawners);
    // Comes last because it sets the tab stops from the occupancy of the targets. It also puts the
    // manager in pointer mode.
    defaultPlacementMode();
}

// A piece in hand stays in _dragObject, but with the surface listeners gone it no longer follows
// the pointer or drops on release.
void DragDropManager::disable()
{
    if (!_isEnabled)
        return;
    _isEnabled = false;
    removeSurfaceListeners();
    forEachOf(
        [this](const auto& object) {
            object->disable();
            removeRegisteeListeners(object);
        },
        dropTargets, draggables, spawners);
    keyboardMode = false;
}

// --- queries -----------------------------------------------------------------------------------------

int DragDropManager::occupiedTargets() const
{
    return static_cast<int>(
        std::count_if(dropTargets.begin(), dropTargets.end(), [](const auto& t) { return t->occupant() != nullptr; }));
}

// Registration does not depend on the pick-up. If another piece is already in hand, or canPickUp
// refuses, the piece stays registered without being dragged.
void DragDropManager::setDragObject(const std::shared_ptr<Draggable>& piece)
{
    registerObject(piece);
    pickUpDraggable(piece);
}

platform::Stage* DragDropManager::controlSurfaceAsStage() const
{
    return dynamic_cast<platform::Stage*>(controlSurface.lock().get());
}

platform::Stage* DragDropManager::surfaceStage() const
{
    auto surface = controlSurface.lock();
    return surface ? surface->stage() : nullptr;
}

// activeDropTarget is worked out on a frame, so a press that arrives between the pick-up and the
// next frame cannot drop yet.
bool DragDropManager::canKeyboardDrop() const
{
    return keyboardMode && _dragObject && activeDropTarget;
}

// --- picking up --------------------------------------------------------------------------------------

void DragDropManager::executePickUpAction(const std::shared_ptr<platform::EventDispatcher>& object)
{
    // One piece is in hand at a time, so a press during a drag does nothing here.
    if (_dragObject || !object)
        return;
    if (auto spawner = std::dynamic_pointer_cast<DraggableObjectSpawner>(object)) {
        doSpawn(spawner);
    } else if (auto piece = std::dynamic_pointer_cast<Draggable>(object)) {
        pickUpDraggable(piece);
    } else if (auto target = std::dynamic_pointer_cast<DropTarget>(object)) {
        // A press on an occupied target takes its occupant; an empty target gives nothing.
        if (auto occupant = target->occupant())
            pickUpDraggable(occupant);
    }
}

void DragDropManager::doSpawn(const std::shared_ptr<DraggableObjectSpawner>& spawner)
{
    if (!spawner || !spawner->isEnabled())
        return;
    auto piece = spawner->factoryDraggable();
    if (!piece)
        return;
    // A starting place only: the pick-up below moves the piece under the pointer in pointer mode,
    // and updateKeyMode centres it on the focused target in keyboard mode.
    piece->setX(spawner->x());
    piece->setY(spawner->y());
    if (auto container = dragContainerPtr())
        container->addChild(piece);
    spawner->onSpawn();
    // onSpawn has already run, so the spawner cannot yet find the piece among the registered ones.
    // The piece stays registered even if its canPickUp then refuses.
    registerObject(piece);
    pickUpDraggable(piece);
}

void DragDropManager::pickUpDraggable(const std::shared_ptr<Draggable>& piece)
{
    if (!piece || _dragObject || !piece->canPickUp())
        return;
    // Set before any callback, so onPickUp and the listeners see this piece as the dragged one and
    // a nested pick-up is refused by the check above.
    _dragObject = piece;

    std::shared_ptr<DropTarget> from = piece->dragDropTarget.lock();
    if (from) {
        // Only the piece sitting on the target frees it.
        if (from->occupant() == piece)
            from->setOccupant(nullptr);
        // defaultPlacementMode reads this link to tell placed pieces from loose ones, so a carried
        // piece must not keep it.
        piece->dragDropTarget.reset();
    }

    piece->onPickUp();

    // Reparenting comes before positioning, because updateDragTargetPosition converts the pointer
    // into the space of the piece's parent.
    if (auto container = dragContainerPtr())
        container->addChild(piece);
    bringToFront(piece);

    // A key press that starts keyboard mode gets here before the mode is switched, so its piece
    // first goes to the pointer and is centred on the focused target at a later frame.
    if (!keyboardMode)
        updateDragTargetPosition();

    DraggablePickUpEvent e(DraggablePickUpEvent::PICK_UP, piece, from);
    dispatchEvent(e);
    draggablePickUpSignal.dispatch(piece, from);
}

void DragDropManager::bringToFront(const std::shared_ptr<Draggable>& piece)
{
    // Has an effect only when the manager is the piece's parent. With 4 children the piece moves
    // to index 3, drawn above the others.
    if (piece && piece->parent() == this)
        setChildIndex(*piece, numChildren() - 1);
}

bool DragDropManager::updateDragTargetPosition()
{
    if (!_dragObject)
        return false;
    const platform::Point pointer = readPointer();
    auto* parent = _dragObject->parent();
    // With the pointer at (300, 200) and an unscaled parent whose origin is at (100, 50) on the
    // stage, the piece goes to (200, 150). Without a parent the pointer position is used as it is.
    moveDragObjectTo(parent ? parent->globalToLocal(pointer) : pointer);
    return true;
}

platform::Point DragDropManager::readPointer()
{
    if (platform::Stage* stage = surfaceStage())
        mousePos = stage->input().position();
    else if (auto surface = controlSurface.lock())
        mousePos = {surface->mouseX(), surface->mouseY()};
    return mousePos;
}

void DragDropManager::moveDragObjectTo(const platform::Point& at)
{
    // Recorded even when nothing is dragged.
    dragObjectPos = at;
    if (_dragObject) {
        _dragObject->setX(at.x);
        _dragObject->setY(at.y);
    }
}

// --- dropping ----------------------------------------------------------------------------------------

void DragDropManager::forceDropCurrentObject()
{
    dropDraggable();
}

void DragDropManager::forceDropCurrentObjectOverNull()
{
    // Held apart from _dragObject because a listener may put another piece in hand during the
    // drop. The check below then leaves that new piece alone.
    auto piece = _dragObject;
    if (!piece)
        return;
    manageDropOverNull();
    if (_dragObject == piece)
        _dragObject.reset();
    allTargetsOverStateOff();
}

void DragDropManager::dropDraggable()
{
    auto piece = _dragObject;
    // A refused drop changes nothing: the piece stays in hand and goes on following the pointer or
    // the focus.
    if (!piece || !piece->canDrop())
        return;
    // A copy: a drop listener may tear the manager down, which clears activeDropTarget mid-drop.
    if (auto target = activeDropTarget)
        manageDropOverActiveTarget(target);
    else
        manageDropOverNull();
    // A drop listener may already have picked up or spawned the next piece; that one stays dragged.
    if (_dragObject == piece)
        _dragObject.reset();
    allTargetsOverStateOff();
}

void DragDropManager::manageDropOverActiveTarget(const std::shared_ptr<DropTarget>& target)
{
    auto piece = _dragObject;
    if (!piece || !target)
        return;
    if (killExistingOccupantOnDropOver) {
        auto previous = target->occupant();
        // A piece dropped on the target that already holds it must not be killed as its own
        // predecessor.
        if (previous && previous != piece)
            killDraggable(previous);
    }
    // A displaced piece forgets the target, so that picking it up or destroying it later cannot
    // empty the target under the new occupant.
    if (auto previous = target->occupant(); previous && previous != piece) {
        if (previous->dragDropTarget.lock() == target)
            previous->dragDropTarget.reset();
    }
    // Both links are set before onDropOver and the listeners run, so they see the finished
    // placement. If B lands on a target holding A without the kill option, A loses its link, B
    // becomes the occupant, and A stays registered.
    target->setOccupant(piece);
    piece->dragDropTarget = target;

    piece->onDropOver(target);

    DraggableDropEvent e(DraggableDropEvent::DROP_OVER, piece, target);
    dispatchEvent(e);
    draggableDropOverSignal.dispatch(piece, target);
}

// Leaves _dragObject set, so listeners can still read it. The callers clear it afterwards.
void DragDropManager::manageDropOverNull()
{
    auto piece = _dragObject;
    if (!piece)
        return;
    piece->onDrop();
    DraggableDropEvent e(DraggableDropEvent::DROP, piece, nullptr);
    dispatchEvent(e);
    draggableDropSignal.dispatch(piece, nullptr);
}

void DragDropManager::allTargetsOverStateOff()
{
    // Covers disabled targets too, which updateMouseMode passes over.
    for (auto target : std::vector(dropTargets))
        target->setOverState(false);
}

// --- killing -----------------------------------------------------------------------------------------

void DragDropManager::killDraggable(const std::shared_ptr<Draggable>& piece)
{
    if (!piece)
        return;
    // The argument may be a reference to _dragObject itself, as in flushDragObject, and could turn
    // null if a callback clears that field. This copy keeps the piece alive to the end.
    auto keep = piece;
    unregisterObject(keep);
    if (auto* parent = keep->parent())
        parent->removeChild(*keep);
    keep->destroy();
    if (_dragObject == keep)
        _dragObject.reset();
}

void DragDropManager::killAllDraggables()
{
    // Works through the registered pieces, spawned ones included, so a dragged piece that was
    // never registered is not reached.
    drain(draggables, [this](const auto& piece) { killDraggable(piece); });
}

void DragDropManager::flushDragObject()
{
    if (!_dragObject)
        return;
    killDraggable(_dragObject);
    // killDraggable is virtual, so an override might leave the field set. This makes sure nothing
    // stays in hand.
    _dragObject.reset();
}

// Despite the name the piece is killed, not placed: no drop event or signal is sent. The tab stops
// are reset even when nothing was in hand.
void DragDropManager::dropDragObject()
{
    flushDragObject();
    defaultPlacementMode();
}

void DragDropManager::emptyOccupiedTargets()
{
    for (auto target : std::vector(dropTargets)) {
        auto occupant = target->occupant();
        if (!occupant)
            continue;
        // Freed before the kill, so the target does not still name a piece that is being
        // destroyed.
        target->setOccupant(nullptr);
        killDraggable(occupant);
    }
}

// --- per frame ---------------------------------------------------------------------------------------

void DragDropManager::handleEnterFrame(platform::Event&)
{
    if (keyboardMode)
        updateKeyMode();
    else
        updateMouseMode();
}

bool DragDropManager::checkDragOverDrop(const std::shared_ptr<Draggable>& piece,
                                        const std::shared_ptr<DropTarget>& target)
{
    // updateMouseMode relies on a null piece giving false: that turns the glow off on enabled
    // targets while nothing is dragged.
    if (!piece || !target)
        return false;
    return piece->hitTestObject(*target);
}

void DragDropManager::updateMouseMode()
{
    activeDropTarget.reset();
    // The piece moves before the overlap tests, so they use this frame's position.
    updateDragTargetPosition();
    // Every overlapping enabled target glows; the last of them in registration order is the active one.
    for (auto target : std::vector(dropTargets)) {
        // A disabled target can be neither lit nor chosen here, and keeps the over state it had.
        if (!target->enabled())
            continue;
        // If the piece overlaps the first and second of three enabled targets, both glow and a
        // release drops it on the second.
        if (checkDragOverDrop(_dragObject, target)) {
            target->setOverState(true);
            activeDropTarget = target;
        } else {
            target->setOverState(false);
        }
    }
}

void DragDropManager::updateKeyMode()
{
    platform::Stage* stage = surfaceStage();
    if (!stage)
        return;
    // Cleared first, so a frame in which no registered target has focus leaves nothing to drop on.
    activeDropTarget.reset();
    if (!_dragObject)
        return;
    auto focus = stage->focus();
    auto focusedTarget = std::dynamic_pointer_cast<DropTarget>(focus);
    if (focusedTarget && holds(dropTargets, focusedTarget.get())) {
        auto container = dragContainerPtr();
        for (auto target : std::vector(dropTargets)) {
            if (target == focusedTarget) {
                if (!target->isOverState())
                    target->setOverState(true);
                // The focused target is the active one even when it is disabled.
                activeDropTarget = target;
                if (!_dragObject->visible())
                    _dragObject->setVisible(true);
                // The piece's x and y are in its parent's space, normally the drag container's, so
                // the target's bounds are asked for in that space. The stage stands in when the
                // container is gone.
                const platform::DisplayObject& space = container
                                                           ? static_cast<const platform::DisplayObject&>(*container)
                                                           : static_cast<const platform::DisplayObject&>(*stage);
                platform::Rectangle b = target->getBounds(space);
                // Puts the piece's origin at the target's centre: bounds of x 100, y 50, width 40
                // and height 30 give (120, 65).
                _dragObject->setX(b.x + b.width / 2);
                _dragObject->setY(b.y + b.height / 2);
            } else if (target->isOverState()) {
                target->setOverState(false);
            }
        }
    } else {
        allTargetsOverStateOff();
    }
}

// --- pointer handlers --------------------------------------------------------------------------------

void DragDropManager::handleRegisteeMouseDown(platform::MouseEvent& e)
{
    // The pointer cannot start a pick-up while a piece is being placed by keyboard.
    if (keyboardMode)
        return;
    auto* received = e.target();
    // Turns the event's raw pointer into a shared one. An object that no shared pointer owns gives
    // null, which executePickUpAction ignores.
    executePickUpAction(received ? received->weak_from_this().lock() : nullptr);
}

void DragDropManager::handleStageMouseUp(platform::MouseEvent&)
{
    if (_dragObject && !keyboardMode)
        dropDraggable();
}

void DragDropManager::handleLeaveStage(platform::Event&)
{
    // Does not look at the mode, so leaving the stage also drops a piece carried by keyboard.
    if (_dragObject)
        dropDraggable();
}

// --- keys --------------------------------------------------------------------------------------------

void DragDropManager::handleKeyUp(platform::KeyboardEvent&)
{
    keyDownLocked = false;
}

// Takes focus off the target after a keyboard drop. Unless the stage is itself registered, another
// Enter then acts on nothing until focus moves to a registered object.
void DragDropManager::focusStage()
{
    if (platform::Stage* stage = surfaceStage()) {
        stage->setFocus(std::dynamic_pointer_cast<platform::InteractiveObject>(stage->weak_from_this().lock()));
    }
}

void DragDropManager::handleKeyDown(platform::KeyboardEvent& e)
{
    platform::Stage* stage = surfaceStage();
    if (!stage)
        return;
    // One press of any key, held or not, acts at most once until a key is released.
    if (keyDownLocked)
        return;
    // Set before the key is examined, so keys that do nothing count too: with Tab held down, an
    // Enter press is ignored until a key comes up.
    keyDownLocked = true;
    // A piece carried by the pointer cannot be dropped or swapped with the keys.
    if (_dragObject && !keyboardMode)
        return;
    if (e.keyCode() != platform::InputRouter::KEY_ENTER && e.keyCode() != platform::InputRouter::KEY_SPACE)
        return;
    std::shared_ptr<platform::InteractiveObject> focus = stage->focus();
    if (!focus || !isObjectRegistered(focus))
        return;

    if (keyboardMode) {
        // Without an active target the press is ignored, and keyboard mode goes on with the piece
        // in hand.
        if (!canKeyboardDrop())
            return;
        if (activeDropTarget->enabled()) {
            dropDraggable();
        } else {
            // updateKeyMode makes a disabled target active as well, so this case is reached: the
            // piece is destroyed instead of placed.
            killDraggable(_dragObject);
            _dragObject.reset();
        }
        // Must follow the drop, because the tab stops depend on which targets are now occupied.
        defaultPlacementMode();
        focusStage();
        return;
    }

    executePickUpAction(focus);
    // Keyboard mode only with a piece in hand: a press that picked nothing up would otherwise leave
    // the manager deaf to the pointer with nothing to drop.
    if (!_dragObject)
        return;
    // The targets become tab stops before one of them is given focus below.
    keyboardPlacementMode();
    // A piece taken from a target starts out over that same target. One taken from a spawner or
    // picked up directly starts at the first registered target.
    if (auto target = std::dynamic_pointer_cast<DropTarget>(focus))
        stage->setFocus(target);
    else if (!dropTargets.empty())
        stage->setFocus(dropTargets.front());
}

// --- placement modes ---------------------------------------------------------------------------------

void DragDropManager::keyboardPlacementMode()
{
    // While a piece is carried, Tab should move between possible destinations, so empty targets
    // become stops too and pieces and spawners stop being stops.
    keyboardMode = true;
    for (auto& target : dropTargets)
        target->tabEnable();
    for (auto& piece : draggables)
        piece->tabDisable();
    for (auto& spawner : spawners)
        spawner->tabDisable();
}

void DragDropManager::defaultPlacementMode()
{
    keyboardMode = false;
    for (auto& target : dropTargets) {
        // Outside a keyboard drag an empty target has nothing to offer, so it is no tab stop.
        if (target->occupant())
            target->tabEnable();
        else
            target->tabDisable();
    }
    for (auto& piece : draggables) {
        // A placed piece is reached through its target, whose press picks up the occupant. Target
        // and piece thus make one stop, not two.
        if (piece->dragDropTarget.lock())
            piece->tabDisable();
        else
            piece->tabEnable();
    }
    for (auto& spawner : spawners)
        spawner->tabEnable();
}

} // namespace hive
