/*
 * Moves the clip's template position onto the drop target and zeroes the clip, so the offset
 * counts only once.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawPieceDropTarget.h"

namespace app {

JigsawPieceDropTarget::JigsawPieceDropTarget(std::shared_ptr<platform::DisplayObject> skin, unsigned id)
    : hive::DropTarget(skin), _id(id)
{
    if (skin) {
        setX(skin->x());
        setY(skin->y());
        skin->setX(0);
        skin->setY(0);
    }
}

} // namespace app
