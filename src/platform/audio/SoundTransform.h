#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// Loudness and stereo placement of one playback, or of the whole mix (SoundMixer).
// volume: 0 is silent, 1 is the sound as recorded; pan: -1 is left only, 0 centre, 1 right only.
struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;

    // What the mixer uses: a volume below 0 (or not a number) is silence, pan is limited to -1..1.
    SoundTransform sanitized() const
    {
        SoundTransform t;
        t.volume = std::isfinite(volume) ? std::max(0.0, volume) : 0.0;
        t.pan = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
        return t;
    }

    bool operator==(const SoundTransform&) const = default;
};

} // namespace platform
