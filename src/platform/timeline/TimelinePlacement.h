#pragma once

namespace platform {

class DisplayObject;

// Where a timeline puts one of its children on a frame: the child's transform components and alpha.
struct TimelinePlacement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // degrees; tweens turn through the values as written, so 0 to 360 is one turn
    double alpha = 1;

    bool operator==(const TimelinePlacement&) const = default;

    // Linear, component by component; t in [0, 1].
    static TimelinePlacement interpolate(const TimelinePlacement& from, const TimelinePlacement& to, double t);
    void applyTo(DisplayObject& object) const;
};

} // namespace platform
