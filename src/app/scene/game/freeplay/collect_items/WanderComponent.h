#pragma once

#include "platform/geom/Point.h"

#include <memory>

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace app {

// Moves one display object about inside the drawn shape of a zone, one step per update: slowly in a
// random direction, changing it every 40 steps, and for 5 quick steps back towards the zone's
// registration point when its next step would leave the zone. Positions are the target's parent's
// coordinates, which the zone is expected to share.
class WanderComponent {
public:
    static constexpr double AMBLE_SPEED = 0.7;
    static constexpr double RUN_SPEED = 1.5;
    static constexpr int AMBLE_STEPS = 40;
    static constexpr int RUN_STEPS = 5;
    static constexpr int MAX_TRIES = 10;

    WanderComponent(std::shared_ptr<platform::DisplayObject> target, std::shared_ptr<platform::Sprite> constrainSurface);

    void activate() { activated = true; }
    void deactivate() { activated = false; }
    bool isActivated() const { return activated; }
    void step();
    void invertDir();
    // Acts also while deactivated.
    void changeDir();
    platform::Point aimAtConstraintSurfaceCenter() const;
    platform::Point getNewWanderDir() const;
    // Whether a point of the target's parent lies within the zone's drawn shape.
    bool insideZone(const platform::Point& p) const;
    void destroy();

    bool runningForHome = false;
    double wanderSpeed = AMBLE_SPEED;
    platform::Point wanderDir{0, 0};
    int changeDirAfterSteps = AMBLE_STEPS;
    int stepCtr = 0;

private:
    std::shared_ptr<platform::DisplayObject> _target;
    std::shared_ptr<platform::Sprite> constrainSurface;
    bool activated = true;
};

} // namespace app
