#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundTransform.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>

namespace platform {

class Sound;

// One playback of a Sound, from Sound::play. Main thread only.
//
// Events, always dispatched on the main thread from the main queue, never inside a call:
// - "soundComplete" (SOUND_COMPLETE) once, after the last pass of a playback that played to its
//   end. Never after stop(), and never for a playback that was refused (there is no channel then).
// - "soundLoop" (SOUND_LOOP) each time a further pass begins. The passes join without a gap, so an
//   endless sound is a play with LOOPS_MAX passes that counts its restarts with this event.
class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = Event::SOUND_COMPLETE;
    static constexpr const char* SOUND_LOOP = "soundLoop";

    SoundChannel(std::shared_ptr<AudioMixer::Voice> voice, std::weak_ptr<AudioMixer> mixer,
                 const SoundTransform& transform);
    // Letting go of the channel does not stop the sound: a fire-and-forget effect plays to its end.

    // Ends the playback at once; no "soundComplete" follows. Further calls do nothing.
    void stop();
    // Milliseconds: the start offset plus the time played so far, growing across passes (a pass of
    // a 1000 ms sound started at 200 adds 800). Frozen by stop() and by the natural end.
    double position() const;
    SoundTransform soundTransform() const { return _transform; }
    // Takes effect within one mixer buffer.
    void setSoundTransform(const SoundTransform& transform);
    // True from the start until the natural end or stop().
    bool playing() const;
    double startMs() const { return _voice->startMs; }
    int loops() const { return _voice->loops; }
    // Number of passes begun so far (1 during the first).
    std::int64_t pass() const { return _pass; }
    // The id the recorder logs this playback under.
    std::uint64_t id() const { return _voice->id; }

private:
    friend class AudioMixer;
    friend class NullAudioDevice;
    void passBegan();
    void ended();
    void released();

    std::shared_ptr<AudioMixer::Voice> _voice;
    std::weak_ptr<AudioMixer> _mixer;
    SoundTransform _transform;
    std::int64_t _pass = 1;
    bool _over = false;
    double _finalPosition = 0;
};

} // namespace platform
