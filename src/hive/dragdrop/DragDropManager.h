#pragma once

#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <vector>

namespace platform {
class KeyboardEvent;
class MouseEvent;
class Stage;
} // namespace platform

namespace hive {

class Draggable;
class DraggableObjectSpawner;
class DropTarget;

// The drag-and-drop controller, and by default also the layer that picked-up pieces travel in.
//
// It hears on its control surface (the stage in every use) the pointer release, the per-frame event
// and, in the capture phase, key presses and releases; and it hears presses on every object registered
// with it. It does its per-frame work on the control surface's per-frame event, not through an update
// manager. Pointer mode is the default; keyboard mode runs from an Enter or Space press that picked a
// piece up until the keyboard drop.
//
// Listeners of its events and signals run inside the operation that sends them (event first, then
// signal) and may call back into the manager: while a drop is announced the dropped piece is still
// the dragged one.
//
// It owns nothing registered with it: destroy unregisters everything and destroys nothing.
class DragDropManager : public platform::Sprite, public IEnablable {
public:
    using PieceSignal = platform::Signal<std::shared_ptr<Draggable>, std::shared_ptr<DropTarget>>;

    // No drag container: the manager itself.
    explicit DragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                             const std::shared_ptr<platform::DisplayObjectContainer>& dragContainer = nullptr,
                             bool dropOnLeaveStage = false, bool killExistingOccupantOnDropOver = false);
    ~DragDropManager() override;

    // Builds the manager, then enables it (init()).
    template <class T = DragDropManager, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto manager = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<DragDropManager&>(*manager).init();
        return manager;
    }

    virtual void destroy();

    // A target, spawner or piece joins its list and its presses are heard; anything else is ignored.
    // Duplicates are not looked for: each object is registered once by its owner.
    virtual void registerObject(const std::shared_ptr<platform::EventDispatcher>& object);
    virtual void unregisterObject(const std::shared_ptr<platform::EventDispatcher>& object);

    virtual void forceDropCurrentObject();
    // Drops the dragged piece over nothing without asking its canDrop.
    virtual void forceDropCurrentObjectOverNull();
    // Unregisters, removes and destroys the piece.
    virtual void killDraggable(const std::shared_ptr<Draggable>& piece);
    virtual void killAllDraggables();
    // Moves the dragged piece's origin under the pointer; false when nothing is dragged.
    virtual bool updateDragTargetPosition();
    // Kills the dragged piece.
    virtual void flushDragObject();
    virtual void dropDragObject();
    // Frees every occupied target and kills its former occupant.
    virtual void emptyOccupiedTargets();

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }

    virtual int occupiedTargets() const;
    int numTargets() const { return numDropTargets; }
    const std::shared_ptr<Draggable>& dragObject() const { return _dragObject; }
    // Registers the piece, then picks it up.
    virtual void setDragObject(const std::shared_ptr<Draggable>& piece);
    // The control surface when it is the stage itself.
    platform::Stage* controlSurfaceAsStage() const;
    bool canKeyboardDrop() const;

    const std::vector<std::shared_ptr<Draggable>>& registeredDraggables() const { return draggables; }
    const std::vector<std::shared_ptr<DraggableObjectSpawner>>& registeredSpawners() const { return spawners; }
    const std::vector<std::shared_ptr<DropTarget>>& registeredDropTargets() const { return dropTargets; }
    bool isKeyboardMode() const { return keyboardMode; }

    // After each pick-up: the piece and the target it came from, or none.
    PieceSignal draggablePickUpSignal;
    // After each drop over nothing: the piece and none.
    PieceSignal draggableDropSignal;
    // After each drop on a target: the piece and the target.
    PieceSignal draggableDropOverSignal;

protected:
    // The pointer leaving the stage, heard only with dropOnLeaveStage.
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";

    virtual void init();

    virtual void addRegisteeListeners(const std::shared_ptr<platform::EventDispatcher>& object);
    virtual void removeRegisteeListeners(const std::shared_ptr<platform::EventDispatcher>& object);
    virtual void doSpawn(const std::shared_ptr<DraggableObjectSpawner>& spawner);
    virtual void pickUpDraggable(const std::shared_ptr<Draggable>& piece);
    virtual void dropDraggable();
    virtual void manageDropOverActiveTarget(const std::shared_ptr<DropTarget>& target);
    virtual void manageDropOverNull();
    virtual void bringToFront(const std::shared_ptr<Draggable>& piece);
    // What a press (or an Enter or Space press) on a registered object does.
    virtual void executePickUpAction(const std::shared_ptr<platform::EventDispatcher>& object);
    virtual void updateMouseMode();
    // Whether the piece's bounding box overlaps the target's, both in stage space.
    virtual bool checkDragOverDrop(const std::shared_ptr<Draggable>& piece, const std::shared_ptr<DropTarget>& target);
    virtual void updateKeyMode();
    virtual bool isObjectRegistered(const std::shared_ptr<platform::EventDispatcher>& object) const;
    virtual void keyboardPlacementMode();
    virtual void defaultPlacementMode();

    virtual void handleKeyDown(platform::KeyboardEvent& e);
    virtual void handleKeyUp(platform::KeyboardEvent& e);
    virtual void handleStageMouseUp(platform::MouseEvent& e);
    virtual void handleRegisteeMouseDown(platform::MouseEvent& e);
    virtual void handleLeaveStage(platform::Event& e);
    virtual void handleEnterFrame(platform::Event& e);

    // The stage the control surface is on, or none.
    platform::Stage* surfaceStage() const;
    // For a subclass that picks up or drops in its own way: the piece being dragged, taken or let go
    // without the pick-up or drop steps.
    void assignDragObject(std::shared_ptr<Draggable> piece) { _dragObject = std::move(piece); }
    void clearDragObject() { _dragObject.reset(); }
    // The target the dragged piece would be dropped on; a subclass choosing targets itself sets it.
    const std::shared_ptr<DropTarget>& activeTarget() const { return activeDropTarget; }
    void setActiveTarget(std::shared_ptr<DropTarget> target) { activeDropTarget = std::move(target); }
    std::shared_ptr<platform::DisplayObjectContainer> dragContainerPtr() const { return dragContainer.lock(); }

    // For a subclass that moves the dragged piece its own way: reads the pointer's stage position
    // (from the control surface when it is on no stage; the last reading when there is neither) and
    // keeps it as the last reading.
    platform::Point readPointer();
    // Puts the dragged piece's origin at a point of its parent's space, kept as the drag position.
    void moveDragObjectTo(const platform::Point& at);

    // The fields below stay open to subclasses of the framework; the app's own subclasses reach the
    // manager only through the operations above, so these can change without touching a game.
    // Weak: the stage holds the manager, and the manager may be its own drag container.
    std::weak_ptr<platform::DisplayObject> controlSurface;
    std::weak_ptr<platform::DisplayObjectContainer> dragContainer;
    std::shared_ptr<Draggable> _dragObject;
    std::shared_ptr<DropTarget> activeDropTarget;
    bool keyboardMode = false;
    std::vector<std::shared_ptr<DropTarget>> dropTargets;
    platform::Point mousePos;
    platform::Point dragObjectPos;

private:
    void addSurfaceListeners();
    void removeSurfaceListeners();
    void allTargetsOverStateOff();
    void focusStage();

    int numDropTargets = 0;
    bool keyDownLocked = false;
    bool _isEnabled = false;
    bool dropOnLeaveStage;
    bool killExistingOccupantOnDropOver;
    std::vector<std::shared_ptr<DraggableObjectSpawner>> spawners;
    std::vector<std::shared_ptr<Draggable>> draggables;
    // Set when no drag container was given; init() points dragContainer at the manager.
    bool _selfContained;
};

} // namespace hive
