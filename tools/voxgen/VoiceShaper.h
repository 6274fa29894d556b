#pragma once

#include <vector>

namespace voxgen {

// Turns raw synthesised speech into a finished line: the host's brighter tone, the silence trimmed
// away, and every line at the same loudness, peaks kept clear of clipping.
class VoiceShaper {
public:
    static constexpr int OUTPUT_RATE = 44100;
    // Gated loudness every line is brought to, in dB of full scale.
    static constexpr double TARGET_LOUDNESS_DB = -20;
    // No sample goes past this after shaping.
    static constexpr double PEAK_CEILING = 0.9;
    // What is left before the first and after the last sound.
    static constexpr double LEAD_IN_SECONDS = 0.04;
    static constexpr double TAIL_SECONDS = 0.10;

    // Mono samples at `rate` in, mono samples at OUTPUT_RATE out. Silence in gives silence out.
    static std::vector<float> shape(const std::vector<float>& mono, int rate);

    // Steps, for tests.
    static std::vector<float> resample(const std::vector<float>& mono, int fromRate, int toRate);
    static std::vector<float> trimSilence(const std::vector<float>& mono, int rate);
    // Gated loudness in dB of full scale: the mean power of 400 ms blocks (75 % overlap) that are
    // no quieter than 10 dB below the mean of all blocks above -70 dB; the whole sound as one block
    // when it is shorter. -inf for silence.
    static double loudnessDb(const std::vector<float>& mono, int rate);
    static double peak(const std::vector<float>& mono);
};

} // namespace voxgen
