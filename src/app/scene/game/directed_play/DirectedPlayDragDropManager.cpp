/*
 * Moves a creature between zones and the drag container, keeping the zone's occupant list and the
 * piece's dragDropTarget in step. A pick-up takes the piece out of its zone and a drop over a zone
 * puts it in; both update their links first and dispatch their signal last, so listeners see the
 * finished state. The two bulk methods work on DirectedPlayDropTarget zones and skip other
 * registered targets.
 */
#include "app/scene/game/directed_play/DirectedPlayDragDropManager.h"

#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "hive/dragdrop/Draggable.h"

namespace app {

DirectedPlayDragDropManager::DirectedPlayDragDropManager(
    const std::shared_ptr<platform::DisplayObject>& controlSurface, DirectedPlayGameManager* gameManager,
    const std::shared_ptr<platform::DisplayObjectContainer>& dragContainer, bool dropOnLeaveStage,
    bool killExistingOccupantOnDropOver)
    : hive::DragDropManager(controlSurface, dragContainer, dropOnLeaveStage, killExistingOccupantOnDropOver),
      _gameManager(gameManager)
{
}

void DirectedPlayDragDropManager::destroy()
{
    _gameManager = nullptr;
    hive::DragDropManager::destroy();
}

void DirectedPlayDragDropManager::pickUpDraggable(const std::shared_ptr<hive::Draggable>& piece)
{
    // One piece is dragged at a time: a second pick-up while dragObject() is set changes nothing.
    if (!piece || dragObject() || !piece->canPickUp())
        return;
    assignDragObject(piece);
    // Null when the piece was not in a zone; droptarget is then cleared and the signal carries no
    // zone.
    auto from = std::dynamic_pointer_cast<DirectedPlayDropTarget>(piece->dragDropTarget.lock());
    if (from) {
        from->removeOccupant(piece);
        piece->dragDropTarget.reset();
    }
    droptarget = from;
    piece->onPickUp();
    if (auto container = dragContainerPtr())
        container->addChild(piece);
    bringToFront(piece);
    if (!isKeyboardMode())
        updateDragTargetPosition();
    draggablePickUpSignal.dispatch(piece, from);
}

void DirectedPlayDragDropManager::manageDropOverActiveTarget(const std::shared_ptr<hive::DropTarget>& target)
{
    auto piece = dragObject();
    if (!piece || !target)
        return;
    target->setOccupant(piece);
    piece->dragDropTarget = target;
    activeAdditionGameTarget = std::dynamic_pointer_cast<DirectedPlayDropTarget>(target);
    piece->onDropOver(target);
    draggableDropOverSignal.dispatch(piece, target);
}

int DirectedPlayDragDropManager::occupiedTargets() const
{
    int count = 0;
    // Counts zones, not creatures: zones holding 2, 0 and 1 give 2.
    for (const auto& target : registeredDropTargets())
        if (auto zone = std::dynamic_pointer_cast<DirectedPlayDropTarget>(target); zone && !zone->occupants().empty())
            ++count;
    return count;
}

void DirectedPlayDragDropManager::emptyOccupiedTargets()
{
    for (auto target : std::vector(registeredDropTargets())) {
        auto zone = std::dynamic_pointer_cast<DirectedPlayDropTarget>(target);
        if (!zone)
            continue;
        // Copied before reset(), which clears the zone's list; the pieces are killed once the zone
        // no longer names them.
        auto occupants = zone->occupants();
        zone->reset();
        for (const auto& piece : occupants)
            killDraggable(piece);
    }
}

} // namespace app
