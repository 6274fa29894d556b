/*
 * Shows a slot as a still picture of its item and, when asked for a draggable, makes one and hides
 * that picture.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneSpawner.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneDraggable.h"

namespace app {

void OneToOneSpawner::init()
{
    DirectedPlaySpawner::init();
    if (_spriteSheetClip)
        _spriteSheetClip->gotoAndStop(ITEM_LABEL);
}

std::shared_ptr<hive::Draggable> OneToOneSpawner::factoryDraggable()
{
    // Kept as a member so that lastDraggable can return the newest item.
    tdraggable =
        hive::Draggable::create<OneToOneDraggable>(_clips.getSpriteSheetClip(_type), sharedAs<DirectedPlaySpawner>());
    hide();
    return tdraggable;
}

} // namespace app
