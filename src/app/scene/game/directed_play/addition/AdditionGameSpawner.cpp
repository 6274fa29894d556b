/*
 * Shows a conveyor slot as its creature at rest and hands that creature out. Creating the
 * draggable hides the slot's picture, so the same creature isn't seen both in the slot and under
 * the finger.
 */
#include "app/scene/game/directed_play/addition/AdditionGameSpawner.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/addition/AdditionGameDraggable.h"

namespace app {

void AdditionGameSpawner::init()
{
    DirectedPlaySpawner::init();
    if (_spriteSheetClip)
        _spriteSheetClip->gotoAndStop(AdditionGameDraggable::IDLE_LABEL);
}

std::shared_ptr<hive::Draggable> AdditionGameSpawner::factoryDraggable()
{
    auto creature = hive::Draggable::create<AdditionGameDraggable>(_clips.getSpriteSheetClip(_type),
                                                                   sharedAs<DirectedPlaySpawner>());
    hide();
    return creature;
}

} // namespace app
