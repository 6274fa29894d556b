#pragma once

namespace hive {

// A midpoint effector: the scene manager swaps the two scenes' display roots when it dispatches
// "TransitionEvent.MIDPOINT", instead of showing the target from the start.
class IUpdateSceneOnMidpoint {
public:
    virtual ~IUpdateSceneOnMidpoint() = default;
    virtual void transitionMidPoint() = 0;
};

} // namespace hive
