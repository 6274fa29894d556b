#pragma once

#include "platform/audio/SoundTransform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What the null device played, for tests: every start, transform change, stop and natural end
// with its time on the mixer's clock (exact to the sample), and the mixed output itself so tests
// can check loudness and balance. Main thread only.
class AudioRecorder {
public:
    enum class Kind { Start, Transform, Stop, End };
    struct Entry {
        Kind kind;
        double timeMs;
        std::uint64_t playback;   // SoundChannel::id()
        std::string sound;        // the sound's name: its file path, or the name it was made with
        double offsetMs = 0;      // Start
        int loops = 0;            // Start, as passed to play
        SoundTransform transform; // Start and Transform: the playback's transform
    };
    struct Levels {
        double rmsLeft = 0, rmsRight = 0, peakLeft = 0, peakRight = 0;
    };

    // Recording of samples stops past this much audio (a long headless run must not fill memory).
    static constexpr double DEFAULT_SAMPLE_LIMIT_SECONDS = 120;

    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<Entry> entries(Kind kind) const;
    std::vector<Entry> entriesFor(std::uint64_t playback) const;
    // One line per entry, for test failure messages.
    std::string describe() const;
    // Forgets entries and samples; the next samples start a new recording.
    void clear();

    const std::vector<float>& samples() const { return _samples; }
    double samplesStartMs() const { return _samplesStartMs; }
    // RMS and peak of each side over [fromMs, toMs) of the recorded output.
    Levels levels(double fromMs, double toMs) const;
    void setSampleLimitSeconds(double seconds) { _sampleLimitSeconds = seconds; }

    // Written by the mixer and the null device.
    // Keeps the log in time order: an end found by the mix may be logged after a later stop.
    void add(Entry entry);
    void appendSamples(const float* interleaved, int frames, double atMs);

private:
    std::vector<Entry> _entries;
    std::vector<float> _samples;
    double _samplesStartMs = 0;
    bool _hasSamples = false;
    bool _limitReported = false;
    double _sampleLimitSeconds = DEFAULT_SAMPLE_LIMIT_SECONDS;
};

} // namespace platform
