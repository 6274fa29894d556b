/*
 * Answers content bounds, hits and drawing from the sprite's own Graphics alone; HitFinder walks
 * the children separately, before it asks hitContent. Dragging is handed to the stage's input
 * router, which holds the single drag for that stage.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace platform {

Sprite::Sprite()
{
    _graphics.setChangeListener([this] { invalidateContent(); });
}

Sprite::~Sprite() = default;

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds)
{
    if (Stage* s = stage())
        s->input().startDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag()
{
    if (Stage* s = stage())
        s->input().stopDrag(*this);
}

Rectangle Sprite::contentBounds(bool includeStrokes) const
{
    return _graphics.bounds(includeStrokes);
}

bool Sprite::hitContent(const Point& local) const
{
    return _graphics.hitTest(local);
}

void Sprite::drawContent(cairo_t* cr, const RenderOptions&) const
{
    _graphics.draw(cr);
}

} // namespace platform
