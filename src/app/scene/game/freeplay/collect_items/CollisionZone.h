#pragma once

#include "app/scene/game/freeplay/collect_items/ICollidable.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace app {

// An invisible static rectangle made from a clip of the level (the clip's bounds in its parent,
// taken once); whatever movable touches it is pushed one unit per pass in the direction of the
// clip's rotation (0 towards +x, 90 towards +y). The clip leaves its parent; the zone is never shown.
class CollisionZone : public platform::Sprite, public IRectangleCollidable {
public:
    static constexpr double DEGREES_TO_RADS = 0.017453292519943295;

    explicit CollisionZone(const std::shared_ptr<platform::DisplayObject>& clip);

    void didCollide(ICollidable& other) override;
    bool canCollide() const override { return true; }
    double mass() const override { return 0; }
    bool isStatic() const override { return true; }
    void collisionMoveBy(double, double) override {}
    platform::Rectangle getCollisionRectangle() const override { return _collisionRectangle; }
    void destroy() { _collisionRectangle = {}; }

    double displaceMag = 1;
    double dx = 0;
    double dy = 0;

private:
    platform::Rectangle _collisionRectangle;
};

} // namespace app
