#pragma once

#include "platform/audio/SoundData.h"
#include "platform/audio/SoundTransform.h"

#include <climits>
#include <memory>
#include <string>

namespace platform {

class SoundChannel;

// A decoded sound that can be played any number of times, also at once. Main thread only.
//
// Loop count: play(startMs, loops) plays max(1, loops) passes, each starting at startMs, joined
// without a gap; so 0 and 1 both play once, 3 plays three times, and LOOPS_MAX is as good as
// endless. The arithmetic is 64-bit throughout.
class Sound {
public:
    static constexpr int LOOPS_MAX = INT_MAX;

    // Decodes the file once per process and shares the PCM (SoundCache). Throws SoundLoadError.
    static std::shared_ptr<Sound> fromFile(const std::string& path);
    static std::shared_ptr<Sound> fromData(std::shared_ptr<const SoundData> data);

    explicit Sound(std::shared_ptr<const SoundData> data);

    // Milliseconds.
    double length() const { return _data->lengthMs(); }
    const std::string& name() const { return _data->name(); }
    const std::shared_ptr<const SoundData>& data() const { return _data; }

    // Starts a playback. Null when refused: no audio device is running, or AudioMixer::MAX_VOICES
    // playbacks are running already. A startMs past the end plays nothing and completes at once.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

private:
    std::shared_ptr<const SoundData> _data;
};

} // namespace platform
