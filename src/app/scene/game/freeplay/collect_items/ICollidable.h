#pragma once

#include "app/scene/game/freeplay/collect_items/Circle.h"
#include "platform/geom/Rectangle.h"

namespace app {

// A participant of the collision pass. Positions are in the participant's parent coordinates; the
// pass moves a participant only through collisionMoveBy, and never a static one.
class ICollidable {
public:
    virtual ~ICollidable() = default;
    virtual void didCollide(ICollidable& other) = 0;
    virtual bool canCollide() const = 0;
    // Not read by the pass.
    virtual double mass() const = 0;
    virtual bool isStatic() const = 0;
    virtual void collisionMoveBy(double dx, double dy) = 0;
};

class ICircleCollidable : public ICollidable {
public:
    virtual const Circle& getCollisionCircle() = 0;
};

class IRectangleCollidable : public ICollidable {
public:
    virtual platform::Rectangle getCollisionRectangle() const = 0;
};

} // namespace app
