#pragma once

#include "hive/scene/interfaces/IScene.h"
#include "hive/scene/interfaces/ITransitionEffector.h"

#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace hive {

// The instant transition: it begins and ends inside transitionScenes. Fade and wipe extend its begin,
// step and end. With a sound id, a transition that really starts (a source other than the target)
// plays it on the effects channel.
class BasicTransitionEffector2D : public ITransitionEffector {
public:
    explicit BasicTransitionEffector2D(std::string soundRef = {});
    ~BasicTransitionEffector2D() override;

    // The shared instant effector without a sound, every scene manager's default.
    static const std::shared_ptr<BasicTransitionEffector2D>& SNAP();

    void transitionScenes(std::shared_ptr<IScene> source, std::shared_ptr<IScene> target,
                          Callback callback = {}) override;
    void step() override;
    bool isTransiting() const override { return _isTransiting; }
    std::shared_ptr<IScene> sourceScene() const override { return _sourceScene; }
    std::shared_ptr<IScene> targetScene() const override { return _targetScene; }
    void cancelTransition() override;

    // The display roots of the two scenes (null when there is no such scene).
    std::shared_ptr<platform::DisplayObjectContainer> sourceSceneDObj() const;
    std::shared_ptr<platform::DisplayObjectContainer> targetSceneDObj() const;

    const std::string& soundRef() const { return _soundRef; }

protected:
    virtual void beginTransition();
    virtual void endTransition();
    // Plays the sound id, when there is one.
    void playTransitionSound();

    std::shared_ptr<IScene> _sourceScene;
    std::shared_ptr<IScene> _targetScene;
    bool _isTransiting = false;
    Callback callbackOnEnd;

private:
    std::string _soundRef;
};

} // namespace hive
