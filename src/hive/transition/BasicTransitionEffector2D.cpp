#include "hive/transition/BasicTransitionEffector2D.h"

#include "hive/sound/SoundManager.h"
#include "hive/transition/TransitionEvent.h"
#include "platform/display/DisplayObjectContainer.h"

namespace hive {

BasicTransitionEffector2D::BasicTransitionEffector2D(std::string soundRef) : _soundRef(std::move(soundRef)) {}

BasicTransitionEffector2D::~BasicTransitionEffector2D() = default;

const std::shared_ptr<BasicTransitionEffector2D>& BasicTransitionEffector2D::SNAP()
{
    // Never destroyed: managers and tables may still name it while statics are torn down at exit.
    static auto* snap = new std::shared_ptr<BasicTransitionEffector2D>(std::make_shared<BasicTransitionEffector2D>());
    return *snap;
}

void BasicTransitionEffector2D::transitionScenes(std::shared_ptr<IScene> source, std::shared_ptr<IScene> target,
                                                 Callback callback)
{
    auto keep = weak_from_this().lock(); // the end callback may drop the last owner
    _sourceScene = std::move(source);
    _targetScene = std::move(target);
    callbackOnEnd = std::move(callback);
    beginTransition();
}

void BasicTransitionEffector2D::beginTransition()
{
    _isTransiting = true;
    TransitionEvent begin(TransitionEvent::BEGIN, _sourceScene, _targetScene);
    dispatchEvent(begin);
    if (!_sourceScene || _sourceScene == _targetScene) {
        endTransition();
        return;
    }
    playTransitionSound();
    step();
}

void BasicTransitionEffector2D::step()
{
    if (_isTransiting)
        endTransition();
}

void BasicTransitionEffector2D::endTransition()
{
    _isTransiting = false;
    if (auto target = targetSceneDObj())
        target->setAlpha(1);
    auto source = std::move(_sourceScene);
    auto target = std::move(_targetScene);
    _sourceScene.reset();
    _targetScene.reset();
    TransitionEvent complete(TransitionEvent::COMPLETE, source, target);
    dispatchEvent(complete);
    // The callback may start the next transition on this same effector, so it is taken out first and
    // nothing of this object is touched after it.
    if (callbackOnEnd) {
        auto callback = std::move(callbackOnEnd);
        callbackOnEnd = nullptr;
        callback();
    }
}

void BasicTransitionEffector2D::cancelTransition()
{
    _isTransiting = false;
    callbackOnEnd = nullptr;
    _sourceScene.reset();
    _targetScene.reset();
}

std::shared_ptr<platform::DisplayObjectContainer> BasicTransitionEffector2D::sourceSceneDObj() const
{
    return _sourceScene ? _sourceScene->view() : nullptr;
}

std::shared_ptr<platform::DisplayObjectContainer> BasicTransitionEffector2D::targetSceneDObj() const
{
    return _targetScene ? _targetScene->view() : nullptr;
}

void BasicTransitionEffector2D::playTransitionSound()
{
    // An id that is not registered plays nothing (the sound manager writes why).
    if (!_soundRef.empty())
        SoundManager::playSoundOnChannel(_soundRef, SoundManager::CHANNEL_SFX);
}

} // namespace hive
