/*
 * Remembers the zone a creature was released over and plays its cheer; a release elsewhere forgets
 * the zone and leaves the creature disabled until the manager enables it.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionGameDraggable.h"

#include "app/loading/SpriteSheetClip.h"

namespace app {

void SubtractionGameDraggable::onDropOver(const std::shared_ptr<hive::DropTarget>& target)
{
    _currentTarget = target;
    endDragWhereDropped(target);
    currentLabel = SUCCESS_LABEL;
    if (!_spriteSheetClip)
        return;
    std::weak_ptr<SubtractionGameDraggable> weak = sharedAs<SubtractionGameDraggable>();
    _spriteSheetClip->gotoAndPlay(SUCCESS_LABEL, false, false, [weak] {
        // If another label has taken over meanwhile, the cheer's end must not replace it.
        if (auto self = weak.lock(); self && self->currentLabel == SUCCESS_LABEL)
            self->playIdle();
    });
}

void SubtractionGameDraggable::onDrop()
{
    hive::Draggable::onDrop();
    _currentTarget.reset();
    disable();
}

} // namespace app
