#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRecorder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class SoundChannel;

// The device of headless runs and tests: it mixes only when told to, on the virtual clock, and
// records what played (AudioRecorder). Its clock starts at the process clock's time when it was
// started, so recorded times read like getTimer() values. The runtime calls pump() each loop turn;
// tests may call advance() themselves. Completions are posted to the main queue as on the real
// device, so they arrive with the next drain.
class NullAudioDevice : public AudioDevice {
public:
    static constexpr int BUFFER_FRAMES = 1024;

    NullAudioDevice(std::shared_ptr<AudioMixer> mixer, double originMs);

    const char* kind() const override { return "null"; }
    int bufferFrames() const override { return BUFFER_FRAMES; }

    // Mixes the next `ms` milliseconds (in buffers of at most BUFFER_FRAMES).
    void advance(double ms);
    // Mixes up to the given clock time; earlier times do nothing.
    void advanceTo(double clockMs);
    // advanceTo(getTimer()).
    void pump();
    double nowMs() const;

    // Ends a playback now as if it had played to its end; its "soundComplete" is posted.
    void endPlayback(SoundChannel& channel);

    AudioRecorder& recorder() { return _recorder; }

private:
    std::shared_ptr<AudioMixer> _mixer;
    double _originMs;
    std::int64_t _framesMixed = 0;
    std::vector<float> _buffer;
    AudioRecorder _recorder;
};

} // namespace platform
