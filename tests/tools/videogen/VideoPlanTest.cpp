/*
 * Plans videos from the shipped description file and checks their timing, picture size and spoken
 * cues, then mixes one plan's sound track from made-up line files. The plan is the link between
 * the two halves: the times it gives to objects, cues and the jingle are where the mix is probed
 * for sound. No picture is drawn or encoded here.
 */
#include "videogen/Encoder.h"
#include "videogen/VideoPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json description()
{
    // Read from the source tree, so an edit to the shipped description is tested without building
    // the assets.
    return nlohmann::json::parse(videogen::readFile(std::string(ZZ_SOURCE_DIR) + "/assets/videos/videos.json"));
}

TEST(VideoPlanTest, EveryNumberVideoCountsItsNumberOnceInEightToFifteenSeconds)
{
    const auto d = description();
    const auto names = videogen::numberVideoNames(d);
    ASSERT_EQ(names.size(), 60u);
    for (const auto& name : names) {
        const auto p = videogen::planVideo(d, name);
        EXPECT_GE(p.seconds, 8.0) << name;
        EXPECT_LE(p.seconds, 15.0) << name;
        // Must stop the test on a mismatch, because front() below needs at least one object.
        ASSERT_EQ(p.objectTimes.size(), static_cast<std::size_t>(p.number)) << name;
        EXPECT_TRUE(std::is_sorted(p.objectTimes.begin(), p.objectTimes.end())) << name;
        // Every line, the last cheer included, starts inside the video.
        for (const auto& cue : p.cues)
            EXPECT_LT(cue.at, p.seconds - 0.5) << name << " " << cue.soundID;
        EXPECT_GT(p.digitEnd, p.digitStart);
        EXPECT_LT(p.digitEnd, p.objectTimes.front());
        const bool wide = name.find("16x9") != std::string::npos;
        EXPECT_EQ(p.width, wide ? 1280 : 960) << name;
        EXPECT_EQ(p.height, 720) << name;
    }
    const auto seven = videogen::planVideo(d, "number_7_0_16x9");
    // In this set the word for k has the ID 22 + k, so "one" is 23 and "seven" is 29. Cue 0 comes
    // before the count, which puts the word for k at cue k. The cue after the count names the
    // number again from the second set, whose IDs end in the number itself.
    EXPECT_EQ(seven.cues[1].soundID, "vox_zimzam_6_1_23") << "one";
    EXPECT_EQ(seven.cues[7].soundID, "vox_zimzam_6_1_29") << "seven";
    EXPECT_EQ(seven.cues[8].soundID, "vox_zimzam_12_1_7");
}

TEST(VideoPlanTest, TheCutScenesFillTheScreenAndUnknownNamesAreRefused)
{
    const auto d = description();
    const auto intro = videogen::planVideo(d, "intro");
    EXPECT_EQ(intro.width, 1920);
    EXPECT_EQ(intro.height, 1080);
    EXPECT_DOUBLE_EQ(intro.seconds, 20);
    EXPECT_DOUBLE_EQ(videogen::planVideo(d, "directed_play_intro").seconds, 10);
    // The names fail in different places: the number, the index after it, the picture shape, and
    // the name as a whole.
    for (const char* bad : {"number_21_0_16x9", "number_7_3_16x9", "number_7_0_1x1", "outro"})
        EXPECT_THROW(videogen::planVideo(d, bad), std::invalid_argument) << bad;
}

TEST(VideoPlanTest, TheSoundTrackHoldsTheLinesAtTheirTimesAndTheJingle)
{
    auto p = videogen::planVideo(description(), "number_2_0_16x9");
    // A silent line file stands in for every line but one, which is a full-scale click.
    const fs::path dir = fs::temp_directory_path() / ("videogen-test-" + std::to_string(::getpid()));
    // The process ID in the folder's name keeps test runs at the same time apart.
    fs::create_directories(dir);
    // Interleaved stereo: 4410 frames of two samples are 0.1 s at 44100 Hz. The click is a
    // constant 0.5, so its level in the mix can be read from any single sample.
    std::vector<float> silence(4410 * 2, 0.0f), click(4410 * 2, 0.5f);
    for (const auto& cue : p.cues)
        videogen::writeWav(cue.soundID == "vox_zimzam_6_1_24" ? click : silence, (dir / (cue.soundID + ".wav")).string());
    // The files keep their WAV content under the .ogg name, so the mixer has to tell the format
    // from the content. A sound ID used by two cues would make the second rename throw.
    for (const auto& cue : p.cues)
        fs::rename(dir / (cue.soundID + ".wav"), dir / (cue.soundID + ".ogg"));
    const auto mix = videogen::mixSoundTrack(p, dir.string());
    fs::remove_all(dir);
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(std::ceil(p.seconds * 44100)) * 2);
    // "two" comes with the second object.
    const auto at = static_cast<std::size_t>(std::llround(p.objectTimes[1] * 44100)) * 2;
    // 200 samples are 100 frames, about 2 ms. That far after the cue the click of 0.5 must come
    // out at nine tenths of its level, and as far before it there must be silence.
    EXPECT_NEAR(mix[at + 200], 0.45, 0.02);
    EXPECT_FLOAT_EQ(mix[at - 200], 0.0f);
    // The jingle sounds after the cheer.
    const auto j = static_cast<std::size_t>(std::llround((p.jingleAt + 0.2) * 44100)) * 2;
    float peak = 0;
    // 44100 interleaved samples cover half a second, starting 0.2 s after the jingle does.
    for (std::size_t i = j; i < j + 44100; ++i)
        peak = std::max(peak, std::abs(mix[i]));
    EXPECT_GT(peak, 0.05f);
}

} // namespace
