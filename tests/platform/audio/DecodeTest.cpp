/*
 * Writes sine files with libsndfile into a temporary directory, loads them back through
 * Sound::fromFile or SoundData::decodeFile, and measures the result. writeSine makes input with a
 * known pitch, length and level, and pitchOf reads the pitch back, so no stored sound files are
 * needed. The tests that count decodes clear SoundCache first, since its count is shared by the
 * whole process. Others check that missing, broken and shortened files are refused with their
 * path, and one plays a decoded file through the null device.
 */
#include "AudioFixture.h"

#include "TempDir.h"
#include "platform/audio/SoundCache.h"
#include "platform/audio/SoundLoadError.h"

#include <sndfile.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace platform;
using namespace audio_test;

namespace {

// Writes `seconds` of a sine at `freq` Hz, the same on every channel.
void writeSine(const std::string& path, int format, int rate, int channels, double seconds, double freq)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // A failed ASSERT returns from this helper only. The calling test runs on and then fails when
    // it uses the file.
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<float>(0.5 * std::sin(2 * M_PI * freq * static_cast<double>(i) / rate));
    // sf_writef_float counts frames, not single samples: each frame takes one float per channel
    // from the interleaved buffer.
    sf_writef_float(f, s.data(), static_cast<sf_count_t>(frames));
    // Closing completes the file on disk, so it has to come before the test reads the path.
    sf_close(f);
}

// Upward zero crossings per second on one side: the pitch must survive decoding and resampling.
double pitchOf(const SoundData& d, int side)
{
    // One count per cycle: 441 Hz over 0.2 s crosses upwards 88 times, which gives 440. The start
    // at zero is not counted because no negative sample comes before it.
    int crossings = 0;
    for (std::int64_t i = 1; i < d.frames(); ++i)
        if (d.samples()[(i - 1) * 2 + side] < 0 && d.samples()[i * 2 + side] >= 0)
            ++crossings;
    return crossings / (d.lengthMs() / 1000.0);
}

TEST(SoundDecode, WavOggAndFlacDecodeToStereoAtTheMixRateWithTheirLength)
{
    testing_support::TempDir dir;
    struct Case {
        const char* file;
        int format, rate, channels;
    };
    // The rates lie below, at and above the mix rate, so upsampling, plain decoding and
    // downsampling are each covered. The mono files also need their one channel copied to both
    // sides.
    const Case cases[] = {
        {"mono22k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1},
        {"stereo44k.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2},
        {"mono48k.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (dir / c.file).string();
        writeSine(path, c.format, c.rate, c.channels, 0.2, 441);
        auto sound = Sound::fromFile(path);
        EXPECT_NEAR(sound->length(), 200, 1e-9);
        // 0.2 s at 44100 Hz is 8820 frames, whatever the file's own rate: the 22050 Hz file holds
        // 4410 and the 48000 Hz file 9600.
        EXPECT_EQ(sound->data()->frames(), 8820);
        EXPECT_EQ(sound->name(), path);
        // One crossing more or less over 0.2 s moves the result by 5 Hz, so a tolerance of 8
        // allows for a single stray one.
        EXPECT_NEAR(pitchOf(*sound->data(), 0), 441, 8);
        EXPECT_NEAR(pitchOf(*sound->data(), 1), 441, 8);
        // Peaks keep their level through resampling.
        float peak = 0;
        for (std::int64_t i = 0; i < sound->data()->frames() * 2; ++i)
            peak = std::max(peak, std::abs(sound->data()->samples()[i]));
        EXPECT_NEAR(peak, 0.5, 0.02);
    }
}

TEST(SoundDecode, AFileIsDecodedOnceAndSharedBetweenSounds)
{
    SoundCache::clear();
    testing_support::TempDir dir;
    const std::string path = (dir / "click.wav").string();
    writeSine(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0.05, 1000);
    auto a = Sound::fromFile(path);
    // The extra "." makes a different string for the same file, so sharing must not depend on how
    // the path is spelled.
    auto b = Sound::fromFile((dir.path() / "." / "click.wav").string());
    // The Sound objects are separate; it is the decoded data behind them that is one and the same
    // object.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->data(), b->data());
    EXPECT_EQ(SoundCache::decodeCount(), 1);
    // With both sounds gone, only the cache can still hold the samples when the file is loaded
    // again.
    a.reset();
    b.reset();
    Sound::fromFile(path);
    EXPECT_EQ(SoundCache::decodeCount(), 1) << "recently used files stay decoded";
    SoundCache::clear();
}

// Each round of a session plays its own music: what a parked scene's music leaves behind stays within
// about two loops, and the newest is the one kept.
TEST(SoundDecode, MusicNoOneUsesIsKeptOnlyWithinTheRetentionBound)
{
    SoundCache::clear();
    testing_support::TempDir dir;
    std::vector<std::string> loops;
    // Each loop decodes to 12 s * 44100 frames * 2 sides * 4 bytes, about 4.2 MB, so the five
    // together come to about 21 MB.
    for (int i = 0; i < 5; ++i) {
        loops.push_back((dir / ("MUSIC_" + std::to_string(i) + ".wav")).string());
        writeSine(loops.back(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 12.0, 220.0 + 40 * i);
    }
    for (const auto& path : loops)
        Sound::fromFile(path); // played for a scene, then let go when the scene is parked
    EXPECT_LE(SoundCache::retainedBytes(), SoundCache::RETAIN_BYTES);
    EXPECT_EQ(SoundCache::decodeCount(), 5);
    // The newest is asked for before the oldest, because decoding the oldest again adds data to
    // the cache and could change what it keeps.
    Sound::fromFile(loops.back());
    EXPECT_EQ(SoundCache::decodeCount(), 5) << "the newest loop stays decoded";
    Sound::fromFile(loops.front());
    EXPECT_EQ(SoundCache::decodeCount(), 6) << "the oldest was given back";
    SoundCache::clear();
}

TEST(SoundDecode, AMissingOrBrokenFileThrowsWithItsPath)
{
    testing_support::TempDir dir;
    const std::string missing = (dir / "missing.ogg").string();
    const std::string broken = (dir / "broken.ogg").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(broken) << "not a sound";
    for (const auto& path : {missing, broken}) {
        // A try block is used because the exception's path and message are checked too. Without
        // the ADD_FAILURE, a load that did not throw would pass unnoticed.
        try {
            Sound::fromFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const SoundLoadError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        }
    }
}

// An OGG cut off inside its headers fails to open; the sanitizer run checks that the failed open
// leaves nothing behind.
TEST(SoundDecode, AnOggCutOffInItsHeadersThrowsWithItsPath)
{
    testing_support::TempDir dir;
    const std::string whole = (dir / "whole.ogg").string();
    writeSine(whole, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 1.0, 441);
    std::ifstream in(whole, std::ios::binary);
    // Stream buffer iterators copy every byte, whitespace included. The extra parentheses keep the
    // line from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t size : {100u, 1000u, 2000u, 3000u}) {
        SCOPED_TRACE(size);
        // Guards the premise: a file no longer than the cut would be copied whole and decode
        // properly.
        ASSERT_GT(bytes.size(), size);
        const std::string path = (dir / ("cut" + std::to_string(size) + ".ogg")).string();
        std::ofstream(path, std::ios::binary) << bytes.substr(0, size);
        try {
            SoundData::decodeFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const SoundLoadError& e) {
            EXPECT_EQ(e.path(), path);
        }
    }
}

TEST_F(NullAudioTest, ADecodedFilePlaysAsWritten)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "tone.ogg").string();
    writeSine(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.2, 441);
    auto ch = Sound::fromFile(path)->play();
    ChannelEvents ev(*ch);
    run(300);
    EXPECT_EQ(ev.complete, 1);
    // The RMS of a sine is its peak divided by the square root of 2, here 0.5 / 1.414 = 0.354.
    EXPECT_NEAR(recorder().levels(0, 200).rmsLeft, 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_EQ(recorder().levels(201, 300).peakLeft, 0.0);
}

} // namespace

// Cut after its headers, an OGG decodes without an error up to the cut: it is refused, not played
// short or silent.
TEST(SoundDecode, AnOggCutShortAfterItsHeadersThrowsWithItsPath)
{
    testing_support::TempDir dir;
    const std::string whole = (dir / "whole.ogg").string();
    writeSine(whole, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 3.0, 441);
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole file must decode, so that the errors below can only come from the cut.
    EXPECT_NO_THROW(SoundData::decodeFile(whole));
    // The divisors keep a half and a third of the file. Three seconds of sound make even the third
    // reach past the headers.
    for (std::size_t part : {2u, 3u}) {
        const std::string path = (dir / ("part" + std::to_string(part) + ".ogg")).string();
        std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / part);
        try {
            SoundData::decodeFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const SoundLoadError& e) {
            EXPECT_EQ(e.path(), path);
        }
    }
}
