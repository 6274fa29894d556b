#pragma once

#include "hive/sound/ISoundAnimClip.h"
#include "hive/sound/ISoundInstance.h"
#include "platform/events/Connection.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hive {

// Keeps a timeline clip's frame in step with the time its sound has been playing: each frame the
// clip shows the frame of the playhead at the frame rate, starting over after its last frame. The
// clip holds its frame while the sound is paused. Dispatches "complete" once, when the sound ends or
// is stopped; only a natural end calls the caller's onComplete.
class SoundAnimController : public platform::EventDispatcher {
public:
    using Callback = std::function<void()>;
    static constexpr int DEFAULT_FRAME_RATE = 25;

    // A frame rate of -1 is the stage's while the clip is on a stage, else 25. No channel id plays on
    // "SoundManager.CHANNEL_DEFAULT".
    SoundAnimController(std::shared_ptr<ISoundAnimClip> clip, std::string label,
                        std::optional<std::string> channelID = std::nullopt, int frameRate = -1, double vol = 1,
                        double pan = 0, double offset = 0, int loop = 0, Callback onComplete = {});
    ~SoundAnimController() override;

    // The handle that plays, or none when the sound was refused (the clip is left as it was).
    std::shared_ptr<ISoundInstance> play();

    const std::shared_ptr<ISoundInstance>& soundInst() const { return _soundInst; }
    int targFrameRate() const { return _targFrameRate; }
    std::int64_t playheadTime() const { return _playheadTime; }
    bool animating() const { return _frameConnection.connected(); }

private:
    void onFrame();
    void startFrames();
    void stopFrames();
    void releaseInstance();
    void onSoundPause(platform::Event& e);
    void onSoundResume(platform::Event& e);
    void onSoundStop(platform::Event& e);
    void onSoundComplete();

    std::shared_ptr<ISoundAnimClip> subjClip;
    std::string label;
    std::string channelID;
    double vol;
    double pan;
    double offset;
    int loop;
    Callback onComplete;
    std::shared_ptr<ISoundInstance> _soundInst;
    std::int64_t startTime = 0;
    std::int64_t _playheadTime = 0;
    std::int64_t pausePlayheadTime = 0;
    int _targFrameRate = DEFAULT_FRAME_RATE;
    bool paused = false;
    platform::Connection _frameConnection;
};

} // namespace hive
