/*
 * Tests the making of spoken lines in stages: reading the line table, shaping raw speech to a
 * common length and level, and rebuilding just the lines that changed. The last tests then go over
 * the finished sounds and the library file that the build put into the assets folder, and need
 * that build to have run. The shipped table ties these together, as its IDs give the sound files
 * their names and the library its entries. Loudness is measured twice, once with the shaper's own
 * meter and once with a separate one, so a mistake in the shaper's meter cannot hide itself.
 */
#include "TempDir.h"
#include "voxgen/HostVoice.h"
#include "voxgen/LineTable.h"
#include "voxgen/VoiceShaper.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace voxgen;

namespace {

namespace fs = std::filesystem;

fs::path builtAssets()
{
    const char* env = std::getenv("ZZ_ASSETS_DIR");
    return fs::path(env && *env ? env : ZZ_ASSETS_DIR);
}

std::vector<Line> shippedTable()
{
    // Comes from the source tree, while the sounds it is compared with come from the built assets.
    return readLineTable(std::string(ZZ_SOURCE_DIR) + "/assets/vox/lines.tsv");
}

struct Decoded {
    std::vector<float> left;
    int rate = 0;
    int channels = 0;
    int format = 0;
};

// A file that cannot be opened gives a result with rate 0, which callers must check before they
// divide by the rate. Of the interleaved channels just the first is kept.
Decoded decode(const fs::path& path)
{
    Decoded d;
    // libsndfile wants the format field to be zero when it opens a file for reading, hence the
    // braces.
    SF_INFO info{};
    SNDFILE* f = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!f)
        return d;
    std::vector<float> all(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    d.rate = info.samplerate;
    d.channels = info.channels;
    d.format = info.format;
    for (std::size_t i = 0; i < static_cast<std::size_t>(info.frames); ++i)
        d.left.push_back(all[i * static_cast<std::size_t>(info.channels)]);
    return d;
}

// An independent measure of speech level: the RMS of the 20 ms frames no more than 30 dB under
// the loudest frame.
double activeRmsDb(const std::vector<float>& x, int rate)
{
    // At 16000 Hz a frame is 320 samples. A remainder shorter than a frame is dropped, so the
    // sound must last at least 20 ms, or there would be no loudest frame to take.
    const auto frame = static_cast<std::size_t>(rate / 50);
    std::vector<double> powers;
    for (std::size_t at = 0; at + frame <= x.size(); at += frame) {
        double s = 0;
        for (std::size_t i = at; i < at + frame; ++i)
            s += static_cast<double>(x[i]) * x[i];
        powers.push_back(s / static_cast<double>(frame));
    }
    const double loudest = *std::max_element(powers.begin(), powers.end());
    double sum = 0;
    int n = 0;
    for (double p : powers)
        if (p >= loudest * 1e-3) {
            // The values are powers, so 30 dB below the loudest is a factor of 1e-3. Leaving out
            // the quieter frames keeps pauses between words from pulling the level down.
            sum += p;
            ++n;
        }
    // The factor is 10, not 20, because the mean is of squares and no root was taken.
    return 10 * std::log10(sum / n);
}

std::vector<float> sine(double hz, double seconds, int rate, double level)
{
    std::vector<float> out(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(level * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    return out;
}

TEST(LineTable, ReadsRowsAndReportsFaultsWithTheirLine)
{
    auto lines = parseLineTable("# comment\n\nvox_a\tHello!\nvox_b\tSeven.\t7\r\n", "t.tsv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].id, "vox_a");
    EXPECT_EQ(lines[0].text, "Hello!");
    EXPECT_EQ(lines[0].subtitle, "");
    EXPECT_EQ(lines[1].subtitle, "7");
    EXPECT_EQ(lines[1].sourceLine, 4);

    // In order: no text column, a repeated ID reported on its second line, a space in an ID, a
    // text of nothing but a space, and one column too many.
    const std::pair<const char*, const char*> faults[] = {
        {"vox_a\n", "t.tsv:1: expected"},
        {"vox_a\tHi\nvox_a\tHo\n", "t.tsv:2: \"vox_a\" is in the table twice"},
        {"vox a\tHi\n", "t.tsv:1: the id \"vox a\""},
        {"vox_a\t \n", "t.tsv:1: \"vox_a\" has no words"},
        {"vox_a\tHi\tsub\textra\n", "t.tsv:1: expected"},
    };
    for (const auto& [text, message] : faults) {
        try {
            parseLineTable(text, "t.tsv");
            ADD_FAILURE() << "accepted " << text;
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(LineTable, TheShippedTableHasTheNumberWordsOfBothSets)
{
    auto lines = shippedTable();
    auto has = [&](const std::string& id) {
        return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.id == id; });
    };
    for (int k = 0; k <= 20; ++k) {
        // The first set starts at 22 for zero and so runs to 42 for twenty. The second uses the
        // number itself.
        EXPECT_TRUE(has("vox_zimzam_6_1_" + std::to_string(22 + k))) << k;
        EXPECT_TRUE(has("vox_zimzam_12_1_" + std::to_string(k))) << k;
    }
}

TEST(VoiceShaper, TrimsSilenceToShortEdgesAndBringsLevelsTogether)
{
    const int rate = 16000;
    auto quiet = std::vector<float>(rate / 2, 0.0f); // 0.5 s of silence
    auto tone = sine(440, 0.6, rate, 0.05);
    quiet.insert(quiet.end(), tone.begin(), tone.end());
    quiet.insert(quiet.end(), rate / 2, 0.0f);
    auto loudTone = sine(300, 0.6, rate, 0.8);

    // The first input lasts 1.6 s, of which 0.6 s is tone, and its tone is 16 times weaker than
    // the second, about 24 dB. Both must come out at the target level, and the first must lose its
    // silence except for the short lead-in and tail.
    auto a = VoiceShaper::shape(quiet, rate);
    auto b = VoiceShaper::shape(loudTone, rate);
    const double seconds = static_cast<double>(a.size()) / VoiceShaper::OUTPUT_RATE;
    EXPECT_NEAR(seconds, 0.6 + VoiceShaper::LEAD_IN_SECONDS + VoiceShaper::TAIL_SECONDS, 0.03);
    EXPECT_NEAR(VoiceShaper::loudnessDb(a, VoiceShaper::OUTPUT_RATE), VoiceShaper::TARGET_LOUDNESS_DB, 0.5);
    EXPECT_NEAR(VoiceShaper::loudnessDb(b, VoiceShaper::OUTPUT_RATE), VoiceShaper::TARGET_LOUDNESS_DB, 0.5);
    EXPECT_LE(VoiceShaper::peak(a), VoiceShaper::PEAK_CEILING);
    // All-zero input gives an empty result, as there is no level that a gain could bring up to the
    // target.
    EXPECT_TRUE(VoiceShaper::shape(std::vector<float>(rate, 0.0f), rate).empty()) << "silence stays silence";
}

TEST(VoiceShaper, ResamplingKeepsATonesPitchAndLevel)
{
    auto in = sine(1000, 0.5, 16000, 0.5);
    auto out = VoiceShaper::resample(in, 16000, 44100);
    ASSERT_NEAR(static_cast<double>(out.size()), 0.5 * 44100, 2);
    int crossings = 0;
    // The first and last 1000 samples are left out, because the tone starts and stops abruptly
    // there and that can disturb the filtering.
    for (std::size_t i = 1000; i + 1 < out.size() - 1000; ++i)
        if ((out[i] < 0) != (out[i + 1] < 0))
            ++crossings;
    const double seconds = static_cast<double>(out.size() - 2001) / 44100;
    // A sine changes sign twice per cycle, hence the division by 2. The loop compares size - 2001
    // pairs, about 0.455 s, so roughly 909 crossings mean 1000 Hz.
    EXPECT_NEAR(crossings / seconds / 2, 1000, 5);
    EXPECT_NEAR(VoiceShaper::peak(std::vector<float>(out.begin() + 1000, out.end() - 1000)), 0.5, 0.01);
}

TEST(HostVoice, ALineIsSpokenAgainOnlyWhenItsWordsChange)
{
    testing_support::TempDir dir;
    const std::string sounds = (dir / "vox").string();
    VoiceSettings settings;
    std::vector<Line> lines = {{"vox_a", "Hello there.", "", 1}, {"vox_b", "Well done!", "", 2}};
    auto first = buildLines(lines, settings, sounds, 2);
    EXPECT_EQ(first.spoken, 2);
    // Taken before the second build, so that rewriting the file would show as a newer time even if
    // the content were the same.
    const auto writtenA = fs::last_write_time(dir / "vox/vox_a.ogg");

    lines[1].text = "Great job!";
    auto second = buildLines(lines, settings, sounds, 2);
    EXPECT_EQ(second.spoken, 1);
    EXPECT_EQ(second.kept, 1);
    EXPECT_EQ(fs::last_write_time(dir / "vox/vox_a.ogg"), writtenA) << "the unchanged line is left alone";

    // A line gone from the table must take both its sound and its .key file with it, or the folder
    // would fill up with sounds that no line asks for.
    lines.pop_back();
    auto third = buildLines(lines, settings, sounds, 2);
    EXPECT_EQ(third.removed, 1);
    EXPECT_FALSE(fs::exists(dir / "vox/vox_b.ogg"));
    EXPECT_FALSE(fs::exists(dir / "vox/vox_b.key"));

    settings.flite = "no-such-speaker";
    // The words change as well, so the line cannot be kept from the earlier build and the unknown
    // speaker has to be used.
    lines[0].text = "Changed.";
    EXPECT_THROW(buildLines(lines, settings, sounds, 1), std::runtime_error);
}

TEST(BuiltLines, EveryLineIsAVorbisSoundOfSpeechLengthUnclippedAndEquallyLoud)
{
    const auto lines = shippedTable();
    // The extremes start far outside any real level, so the first line replaces them all.
    double quietest = 1e9, loudest = -1e9, quietestActive = 1e9, loudestActive = -1e9;
    std::string quietestId, loudestId;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.id);
        auto d = decode(builtAssets() / "sounds/vox" / (line.id + ".ogg"));
        // Stops here for a missing sound, since the length below is divided by the rate.
        ASSERT_GT(d.rate, 0) << "not built";
        // libsndfile packs the container and the codec into one number, and the mask picks out the
        // codec.
        EXPECT_EQ(d.format & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS);
        const double seconds = static_cast<double>(d.left.size()) / d.rate;
        EXPECT_GE(seconds, 0.3);
        EXPECT_LE(seconds, 8.0);
        EXPECT_LT(VoiceShaper::peak(d.left), 0.99) << "clipped";
        const double level = VoiceShaper::loudnessDb(d.left, d.rate);
        const double active = activeRmsDb(d.left, d.rate);
        if (level < quietest) {
            quietest = level;
            quietestId = line.id;
        }
        if (level > loudest) {
            loudest = level;
            loudestId = line.id;
        }
        quietestActive = std::min(quietestActive, active);
        loudestActive = std::max(loudestActive, active);
    }
    // What counts is the spread between lines, not the level itself: no two may differ by more
    // than 3 dB on either meter.
    EXPECT_LE(loudest - quietest, 3.0) << quietestId << " " << quietest << " dB, " << loudestId << " " << loudest;
    EXPECT_LE(loudestActive - quietestActive, 3.0) << quietestActive << " to " << loudestActive << " dB";
}

TEST(BuiltLines, TheLibraryFileNamesEveryLineBySoundId)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((builtAssets() / "library/vox_lines.xml").string().c_str()));
    std::vector<std::string> names;
    for (auto s : doc.child("library").children("sound")) {
        names.push_back(s.attribute("name").value());
        EXPECT_EQ(std::string(s.attribute("src").value()), "sounds/vox/" + names.back() + ".ogg");
    }
    std::vector<std::string> ids;
    for (const auto& l : shippedTable())
        ids.push_back(l.id);
    // Comparing whole vectors also pins the order and the count, so a missing, extra, repeated or
    // moved entry fails.
    EXPECT_EQ(names, ids);
}

} // namespace
