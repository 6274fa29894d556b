#pragma once

#include "hive/core/IEnablable.h"

#include <vector>

namespace app {

class ICircleCollidable;
class ICollidable;
class IRectangleCollidable;

// Tests every pair of its participants once per update, in registration order, tells both members
// of each overlapping pair, and pushes overlapping circles apart by a quarter of their overlap each.
// Rectangles are only reported: a push zone pushes in its own didCollide. It owns nothing.
class CollisionManager : public hive::IEnablable {
public:
    static constexpr const char* NOT_REGISTERED = "Collidable is not registered with this manager";

    void registerCollidable(ICollidable* collidable);
    // Throws NOT_REGISTERED when it is not in the list.
    void unregisterCollidable(ICollidable* collidable);
    // One pass while enabled.
    void update();
    void enable() override { _isEnabled = true; }
    void disable() override { _isEnabled = false; }
    bool isEnabled() const override { return _isEnabled; }
    void destroy();

    const std::vector<ICollidable*>& collidables() const { return _collidables; }

private:
    // Each participant's shape, found once at registration.
    struct Shape {
        ICircleCollidable* circle;
        IRectangleCollidable* rectangle;
    };
    bool _isEnabled = true;
    std::vector<ICollidable*> _collidables;
    std::vector<Shape> _shapes;
};

} // namespace app
