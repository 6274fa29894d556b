/*
 * Starts a sound through SoundManager and then, at every enter-frame event, turns the elapsed
 * timer milliseconds into a frame of the clip. play() hooks the handle's pause, resume and stop
 * events, which freeze, restart or end the frame updates. A natural end arrives by another path,
 * through the callback given to SoundManager. Both endings let the handle go before "complete" is
 * dispatched.
 */
#include "hive/sound/SoundAnimController.h"

#include "hive/sound/SoundEvent.h"
#include "hive/sound/SoundManager.h"
#include "platform/time/Clock.h"

#include <cmath>

namespace hive {

SoundAnimController::SoundAnimController(std::shared_ptr<ISoundAnimClip> clip, std::string label,
                                         std::optional<std::string> channelID, int frameRate, double vol, double pan,
                                         double offset, int loop, Callback onComplete)
    : subjClip(std::move(clip)), label(std::move(label)), channelID(channelID.value_or(SoundManager::CHANNEL_DEFAULT)),
      vol(vol), pan(pan), offset(offset), loop(loop), onComplete(std::move(onComplete))
{
    // The stage's rate is read once, here, and cut to a whole number: 29.97 becomes 29. A clip put
    // on a stage later keeps the default rate.
    if (frameRate == -1) {
        double stageRate = subjClip ? subjClip->stageFrameRate() : 0;
        _targFrameRate = stageRate > 0 ? static_cast<int>(stageRate) : DEFAULT_FRAME_RATE;
    } else {
        _targFrameRate = frameRate;
    }
}

SoundAnimController::~SoundAnimController()
{
    releaseInstance();
}

std::shared_ptr<ISoundInstance> SoundAnimController::play()
{
    // Weak, because the controller owns the handle and the handle holds this callback: a strong
    // capture would keep both alive in a cycle. shared_from_this() needs a controller already
    // owned by a shared_ptr.
    std::weak_ptr<SoundAnimController> weakSelf = std::static_pointer_cast<SoundAnimController>(shared_from_this());
    auto inst = SoundManager::playSoundOnChannel(label, channelID, vol, pan, offset, loop, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->onSoundComplete();
    });
    if (!inst)
        return nullptr;
    // An earlier handle is let go only once the new one exists, so a refused play leaves a running
    // animation as it was.
    releaseInstance();
    _soundInst = inst;
    _soundInst->addEventListener(SoundEvent::PAUSE, this, &SoundAnimController::onSoundPause);
    _soundInst->addEventListener(SoundEvent::RESUME, this, &SoundAnimController::onSoundResume);
    _soundInst->addEventListener(SoundEvent::STOP, this, &SoundAnimController::onSoundStop);
    if (subjClip)
        subjClip->gotoAndStop(1);
    startTime = platform::getTimer();
    pausePlayheadTime = 0;
    _playheadTime = 0;
    paused = false;
    startFrames();
    return inst;
}

void SoundAnimController::startFrames()
{
    _frameConnection = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void SoundAnimController::stopFrames()
{
    _frameConnection.disconnect();
}

void SoundAnimController::onFrame()
{
    // The playhead is the time banked at the last pause plus the time since startTime.
    _playheadTime = pausePlayheadTime + (platform::getTimer() - startTime);
    if (!subjClip || _targFrameRate <= 0)
        return;
    const int frames = subjClip->totalFrames();
    if (frames <= 0)
        return;
    // At 25 frames a second a frame lasts 40 ms. A playhead of 1000 ms gives index 25, and on a
    // clip of 10 frames 25 % 10 + 1 shows frame 6.
    const double frameMs = 1000.0 / _targFrameRate;
    auto index = static_cast<std::int64_t>(std::floor(static_cast<double>(_playheadTime) / frameMs));
    subjClip->gotoAndStop(static_cast<int>(index % frames) + 1);
}

void SoundAnimController::releaseInstance()
{
    if (!_soundInst)
        return;
    _soundInst->removeEventListener(SoundEvent::PAUSE, this, &SoundAnimController::onSoundPause);
    _soundInst->removeEventListener(SoundEvent::RESUME, this, &SoundAnimController::onSoundResume);
    _soundInst->removeEventListener(SoundEvent::STOP, this, &SoundAnimController::onSoundStop);
    _soundInst.reset();
}

void SoundAnimController::onSoundPause(platform::Event&)
{
    if (paused)
        return;
    paused = true;
    // Banks the playhead of the last frame event, which is the one the clip is showing.
    pausePlayheadTime = _playheadTime;
    stopFrames();
}

void SoundAnimController::onSoundResume(platform::Event&)
{
    // Only a paused animation picks up again; otherwise the playhead would jump back.
    if (!paused)
        return;
    paused = false;
    // Measuring starts anew, so the time spent paused is not counted: banked at 400 ms, the
    // playhead reads 500 ms when 100 ms have passed since the resume.
    startTime = platform::getTimer();
    startFrames();
}

void SoundAnimController::onSoundStop(platform::Event&)
{
    // Holds the controller through the dispatch, since a "complete" listener such as
    // SoundManager's may drop its last owner.
    auto keep = weak_from_this().lock();
    startTime = _playheadTime = pausePlayheadTime = 0;
    stopFrames();
    // Before the dispatch, so that a listener which calls play() again does not lose the new
    // handle to this cleanup.
    releaseInstance();
    platform::Event done(platform::Event::COMPLETE);
    dispatchEvent(done);
}

void SoundAnimController::onSoundComplete()
{
    auto keep = weak_from_this().lock();
    stopFrames();
    releaseInstance();
    if (onComplete) {
        auto cb = onComplete;
        cb();
    }
    platform::Event done(platform::Event::COMPLETE);
    dispatchEvent(done);
}

} // namespace hive
