#pragma once

#include "hive/transition/BasicTransitionEffector2D.h"

namespace hive {

// A cross-fade: each step takes transitionSpeed of the source's remaining opacity away and gives the
// target the rest, until the source is at or below 0.01. At speed 0.2 from full opacity that is the
// 21st update after the start.
class FadeTransitionEffector2D : public BasicTransitionEffector2D {
public:
    explicit FadeTransitionEffector2D(std::string soundRef = {}, double speed = 0.2);

    void step() override;
    // The source stays shown: it gets its full opacity back.
    void cancelTransition() override;

    double transitionSpeed = 0.2;

protected:
    void beginTransition() override;
    void endTransition() override;

private:
    void fadeStep();
};

} // namespace hive
