/*
 * Moves a held piece between the manager and a layer on the stage, and picks the place it may land
 * on. Pick-up lets the base class act first and then lifts the piece; each way of ending a drag
 * brings the piece back first and then calls the base, which so finds it among the manager's
 * children again.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawDragDropManager.h"

#include "app/scene/game/freeplay/jigsaw/JigsawPiece.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPieceDropTarget.h"
#include "app/scene/game/freeplay/jigsaw/JigsawRound.h"
#include "platform/display/Stage.h"

#include <vector>

namespace app {

JigsawDragDropManager::JigsawDragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                             const std::shared_ptr<platform::DisplayObjectContainer>& dragcontainer,
                                             bool droponleavestage)
    : hive::DragDropManager(controlSurface, dragcontainer, droponleavestage)
{
}

void JigsawDragDropManager::pickUpDraggable(const std::shared_ptr<hive::Draggable>& piece)
{
    hive::DragDropManager::pickUpDraggable(piece);
    platform::Stage* stage = surfaceStage();
    // The base may not have taken the piece, so the lift happens only if it is now the held object
    // and a direct child of the manager.
    if (!piece || dragObject() != piece || !stage || piece->parent() != this)
        return;
    // The layer's space is the manager's, so the piece keeps its place and its size.
    _overlay->setTransform(concatenatedMatrix());
    _overlay->setMouseEnabled(false);
    stage->addChild(_overlay);
    _overlay->addChild(piece);
}

void JigsawDragDropManager::bringHome()
{
    // Without a held piece only the layer is taken off the stage, so calling this twice does no
    // harm.
    if (const auto& piece = dragObject(); piece && piece->parent() == _overlay.get())
        addChild(piece);
    if (auto* parent = _overlay->parent())
        parent->removeChild(*_overlay);
}

void JigsawDragDropManager::dropDraggable()
{
    bringHome();
    hive::DragDropManager::dropDraggable();
}

void JigsawDragDropManager::forceDropCurrentObjectOverNull()
{
    bringHome();
    hive::DragDropManager::forceDropCurrentObjectOverNull();
}

void JigsawDragDropManager::disable()
{
    // The drop comes before the base is disabled, while the drag can still be ended normally.
    if (dragObject())
        forceDropCurrentObjectOverNull();
    hive::DragDropManager::disable();
}

void JigsawDragDropManager::destroy()
{
    bringHome();
    _overlay->removeChildren();
    hive::DragDropManager::destroy();
}

void JigsawDragDropManager::updateMouseMode()
{
    // Cleared first, so that each early return below leaves no active place.
    setActiveTarget(nullptr);
    if (!updateDragTargetPosition())
        return;
    auto piece = std::dynamic_pointer_cast<JigsawPiece>(dragObject());
    if (!piece)
        return;
    // Both boxes are measured in the outermost space, as piece and places have different parents.
    // A piece for place 3 lying over 2 and 3 marks both as over, but only 3 becomes active.
    const platform::Rectangle pieceBox = piece->stageBounds();
    std::vector<unsigned> overlapped;
    for (const auto& target : registeredDropTargets()) {
        auto place = std::dynamic_pointer_cast<JigsawPieceDropTarget>(target);
        if (!place || !place->enabled())
            continue;
        const bool over = pieceBox.intersects(place->getBounds(place->topmostAncestor()));
        place->setOverState(over);
        if (over)
            overlapped.push_back(place->id());
    }
    if (const auto id = JigsawRound::activePlace(piece->targetID(), overlapped))
        for (const auto& target : registeredDropTargets())
            if (auto place = std::dynamic_pointer_cast<JigsawPieceDropTarget>(target); place && place->id() == *id)
                setActiveTarget(place);
}

} // namespace app
