#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Decoded PCM in the mixer's format: interleaved stereo float at MIX_RATE. Immutable once made, so
// every playback and every Sound made from the same file share one copy.
class SoundData {
public:
    static constexpr int MIX_RATE = 44100;
    static constexpr int CHANNELS = 2;

    // Decodes WAV, OGG/Vorbis or FLAC with libsndfile and converts it to the mixer's format.
    // Throws SoundLoadError when the file cannot be opened or read.
    static std::shared_ptr<const SoundData> decodeFile(const std::string& path);
    // What start-up can check without decoding: the file opens as a sound and its length is known
    // (an OGG cut short has lost the last page that gives it). Throws SoundLoadError as decodeFile.
    static void probeFile(const std::string& path);

    // From samples already in memory (generated sounds, tests): `channels` interleaved channels at
    // `rate` Hz; mono is played on both sides, channels past the second are dropped.
    static std::shared_ptr<const SoundData> fromSamples(std::string name, const std::vector<float>& samples,
                                                        int channels, int rate);

    const std::string& name() const { return _name; }
    std::int64_t frames() const { return _frames; }
    // Length in milliseconds at the mixer's rate.
    double lengthMs() const { return static_cast<double>(_frames) * 1000.0 / MIX_RATE; }
    const float* samples() const { return _samples.data(); }
    std::size_t byteSize() const { return _samples.size() * sizeof(float); }

    SoundData(std::string name, std::vector<float> stereo);

private:
    std::string _name;
    std::vector<float> _samples;
    std::int64_t _frames;
};

} // namespace platform
