#pragma once

#include "hive/scene/interfaces/IUpdateSceneOnMidpoint.h"
#include "hive/transition/BasicTransitionEffector2D.h"

#include <memory>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace hive {

// A wipe: plays a timeline clip over the scenes, speed frames per step from frame 1, and signals
// "TransitionEvent.MIDPOINT" on the step that lands on midPointFrame (half the frame count, rounded
// down), where the scene manager swaps the scenes' display roots. A clip of T frames takes T - 1 steps.
//
// The views swap only at the midpoint, so a clip and speed whose steps never land on it would leave
// the screen without its new scene: such a clip is refused when it is given (std::invalid_argument).
// Every transition starts the clip from frame 1, also the first one into a manager without a source.
class StaticWipeTransitionEffector2D : public BasicTransitionEffector2D, public IUpdateSceneOnMidpoint {
public:
    // Without a container the clip's placing is left to the owner.
    StaticWipeTransitionEffector2D(std::shared_ptr<platform::MovieClip> clip,
                                   std::shared_ptr<platform::DisplayObjectContainer> container, int speed = 1,
                                   std::string soundRef = {});
    ~StaticWipeTransitionEffector2D() override;

    void step() override;
    // Also takes the clip out of its container.
    void cancelTransition() override;
    void transitionMidPoint() override;
    void destroy();
    // A null clip changes nothing.
    void setAnimation(std::shared_ptr<platform::MovieClip> clip);
    const std::shared_ptr<platform::MovieClip>& clip() const { return _clip; }

    int midPointFrame = 0;
    double progress = 0;
    int speed = 1;
    std::shared_ptr<platform::DisplayObjectContainer> container;

protected:
    void beginTransition() override;
    void endTransition() override;

private:
    std::shared_ptr<platform::MovieClip> _clip;
};

} // namespace hive
