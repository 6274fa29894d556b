/*
 * Pairs a slot's two-state skin with the creature standing in it. init puts the skin on its hidden
 * frame before adding it as a child, and show and hide switch frames; the occupant is set
 * separately.
 */
#include "app/scene/game/directed_play/DropTargetMarker.h"

#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "platform/timeline/MovieClip.h"

namespace app {

DropTargetMarker::DropTargetMarker(std::shared_ptr<platform::MovieClip> skin, platform::Point location)
    : _skin(std::move(skin)), _location(location)
{
}

void DropTargetMarker::init()
{
    if (!_skin)
        return;
    _skin->gotoAndStop(HIDE_LABEL);
    addChild(_skin);
}

void DropTargetMarker::show()
{
    if (_skin)
        _skin->gotoAndStop(SHOW_LABEL);
}

void DropTargetMarker::hide()
{
    if (_skin)
        _skin->gotoAndStop(HIDE_LABEL);
}

void DropTargetMarker::setDraggable(std::shared_ptr<DirectedPlayDraggable> piece)
{
    // Null empties the slot; a new occupant is made available for pick-up.
    _draggable = std::move(piece);
    if (_draggable)
        _draggable->setCanPickUp(true);
}

void DropTargetMarker::destroy()
{
    _draggable.reset();
    // The skin is detached only while this marker is still its parent.
    if (_skin && _skin->parent() == this)
        removeChild(*_skin);
    _skin.reset();
}

} // namespace app
