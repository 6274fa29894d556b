/*
 * Keeps a plain list of the creatures dropped in the zone and passes update() on to those that are
 * IUpdatable.
 */
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"

#include "hive/core/IUpdatable.h"
#include "hive/dragdrop/Draggable.h"

#include <algorithm>

namespace app {

DirectedPlayDropTarget::DirectedPlayDropTarget(std::shared_ptr<platform::DisplayObject> clip)
    : hive::DropTarget(std::move(clip))
{
}

void DirectedPlayDropTarget::init()
{
    hive::DropTarget::init();
    setMouseEnabled(false);
    setMouseChildren(false);
}

void DirectedPlayDropTarget::setOccupant(const std::shared_ptr<hive::Draggable>& piece)
{
    if (piece)
        _occupants.push_back(piece);
}

void DirectedPlayDropTarget::removeOccupant(const std::shared_ptr<hive::Draggable>& piece)
{
    // A piece that is not in the zone is ignored; the others keep their order.
    auto it = std::find(_occupants.begin(), _occupants.end(), piece);
    if (it != _occupants.end())
        _occupants.erase(it);
}

void DirectedPlayDropTarget::update()
{
    // Runs over a copy, so a creature's update may change the occupant list.
    for (auto occupant : std::vector(_occupants))
        if (auto updatable = std::dynamic_pointer_cast<hive::IUpdatable>(occupant))
            updatable->update();
}

void DirectedPlayDropTarget::destroy()
{
    // Lets go of the creatures without destroying them; DirectedPlayGameManager::destroy does that
    // through the drag manager's list.
    _occupants.clear();
    hive::DropTarget::destroy();
}

} // namespace app
