/*
 * Puts the addition rules in front of the general drag and drop. Both overrides ask the game
 * manager first and pass on to the base class only what it lets through; a press on a spawner is
 * handled here in full.
 */
#include "app/scene/game/directed_play/addition/AdditionGameDragDropManager.h"

#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"
#include "hive/dragdrop/DropTarget.h"

namespace app {

AdditionGameDragDropManager::AdditionGameDragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                                         AdditionGameManager* gameManager)
    : DirectedPlayDragDropManager(controlSurface, gameManager)
{
}

AdditionGameManager* AdditionGameDragDropManager::additionGameManager() const
{
    // The constructor takes only this type of manager, so the static cast holds; a null stays
    // null, which the callers check.
    return static_cast<AdditionGameManager*>(_gameManager);
}

void AdditionGameDragDropManager::executePickUpAction(const std::shared_ptr<platform::EventDispatcher>& object)
{
    // While one creature is being dragged, a second pick-up is ignored.
    if (dragObject() || !object)
        return;
    if (auto slot = std::dynamic_pointer_cast<DirectedPlaySpawner>(object)) {
        if (!slot->isShowing())
            return;
        if (auto* game = additionGameManager(); game && !game->mayTakeFromConveyor())
            return;
        doSpawn(slot);
        return;
    }
    // A press on a zone itself lifts nothing; other objects, such as the creatures, go on to the
    // base class.
    if (std::dynamic_pointer_cast<hive::DropTarget>(object))
        return;
    DirectedPlayDragDropManager::executePickUpAction(object);
}

void AdditionGameDragDropManager::manageDropOverActiveTarget(const std::shared_ptr<hive::DropTarget>& target)
{
    auto* game = additionGameManager();
    // Asked before the base class handles the drop, because after a refusal that handling must not
    // run at all.
    if (game && !game->takeIntoZone()) {
        manageDropOverNull();
        return;
    }
    DirectedPlayDragDropManager::manageDropOverActiveTarget(target);
}

} // namespace app
