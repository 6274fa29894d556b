#pragma once

#include "platform/geom/Point.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace hive {
class Draggable;
class DropTarget;
} // namespace hive

namespace app {

// Watches a draggable while it is held: its owner samples the position once per frame, and when the
// piece is let go over no target after a last movement longer than swipeDetectDist, swipeSignal
// carries that movement's unit vector.
class FlickGestureComponent {
public:
    FlickGestureComponent(const std::shared_ptr<hive::Draggable>& target, double swipeDetectDist = 50);
    ~FlickGestureComponent();

    void setTarget(const std::shared_ptr<hive::Draggable>& target);
    void updateDrag();
    // Both samples at the target's position now: a pick-up starts with no movement behind it.
    void resetSamples();
    void destroy();

    double swipeDetectDist;
    platform::Point lastPos{0, 0};
    platform::Point currentPos{0, 0};
    platform::Signal<double, double> swipeSignal;

private:
    void onTargetDrop(std::shared_ptr<hive::Draggable> piece, std::shared_ptr<hive::DropTarget> target);

    std::weak_ptr<hive::Draggable> _target;
};

} // namespace app
