/*
 * Brings sound from files or memory into the mixer's stereo float format. Both routes run the same
 * two steps, first to two channels and then to MIX_RATE, and end in the constructor. File reading
 * goes through libsndfile in chunks, and a file that yields fewer frames than its header promises
 * is rejected rather than played short. The probe opens a file and looks at its header only.
 */
#include "platform/audio/SoundData.h"

#include "platform/audio/SoundLoadError.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Splits interleaved input into stereo: mono goes to both sides, extra channels are dropped.
std::vector<float> toStereo(const std::vector<float>& in, int channels)
{
    // Needs at least one channel, which the callers check first. An incomplete last frame is
    // dropped: 7 samples in 2 channels make 3 frames.
    std::size_t frames = in.size() / static_cast<std::size_t>(channels);
    std::vector<float> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const float* src = &in[f * static_cast<std::size_t>(channels)];
        out[2 * f] = src[0];
        out[2 * f + 1] = channels > 1 ? src[1] : src[0];
    }
    return out;
}

// Four-point cubic (Catmull-Rom) interpolation: cheap, and free of the dull highs and aliasing
// steps that linear interpolation gives 22.05 kHz voice recordings.
std::vector<float> resampleStereo(const std::vector<float>& in, int rate)
{
    if (rate == SoundData::MIX_RATE || in.empty())
        return in;
    const std::int64_t inFrames = static_cast<std::int64_t>(in.size() / 2);
    // Input frames to advance per output frame: 0.5 for 22050 Hz, so 3 input frames become 6.
    const double step = static_cast<double>(rate) / SoundData::MIX_RATE;
    const auto outFrames = static_cast<std::int64_t>(std::llround(static_cast<double>(inFrames) / step));
    std::vector<float> out(static_cast<std::size_t>(outFrames) * 2);
    auto at = [&](std::int64_t i, int c) {
        // The curve needs one frame before and two after the current one, so at both ends the edge
        // frame is repeated.
        i = std::clamp<std::int64_t>(i, 0, inFrames - 1);
        return in[static_cast<std::size_t>(i) * 2 + static_cast<std::size_t>(c)];
    };
    for (std::int64_t j = 0; j < outFrames; ++j) {
        // Computed from j each time rather than summed up, so rounding errors do not build up over
        // a long sound.
        double x = static_cast<double>(j) * step;
        auto i = static_cast<std::int64_t>(x);
        auto t = static_cast<float>(x - static_cast<double>(i));
        for (int c = 0; c < 2; ++c) {
            // The curve passes through y1 at t = 0 and reaches y2 at t = 1. It can overshoot its
            // neighbours: 0, 1, 1, 0 at t = 0.5 gives 1.125.
            float y0 = at(i - 1, c), y1 = at(i, c), y2 = at(i + 1, c), y3 = at(i + 2, c);
            float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
            float b = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
            float cc = -0.5f * y0 + 0.5f * y2;
            out[static_cast<std::size_t>(j) * 2 + static_cast<std::size_t>(c)] = ((a * t + b) * t + cc) * t + y1;
        }
    }
    return out;
}

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

constexpr const char* TRUNCATED = "the file ends before its sound does (truncated)";

} // namespace

SoundData::SoundData(std::string name, std::vector<float> stereo)
    : _name(std::move(name)), _samples(std::move(stereo)), _frames(static_cast<std::int64_t>(_samples.size() / 2))
{
    // Drops an odd trailing float, so the buffer holds whole stereo frames: 5 floats become 2
    // frames in 4 floats.
    _samples.resize(static_cast<std::size_t>(_frames) * 2);
}

std::shared_ptr<const SoundData> SoundData::fromSamples(std::string name, const std::vector<float>& samples,
                                                        int channels, int rate)
{
    // Must come before the conversion, which divides by the channel count and by a step derived
    // from the rate.
    if (channels < 1 || rate < 1)
        throw SoundLoadError(name, "bad format (" + std::to_string(channels) + " channels at " + std::to_string(rate) +
                                       " Hz)");
    return std::make_shared<const SoundData>(std::move(name), resampleStereo(toStereo(samples, channels), rate));
}

// A file whose header gives a definite length passes here even if its data stops earlier; only
// decodeFile, which counts the frames, finds that.
void SoundData::probeFile(const std::string& path)
{
    // libsndfile expects a zeroed format field when it opens a file for reading.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    // With no handle to ask, sf_strerror(nullptr) gives the reason for the failed open.
    if (!file)
        throw SoundLoadError(path, sf_strerror(nullptr));
    if (info.channels < 1 || info.samplerate < 1)
        throw SoundLoadError(path, "no audio channels");
    if (info.frames == SF_COUNT_MAX)
        throw SoundLoadError(path, TRUNCATED);
}

std::shared_ptr<const SoundData> SoundData::decodeFile(const std::string& path)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        throw SoundLoadError(path, sf_strerror(nullptr));
    if (info.channels < 1 || info.samplerate < 1)
        throw SoundLoadError(path, "no audio channels");

    std::vector<float> interleaved;
    // The header's length is only a hint for reserving memory. An unknown length, given as
    // SF_COUNT_MAX, lies outside the range and the vector simply grows.
    if (info.frames > 0 && info.frames < (std::int64_t{1} << 32))
        interleaved.reserve(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    std::vector<float> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        // Counts frames, not floats, hence the multiplication by channels when the chunk is
        // appended.
        sf_count_t got = sf_readf_float(file.get(), chunk.data(), 4096);
        // Both the end of the file and a read error stop the loop; sf_error below tells them
        // apart.
        if (got <= 0)
            break;
        interleaved.insert(interleaved.end(), chunk.begin(),
                           chunk.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        throw SoundLoadError(path, sf_strerror(file.get()));
    // A file cut short decodes without an error up to its cut; its header then gives no length (an
    // OGG whose last page is gone) or a longer one than was read.
    const auto decoded = static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(info.channels));
    // Only a shortfall is refused: 44000 frames read against 44100 announced throws, while extra
    // frames are kept.
    if (info.frames == SF_COUNT_MAX || decoded < info.frames)
        throw SoundLoadError(path, TRUNCATED);
    return std::make_shared<const SoundData>(path,
                                             resampleStereo(toStereo(interleaved, info.channels), info.samplerate));
}

} // namespace platform
