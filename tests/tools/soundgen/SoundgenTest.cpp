/*
 * Tests the sound generator from note names up to encoded files: parsing and single voices first,
 * then rendered loops and effects, the messages for faulty descriptions, and the files on disk.
 * Rendered sound is interleaved stereo, so side c of frame f is at f * 2 + c, and the checks on
 * first and last frames rely on that. The tests of the shipped sounds share their renderings
 * through shipped().
 */
#include "soundgen/Notes.h"
#include "soundgen/SoundRenderer.h"
#include "soundgen/Voices.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

using namespace soundgen;
using nlohmann::json;

namespace {

const std::filesystem::path DESCRIPTIONS = std::filesystem::path(ZZ_SOURCE_DIR) / "assets" / "sounds";

// These ids are file stems: each names a description to render and an .ogg the build must have
// made. A new sound is covered only once it is added here or to MUSIC_IDS.
const char* const EFFECT_IDS[] = {
    "sfx_number_select", "sfx_arrow_select",      "sfx_pibbetkobble_toggle", "sfx_wheel_button_select",
    "sfx_wheel_turn",    "sfx_title_play_button", "sfx_title_parent_menu",   "default_button_sound_click"};
const char* const MUSIC_IDS[] = {"MUSIC_title", "MUSIC_hub"};

// Each shipped description rendered once for the whole run.
const RenderedSound& shipped(const std::string& id)
{
    // Callers keep references into this map; later insertions into a std::map leave them valid.
    static std::map<std::string, RenderedSound> cache;
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, renderSoundFile((DESCRIPTIONS / (id + ".json")).string())).first;
    return it->second;
}

float peakOf(const RenderedSound& s)
{
    float p = 0;
    for (float v : s.stereo)
        p = std::max(p, std::abs(v));
    return p;
}

// The largest jump between neighbouring frames, on either side.
float largestStep(const RenderedSound& s)
{
    // Starts at frame 1, as frame 0 has nothing before it; a sound of fewer than two frames gives
    // 0.
    float step = 0;
    for (std::int64_t f = 1; f < s.frames; ++f)
        for (int c = 0; c < 2; ++c)
            step = std::max(step, std::abs(s.stereo[f * 2 + c] - s.stereo[(f - 1) * 2 + c]));
    return step;
}

TEST(SoundgenNotes, NoteNamesGiveEqualTemperedFrequencies)
{
    // Pitches count in semitones from A4 at 440 Hz: C4 is nine below, and 440 * 2^(-9/12) is
    // 261.6256. The table takes in a sharp, a flat and the octaves 0 and 9.
    const std::pair<const char*, double> table[] = {{"A4", 440},       {"C4", 261.6256},  {"A5", 880},
                                                    {"F#3", 184.9972}, {"Bb2", 116.5409}, {"C0", 16.3516},
                                                    {"B9", 15804.27}};
    for (auto [name, hz] : table)
        EXPECT_NEAR(noteFrequency(name), hz, 0.01) << name;
    // A name is a capital letter from A to G, perhaps an accidental, and one octave digit, with
    // nothing after it. "C10" fails for its second digit and "A4 " for the trailing space.
    for (const char* bad : {"", "H4", "A", "A#", "Ax4", "C10", "C-1", "c4", "A4 "})
        EXPECT_THROW(noteFrequency(bad), std::invalid_argument) << bad;
}

TEST(SoundgenNotes, ParsingChecksEveryBarAndTheBarCount)
{
    // Four beats to a bar and two bars: the first adds up to 2 + 1 + 0.5 + 0.5 = 4, the second is
    // one step of 4. The rest "r" becomes a step without pitches, while "x" is kept as a pitch.
    auto steps = parseNotes("C4+E4+G4:2 r:1 G4:0.5 A4:0.5 | x:4", 4, 2);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].pitches, (std::vector<std::string>{"C4", "E4", "G4"}));
    EXPECT_EQ(steps[0].beats, 2);
    EXPECT_TRUE(steps[1].pitches.empty());
    EXPECT_EQ(steps[4].pitches, (std::vector<std::string>{"x"}));

    // All are parsed as two bars of four beats, and the messages count bars from 1. "C4:2 D4:1"
    // makes 3 beats and is reported as bar 1; an empty text counts as one bar with 0 beats.
    const std::pair<const char*, const char*> faults[] = {
        {"C4:2 D4:1 | E4:4", "bar 1 has 3 beats"},
        {"C4:4 | E4:4.5", "bar 2 has 4.5 beats"},
        {"C4:4", "has 1 bars, not 2"},
        {"C4:4 | E4", "not PITCHES:BEATS"},
        {"C4:4 | E4:0 C4:4", "bad length"},
        {"C4:4 | C4++E4:4", "empty pitch"},
        {"", "bar 1 has 0 beats"},
    };
    for (auto [text, message] : faults) {
        try {
            parseNotes(text, 4, 2);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const std::invalid_argument& e) {
            // Looks for the message as a part of the text, so the wording around it may change.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << text << " -> " << e.what();
        }
    }
}

TEST(SoundgenVoices, EveryVoiceRisesFromAndFallsToSilence)
{
    for (const char* voice : {"tone", "chime", "pluck", "bass", "pad", "click", "swoosh", "shaker"}) {
        Note n;
        n.voice = voice;
        n.lengthSec = 0.3;
        n.freq = 523.25;
        auto s = renderNote(n);
        // Ends the test if the note is too short, as front(), s[1] and s[s.size() - 2] below need
        // samples to be there.
        ASSERT_GT(s.size(), 100u) << voice;
        EXPECT_EQ(s.front(), 0.0f) << voice;
        EXPECT_EQ(s.back(), 0.0f) << voice;
        // The neighbours of the two silent ends must be small too: a zero followed by a jump would
        // still be heard as a click.
        EXPECT_LT(std::abs(s[1]), 0.01f) << voice;
        EXPECT_LT(std::abs(s[s.size() - 2]), 0.01f) << voice;
        float peak = 0;
        for (float v : s) {
            // Checked apart from the peak, because std::max keeps the old peak when compared with
            // a NaN and would hide it.
            ASSERT_TRUE(std::isfinite(v)) << voice;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.1f) << voice;
        EXPECT_LE(peak, 1.5f) << voice;
    }
}

TEST(SoundgenMusic, ALoopIsWholeBeatsAndJoinsWithoutASeam)
{
    // A pad held over the end: its tail wraps to the start.
    json d = {{"kind", "music"},  {"tempo", 100},
              {"beatsPerBar", 3}, {"bars", 2},
              {"gain", 0.5},      {"tracks", {{{"voice", "pad"}, {"gate", 1}, {"notes", "r:1 C4:2 | r:2 E4+G4:1"}}}}};
    auto s = renderSound(d);
    // At 100 beats a minute a beat lasts 0.6 s, which is 26460 frames at 44100 a second; two bars
    // of three beats make the 6 beats.
    EXPECT_EQ(s.beatFrames, 26460);
    EXPECT_EQ(s.beats, 6);
    EXPECT_EQ(s.frames, 6 * 26460);
    EXPECT_NEAR(peakOf(s), 0.5, 1e-6);
    // Index 200 is the left side of frame 100. The notes open with a one-beat rest, so sound here
    // can only come from the tail wrapped round from the end.
    EXPECT_GT(std::abs(s.stereo[200]), 1e-4) << "the held chord's release sounds at the start";
    // Across the seam the signal moves no more than it does anywhere inside the loop.
    const float seam = std::max(std::abs(s.stereo[0] - s.stereo[(s.frames - 1) * 2]),
                                std::abs(s.stereo[1] - s.stereo[(s.frames - 1) * 2 + 1]));
    EXPECT_LE(seam, largestStep(s));
}

TEST(SoundgenMusic, TheShippedLoopsAreWholeBarsAndStartAndEndNearSilence)
{
    for (const char* id : MUSIC_IDS) {
        SCOPED_TRACE(id);
        const auto& s = shipped(id);
        // A loop whose length is not a whole number of beats would drift from its tempo with each
        // repeat.
        EXPECT_EQ(s.frames, s.beatFrames * s.beats);
        EXPECT_EQ(s.beats % 4, 0);
        EXPECT_GE(s.frames, 8 * SAMPLE_RATE) << "a few bars, not a jingle";
        EXPECT_NEAR(peakOf(s), 0.7, 1e-6);
        for (int c = 0; c < 2; ++c) {
            EXPECT_LT(std::abs(s.stereo[c]), 1e-3);
            EXPECT_LT(std::abs(s.stereo[(s.frames - 1) * 2 + c]), 1e-3);
        }
    }
}

TEST(SoundgenEffects, EveryEffectIsShortSoftAndClickFree)
{
    for (const char* id : EFFECT_IDS) {
        SCOPED_TRACE(id);
        const auto& s = shipped(id);
        // An effect has no beat, which shows as 0 here; the music tests expect a real beat length.
        EXPECT_EQ(s.beatFrames, 0);
        // The bounds are 20 ms and 2 s, whatever the sample rate.
        EXPECT_GE(s.frames, SAMPLE_RATE / 50);
        EXPECT_LE(s.frames, 2 * SAMPLE_RATE);
        EXPECT_GT(peakOf(s), 0.3f);
        EXPECT_LE(peakOf(s), 0.7f);
        for (int c = 0; c < 2; ++c) {
            // Exactly zero at both ends, where the music loops are only held below 0.001.
            EXPECT_EQ(s.stereo[c], 0.0f);
            EXPECT_EQ(s.stereo[(s.frames - 1) * 2 + c], 0.0f);
        }
    }
}

TEST(SoundgenDescriptions, FaultsNameTheirPlace)
{
    // In these nested braces a list of pairs that start with a string becomes a JSON object, and
    // the braces around it make the array of events or tracks. Places are counted from 1, so the
    // bad note in the second event is reported as event 2.
    const std::pair<json, const char*> faults[] = {
        {{{"kind", "jingle"}}, "\"kind\""},
        {{{"kind", "effect"}, {"events", json::array()}}, "\"events\""},
        {{{"kind", "effect"}, {"events", {{{"voice", "kazoo"}}}}}, "event 1: unknown voice \"kazoo\""},
        {{{"kind", "effect"}, {"events", {{{"voice", "tone"}}, {{"voice", "tone"}, {"note", "Q9"}}}}},
         "event 2: not a note"},
        {{{"kind", "effect"}, {"gain", 2}, {"events", {{{"voice", "tone"}}}}}, "\"gain\""},
        {{{"kind", "music"}, {"bars", 1}, {"tracks", {{{"voice", "bass"}, {"notes", "C2:3"}}}}},
         "track 1: bar 1 has 3 beats"},
    };
    for (const auto& [d, message] : faults) {
        try {
            renderSound(d);
            ADD_FAILURE() << "accepted " << d.dump();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(SoundgenOutput, TheBuildWroteEverySoundAsVorbisWithItsExactLength)
{
    const std::filesystem::path built = std::filesystem::path(ZZ_ASSETS_DIR) / "sounds";
    std::vector<std::string> ids(std::begin(EFFECT_IDS), std::end(EFFECT_IDS));
    ids.insert(ids.end(), std::begin(MUSIC_IDS), std::end(MUSIC_IDS));
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        // The length comes from rendering the description now, so a built file left over from a
        // description of another length fails.
        const auto& expected = shipped(id);
        SF_INFO info{};
        SNDFILE* f = sf_open((built / (id + ".ogg")).string().c_str(), SFM_READ, &info);
        // Given no file, sf_strerror tells why the last open failed.
        ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
        // info was filled by the open, so the file can be closed before the checks.
        sf_close(f);
        EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS);
        EXPECT_EQ(info.samplerate, SAMPLE_RATE);
        EXPECT_EQ(info.channels, 2);
        EXPECT_EQ(info.frames, expected.frames) << "a loop must keep its exact length through encoding";
    }
}

TEST(SoundgenOutput, WavAndOggRoundTrip)
{
    testing_support::TempDir dir;
    json d = {{"kind", "effect"}, {"events", {{{"voice", "chime"}, {"note", "C6"}, {"length", 0.3}}}}};
    auto s = renderSound(d);
    // The temporary directory starts empty, so the second name also needs writeSound to create
    // "nested".
    for (const char* name : {"a.wav", "nested/b.ogg"}) {
        const auto path = (dir / name).string();
        writeSound(s, path);
        SF_INFO info{};
        SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(f, nullptr) << name;
        std::vector<float> back(static_cast<std::size_t>(info.frames) * 2);
        sf_readf_float(f, back.data(), info.frames);
        sf_close(f);
        // Must hold before the loop below, which uses the indices of back on s.stereo.
        ASSERT_EQ(info.frames, s.frames) << name;
        double err = 0;
        for (std::size_t i = 0; i < back.size(); ++i)
            err = std::max(err, static_cast<double>(std::abs(back[i] - s.stereo[i])));
        // The tolerance is for Vorbis, which is lossy and does not give the same samples back.
        EXPECT_LT(err, 0.05) << name;
    }
    // An extension that writeSound does not know is refused with an exception.
    EXPECT_THROW(writeSound(s, (dir / "c.mp3").string()), std::invalid_argument);
}

} // namespace
