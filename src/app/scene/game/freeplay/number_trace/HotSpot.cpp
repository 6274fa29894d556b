/*
 * Records a clip's box and takes the clip off the display, so the box outlives its place there; a
 * null clip leaves a box of size 0.
 */
#include "app/scene/game/freeplay/number_trace/HotSpot.h"

#include "platform/display/DisplayObjectContainer.h"

namespace app {

HotSpot::HotSpot(std::shared_ptr<platform::DisplayObject> clip) : _clip(std::move(clip))
{
    if (!_clip)
        return;
    _x = _clip->x();
    _y = _clip->y();
    _width = _clip->width();
    _height = _clip->height();
    _clip->setVisible(false);
    if (auto* parent = _clip->parent())
        parent->removeChild(*_clip);
}

void HotSpot::setVisible(bool v)
{
    if (_clip)
        _clip->setVisible(v);
}

} // namespace app
