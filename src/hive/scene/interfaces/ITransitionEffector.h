#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace hive {

class IScene;

// Carries out one scene change between the display roots of two scenes. It dispatches
// "TransitionEvent.BEGIN" inside transitionScenes and takes its first step there too; while
// isTransiting, its owner calls step() once per update; on its last step it stops transiting, makes the
// target's display root fully opaque, forgets both scenes, dispatches "TransitionEvent.COMPLETE" and
// then calls the callback once. Effectors are shared: one instance serves one transition at a time.
class ITransitionEffector : public platform::EventDispatcher {
public:
    // The end callback carries whatever its owner bound into it.
    using Callback = std::function<void()>;

    // The source may be none (the first scene entered into a manager); the target is always given.
    virtual void transitionScenes(std::shared_ptr<IScene> source, std::shared_ptr<IScene> target,
                                  Callback callback = {}) = 0;
    virtual void step() = 0;
    virtual bool isTransiting() const = 0;
    virtual std::shared_ptr<IScene> sourceScene() const = 0;
    virtual std::shared_ptr<IScene> targetScene() const = 0;
    // Stops the running transition where it is, without ending it: no completion event, no callback,
    // both scenes forgotten. For an owner that goes away, or loses a scene the transition moves.
    virtual void cancelTransition() = 0;
};

} // namespace hive
