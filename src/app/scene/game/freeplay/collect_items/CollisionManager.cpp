/*
 * Runs a pairwise overlap test over a list of participants and reacts to each hit. Registration
 * stores the pointer and, at the same index of a second list, its shape, so that update() can pick
 * the right test without casting again. update() walks each pair once and hands it to one of three
 * helpers, which notify both sides; the circle helper also separates them. The pointers are plain
 * ones, so a participant must be unregistered before it is deleted.
 */
#include "app/scene/game/freeplay/collect_items/CollisionManager.h"

#include "app/scene/game/freeplay/collect_items/ICollidable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app {

namespace {

// The second test accepts a lying wholly inside b, edges included, so an a without width or height
// still counts whatever intersects() says of it. It works one way: b inside a rests on
// intersects() alone.
bool rectanglesMeet(const platform::Rectangle& a, const platform::Rectangle& b)
{
    if (a.intersects(b))
        return true;
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

void circles(ICircleCollidable& a, ICircleCollidable& b)
{
    const Circle& ca = a.getCollisionCircle();
    // The numbers are copied because getCollisionCircle() returns a reference to storage that a
    // participant may rewrite on its next call.
    const double ax = ca.x, ay = ca.y, ar = ca.radius();
    const Circle& cb = b.getCollisionCircle();
    const double dx = ax - cb.x;
    const double dy = ay - cb.y;
    const double d2 = dx * dx + dy * dy;
    const double r = ar + cb.radius();
    // Circles that just touch do not collide. Written as a negation, the test also leaves when a
    // coordinate is NaN, so no NaN push reaches a participant.
    if (!(d2 < r * r))
        return;
    const double d = std::sqrt(d2);
    const double overlap = r - d;
    // Coincident centres have no direction between them: push along a fixed one.
    const double nx = d > 0 ? dx / d : 1;
    const double ny = d > 0 ? dy / d : 0;
    // The direction and depth are already fixed here, so whatever the handlers move does not
    // change the push below.
    a.didCollide(b);
    b.didCollide(a);
    // Two circles of radius 30 with centres 40 apart overlap by 20, so each moves 5 and an overlap
    // of 10 remains for later passes. Beside a static circle only the other one moves, still by a
    // quarter.
    const double push = overlap / 4;
    if (!a.isStatic())
        a.collisionMoveBy(nx * push, ny * push);
    if (!b.isStatic())
        b.collisionMoveBy(-nx * push, -ny * push);
}

// The circle is tested by its bounding box, so one that is merely near a corner of the rectangle
// can count as a hit.
void circleRectangle(ICircleCollidable& s, IRectangleCollidable& t)
{
    if (!rectanglesMeet(s.getCollisionCircle().getBounds(), t.getCollisionRectangle()))
        return;
    s.didCollide(t);
    t.didCollide(s);
}

void rectangles(IRectangleCollidable& a, IRectangleCollidable& b)
{
    if (!rectanglesMeet(a.getCollisionRectangle(), b.getCollisionRectangle()))
        return;
    a.didCollide(b);
    b.didCollide(a);
}

} // namespace

void CollisionManager::registerCollidable(ICollidable* collidable)
{
    _collidables.push_back(collidable);
    // A participant that is both kinds is treated as a circle. One that is neither keeps two null
    // pointers and is skipped by update().
    auto* circle = dynamic_cast<ICircleCollidable*>(collidable);
    _shapes.push_back({circle, circle ? nullptr : dynamic_cast<IRectangleCollidable*>(collidable)});
}

void CollisionManager::unregisterCollidable(ICollidable* collidable)
{
    auto it = std::find(_collidables.begin(), _collidables.end(), collidable);
    if (it == _collidables.end())
        throw std::runtime_error(NOT_REGISTERED);
    // The shape goes first, because the index is worked out from an iterator that the erase on the
    // next line invalidates. Both lists must lose the same index to stay in step.
    _shapes.erase(_shapes.begin() + (it - _collidables.begin()));
    _collidables.erase(it);
}

void CollisionManager::update()
{
    if (!_isEnabled)
        return;
    // The count is taken once, so a didCollide handler must not register or unregister anything
    // during the pass.
    const std::size_t n = _collidables.size();
    for (std::size_t i = 0; i < n; ++i) {
        ICollidable* a = _collidables[i];
        // Asked once for the whole row, while b is asked again for every pair.
        if (!a->canCollide())
            continue;
        auto* ac = _shapes[i].circle;
        auto* ar = _shapes[i].rectangle;
        if (!ac && !ar)
            continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            ICollidable* b = _collidables[j];
            if (!b->canCollide())
                continue;
            auto* bc = _shapes[j].circle;
            auto* br = _shapes[j].rectangle;
            if (ac && bc)
                circles(*ac, *bc);
            else if (ac && br)
                circleRectangle(*ac, *br);
            else if (ar && bc)
                circleRectangle(*bc, *ar);
            else if (ar && br)
                rectangles(*ar, *br);
        }
    }
}

void CollisionManager::destroy()
{
    while (!_collidables.empty())
        unregisterCollidable(_collidables.front());
    _collidables.clear();
    _shapes.clear();
}

} // namespace app
