/*
 * Chooses the creature under a dragged item by distance and settles the drop. On each update
 * updateMouseMode() clears the active target and measures the enabled creatures again;
 * dropDraggable() then relies on that choice. A served creature can become active too, which is
 * how a drop on it is told apart from a drop on empty ground.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneDragDropManager.h"

#include "app/scene/game/directed_play/one_to_one/OneToOneGameObjectTarget.h"
#include "hive/dragdrop/Draggable.h"

namespace app {

void OneToOneDragDropManager::destroy()
{
    dropOverOccupied.removeAll();
    hive::DragDropManager::destroy();
}

bool OneToOneDragDropManager::isDraggableNearTarget(const std::shared_ptr<OneToOneGameObjectTarget>& target)
{
    if (!dragObject() || !target || !dragObject()->parent() || !target->parent())
        return false;
    // Both origins in the dragged item's parent's space.
    const auto item = platform::Point{dragObject()->x(), dragObject()->y()};
    // The two may have different parents, so the creature's origin goes through global space
    // before the subtraction.
    const auto creature =
        dragObject()->parent()->globalToLocal(target->parent()->localToGlobal({target->x(), target->y()}));
    dX = creature.x - item.x;
    dY = creature.y - item.y;
    distanceSquared = dX * dX + dY * dY;
    // Squares are compared to spare a root: offsets of 54 and 72 give 2916 + 5184 = 8100, exactly
    // 90 squared, and still count as near.
    return distanceSquared <= static_cast<double>(MIN_DISTANCE) * MIN_DISTANCE;
}

void OneToOneDragDropManager::updateMouseMode()
{
    setActiveTarget(nullptr);
    if (!updateDragTargetPosition())
        return;
    for (auto target : std::vector(registeredDropTargets())) {
        if (!target->enabled())
            continue;
        auto creature = std::dynamic_pointer_cast<OneToOneGameObjectTarget>(target);
        if (!creature)
            continue;
        if (isDraggableNearTarget(creature)) {
            // Only a free creature lights up, though a served one still becomes active below.
            if (!creature->occupant())
                creature->setOverState(true);
            setActiveTarget(creature);
        } else {
            creature->setOverState(false);
        }
    }
}

void OneToOneDragDropManager::dropDraggable()
{
    auto piece = dragObject();
    if (!piece || !piece->canDrop())
        return;
    if (auto target = activeTarget()) {
        if (target->occupant()) {
            dropOverOccupied.dispatch();
            manageDropOverNull();
        } else {
            manageDropOverActiveTarget(target);
        }
    } else {
        manageDropOverNull();
    }
    // The drop handlers may already have changed the dragged object; it is cleared only if it is
    // still this piece.
    if (dragObject() == piece)
        clearDragObject();
    for (auto target : std::vector(registeredDropTargets()))
        target->setOverState(false);
}

} // namespace app
