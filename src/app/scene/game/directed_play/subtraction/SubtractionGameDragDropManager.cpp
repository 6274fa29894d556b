/*
 * Puts the game's rules between the child's hand and the creatures: the game manager is asked
 * before a pick-up and before a release over the zone counts. A refused release takes the same
 * path as one elsewhere and ends in the drop signal with a null target.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionGameDragDropManager.h"

#include "app/scene/game/directed_play/subtraction/SubtractionGameDraggable.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"

namespace app {

SubtractionGameDragDropManager::SubtractionGameDragDropManager(
    const std::shared_ptr<platform::DisplayObject>& controlSurface, SubtractionGameManager* gameManager)
    : DirectedPlayDragDropManager(controlSurface, gameManager)
{
}

SubtractionGameManager* SubtractionGameDragDropManager::subtractionGameManager() const
{
    return static_cast<SubtractionGameManager*>(_gameManager);
}

void SubtractionGameDragDropManager::executePickUpAction(const std::shared_ptr<platform::EventDispatcher>& object)
{
    auto creature = std::dynamic_pointer_cast<SubtractionGameDraggable>(object);
    auto* game = subtractionGameManager();
    if (!creature || !game)
        return;
    // A creature that still knows a target was last released into the zone, which is how the rules
    // tell it from one of the group.
    if (game->mayPickUp(creature->currentTarget() != nullptr))
        pickUpDraggable(creature);
}

void SubtractionGameDragDropManager::manageDropOverActiveTarget(const std::shared_ptr<hive::DropTarget>& target)
{
    auto* game = subtractionGameManager();
    if (game && !game->takeIntoZone()) {
        manageDropOverNull();
        return;
    }
    DirectedPlayDragDropManager::manageDropOverActiveTarget(target);
}

void SubtractionGameDragDropManager::manageDropOverNull()
{
    auto piece = dragObject();
    if (!piece)
        return;
    // onDrop disables the creature and forgets its zone, so it has to come before the signal,
    // whose handling by the manager enables the creature again.
    piece->onDrop();
    draggableDropSignal.dispatch(piece, nullptr);
}

} // namespace app
