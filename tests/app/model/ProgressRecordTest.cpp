/*
 * Checks how the progress record moves between its JSON file and the model of a Config. The load
 * tests put a record on disk, call start() and compare the model, the sound channels and the file
 * with what that record should give. The save tests break the store at a chosen step or place and
 * check that the old file stays intact while the app runs on in memory. Each start() stands for a
 * new run that reads the disk again, so a second start() shows what was really stored.
 */
#include "RecordFixture.h"

#include <vector>

#include <sys/resource.h>

using nlohmann::json;
using Sets = app::PlayerModel::NumberSets;
using hive::SoundManager;

namespace {

const json DEFAULT_SETS = json::parse("[[1,2,3,4,5],[6,7,8,9,10],[11,12,13,14,15],[16,17,18,19,20]]");
// A valid record in mid-game. It differs from the defaults and has an empty set, so a test can
// tell a loaded record from one that fell back.
const json PARTIAL_SETS = json::parse("[[3,5],[],[11],[16,17,18,19,20]]");

// Apart from the sets, the values are the ones that the model takes for absent keys. A record
// stripped of those keys must therefore load as equal to this one.
json fullRecord(json sets = PARTIAL_SETS)
{
    return {{"currentSet", std::move(sets)}, {"sfxMute", false},     {"musicMute", false},
            {"jigsawHintVisible", false},    {"numJigsawPieces", 6}, {"trackingPatch", json::object()}};
}

// Takes the record by value, so the shared base records stay as they are and calls can be nested
// to change several keys.
json with(json record, const std::string& key, json value)
{
    record[key] = std::move(value);
    return record;
}

json without(json record, const std::string& key)
{
    record.erase(key);
    return record;
}

// A channel that was not created counts as not muted. The null check comes first because muting is
// what creates a channel.
bool channelMuted(const char* channel)
{
    return SoundManager::channel(channel) && SoundManager::isMuted(channel);
}

} // namespace

using ProgressRecordLoad = RecordFixture;

// What a start makes of each kind of stored record: what the model holds afterwards, as a record,
// and whether the record was written again.
TEST_F(ProgressRecordLoad, EachStoredRecordLoadsFieldByField)
{
    struct Case {
        const char* name;
        std::optional<json> stored; // none: no file at all
        // What the model must hold after the start. When the record is rewritten, the file must
        // equal this too.
        json loads;
        bool rewritten;
    };
    const json defaults = fullRecord(DEFAULT_SETS);
    const json partial = fullRecord();
    const json patch3 = {{"6-10", {{"Addition", 3}}}};
    // Damage is dropped at the level where it occurs. Subtraction and One-to-One Correspondence go
    // as single counts, 1-5 goes whole because 7 is not a map, and 11-15 stays as an empty map
    // after losing its count given as text.
    const json badCounts = json::parse(R"({"6-10": {"Addition": 3, "Subtraction": 1.5,
        "One-to-One Correspondence": -1}, "1-5": 7, "11-15": {"Addition": "2"}})");
    const Case cases[] = {
        {"first start", std::nullopt, defaults, true},
        {"sets as stored", partial, partial, false},
        {"effects muted", with(partial, "sfxMute", true), with(partial, "sfxMute", true), false},
        {"music muted", with(partial, "musicMute", true), with(partial, "musicMute", true), false},
        {"hint shown", with(partial, "jigsawHintVisible", true), with(partial, "jigsawHintVisible", true), false},
        {"nine pieces", with(partial, "numJigsawPieces", 9), with(partial, "numJigsawPieces", 9), false},
        {"counts", with(partial, "trackingPatch", patch3), with(partial, "trackingPatch", patch3), false},
        {"whole numbers written as reals", with(fullRecord(json::parse("[[3.0],[],[],[]]")), "numJigsawPieces", 9.0),
         with(fullRecord(json::parse("[[3],[],[],[]]")), "numJigsawPieces", 9), false},
        // Absent keys take their defaults without a rewrite.
        {"pieces absent", without(partial, "numJigsawPieces"), partial, false},
        {"flags and counts absent", json{{"currentSet", PARTIAL_SETS}}, partial, false},
        // No sets: the record counts as new, and its other values are replaced too.
        {"sets absent", without(with(partial, "sfxMute", true), "currentSet"), defaults, true},
        {"sets null", with(partial, "currentSet", nullptr), defaults, true},
        // Damaged fields fall back one by one; the rest is kept.
        {"sets empty", with(with(fullRecord(json::array()), "numJigsawPieces", 9), "sfxMute", true),
         with(with(defaults, "numJigsawPieces", 9), "sfxMute", true), true},
        {"three sets", fullRecord(json::parse("[[1],[6],[11]]")), defaults, true},
        {"five sets", fullRecord(json::parse("[[1],[6],[11],[16],[]]")), defaults, true},
        {"number of another set", fullRecord(json::parse("[[1,7],[],[],[]]")), defaults, true},
        {"number out of every set", fullRecord(json::parse("[[0],[],[],[21]]")), defaults, true},
        {"fraction", fullRecord(json::parse("[[2.5],[],[],[]]")), defaults, true},
        {"number as text", fullRecord(json::parse(R"([["2"],[],[],[]])")), defaults, true},
        {"repeated number", fullRecord(json::parse("[[2,2],[],[],[]]")), defaults, true},
        {"set not a list", fullRecord(json::parse("[[1],{},[],[]]")), defaults, true},
        {"sets not a list", fullRecord(json("1,2,3")), defaults, true},
        {"seven pieces", with(partial, "numJigsawPieces", 7), partial, true},
        {"zero pieces", with(partial, "numJigsawPieces", 0), partial, true},
        {"pieces as text", with(partial, "numJigsawPieces", "9"), partial, true},
        {"flag as text", with(with(partial, "sfxMute", "true"), "musicMute", true), with(partial, "musicMute", true),
         true},
        {"flag as number", with(partial, "jigsawHintVisible", 1), partial, true},
        {"bad counts dropped", with(partial, "trackingPatch", badCounts),
         with(partial, "trackingPatch", json::parse(R"({"6-10": {"Addition": 3}, "11-15": {}})")), true},
        {"counts not a map", with(partial, "trackingPatch", json::array({1, 2})), partial, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Mutes outlive a Config in the static sound manager, so one left by the case before would
        // pass for a loaded one.
        SoundManager::reset();
        std::filesystem::remove(recordPath());
        if (c.stored)
            writeRecordFile(*c.stored);
        // Holds no value for the first start, where there is no file.
        const auto before = recordFileText();
        int writes = 0;
        {
            // start() also ends the run of the case before, so a count of 0 shows that neither
            // that teardown nor the load wrote the record. The block ends the counting before the
            // checks.
            WriteCounter counter;
            start();
            writes = counter.writes();
        }

        const bool sfx = c.loads["sfxMute"], music = c.loads["musicMute"];
        EXPECT_EQ(json(model().currentDirectedPlaySet()), c.loads["currentSet"]);
        EXPECT_EQ(model().getSFXMute(), sfx);
        EXPECT_EQ(model().getMusicMute(), music);
        EXPECT_EQ(model().getJigsawHintVisible(), c.loads["jigsawHintVisible"]);
        EXPECT_EQ(model().numJigsawPieces(), c.loads["numJigsawPieces"]);
        EXPECT_EQ(json(model().trackingPatch), c.loads["trackingPatch"]);
        // A stored mute is in force at once; the voice channel is never muted.
        EXPECT_EQ(channelMuted(SoundManager::CHANNEL_SFX), sfx);
        EXPECT_EQ(channelMuted(SoundManager::CHANNEL_MUSIC), music);
        EXPECT_FALSE(channelMuted(SoundManager::CHANNEL_VOX));

        if (c.rewritten) {
            // Only a lower bound: a start may write the record more than once, as long as the file
            // ends up right.
            EXPECT_GE(writes, 1);
            EXPECT_EQ(recordFile(), c.loads);
        } else {
            EXPECT_EQ(writes, 0);
            // Compares the raw text, not the parsed JSON, so a rewrite with equal values in
            // another form would show as well. The 3.0 of the reals case must still be 3.0 in the
            // file.
            EXPECT_EQ(recordFileText(), before);
        }
    }
}

TEST_F(ProgressRecordLoad, ADamagedFieldIsReported)
{
    // 7 is a whole number but no valid piece count. The fallback to 6 must leave a trace that
    // names the field.
    writeRecordFile(with(fullRecord(), "numJigsawPieces", 7));
    start();
    EXPECT_TRUE(traces.contains("numJigsawPieces is damaged"));
}

TEST_F(ProgressRecordLoad, KeysOfNoOneElseSurviveASave)
{
    // A save has to keep keys that the model does not know, so it cannot build the file from the
    // model's fields alone.
    writeRecordFile(with(fullRecord(), "somethingElse", "kept"));
    start().saveProgress();
    EXPECT_EQ(recordFile()["somethingElse"], "kept");
}

TEST_F(ProgressRecordLoad, AnUnparsableFileIsRebuilt)
{
    // JSON cut off in the middle. Nothing of it is used, not even the set that is complete, and
    // the defaults replace the file.
    writeRecordFile(std::string("{\"currentSet\": [[1,2,3],"));
    start();
    EXPECT_EQ(json(model().currentDirectedPlaySet()), DEFAULT_SETS);
    EXPECT_EQ(recordFile(), fullRecord(DEFAULT_SETS));
}

TEST_F(ProgressRecordLoad, WhatIsSavedIsWhatTheNextRunReads)
{
    start();
    model().setCurrentDirectedPlaySet({{2, 4}, {6}, {}, {16, 20}});
    model().setSFXMute(true);
    model().setJigsawHintVisible(true);
    model().setNumJigsawPieces(9);
    // Counting a game play attempts a write of its own, as the failed-save test below shows by its
    // count. No saveProgress() is called between these changes and the next start.
    config->trackingPatchIncrementGamePlay("1-5", "One-to-One Correspondence");

    start();
    EXPECT_EQ(model().currentDirectedPlaySet(), (Sets{{2, 4}, {6}, {}, {16, 20}}));
    EXPECT_TRUE(model().getSFXMute());
    EXPECT_FALSE(model().getMusicMute());
    EXPECT_TRUE(model().getJigsawHintVisible());
    EXPECT_EQ(model().numJigsawPieces(), 9u);
    EXPECT_EQ(config->trackingPatchGetGamePlays("1-5", "One-to-One Correspondence"), 1);
    // The current numbers are not persisted: every run starts with a fresh draw.
    EXPECT_EQ(model().currentDirectedPlayNumber(), 0u);
    EXPECT_EQ(model().currentMode(), 1u);
    EXPECT_EQ(model().contentType(), 1u);
}

using ProgressRecordSave = RecordFixture;

TEST_F(ProgressRecordSave, AFailedSaveKeepsTheOldFileAndTheModel)
{
    using Step = platform::AtomicWriteStep;
    for (Step step : {Step::CreateTemp, Step::Write, Step::SyncFile, Step::Close, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // The end of each pass saves new values, so every step needs the original record back.
        writeRecordFile(fullRecord());
        start();
        const auto before = recordFileText();
        model().setNumJigsawPieces(9);
        model().setJigsawHintVisible(true);
        {
            // The fault lasts for this block only, so the save at the end of the pass goes
            // through.
            WriteCounter failing(step);
            EXPECT_NO_THROW(config->saveProgress());
            EXPECT_NO_THROW(config->trackingPatchIncrementGamePlay("6-10", "Addition"));
            // One attempt for saveProgress() and one for the increment. The counter goes up before
            // the hook decides on failure, so this holds even when CreateTemp is the failing step.
            EXPECT_EQ(failing.writes(), 2);
        }
        // The steps work on a temporary file until the rename, so a failure at any of them leaves
        // the old record byte for byte, while the model keeps the new values.
        EXPECT_EQ(recordFileText(), before);
        EXPECT_EQ(model().numJigsawPieces(), 9u);
        EXPECT_EQ(config->trackingPatchGetGamePlays("6-10", "Addition"), 1);
        std::vector<std::string> leftovers;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path() != recordPath())
                leftovers.push_back(entry.path().filename().string());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(leftovers.empty()) << leftovers.front();

        // Nothing retries on its own; the next save writes everything.
        config->saveProgress();
        // Changes made before and during the failure are both in this save: the nine pieces and
        // the one counted game play.
        EXPECT_EQ(recordFile()["numJigsawPieces"], 9);
        EXPECT_EQ(recordFile()["trackingPatch"]["6-10"]["Addition"], 1);
    }
}

// A record the store cannot open or write leaves the app running on an in-memory record.
TEST_F(ProgressRecordSave, ARecordThatCannotBeOpenedIsKeptInMemory)
{
    struct Case {
        const char* name;
        std::function<void()> breakStore;
    };
    // A directory cannot be opened as the record's file, and no directory can be made below
    // plain_file, which is a regular file.
    const Case cases[] = {
        {"a directory in the record's place", [&] { std::filesystem::create_directory(recordPath()); }},
        {"a private directory that cannot be made",
         [&] {
             std::ofstream(dir / "plain_file") << "x";
             platform::PrivateDirectory::setOverride(dir / "plain_file" / "data");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakStore();
        // Start-up has to report the trouble itself, so traces of the case before must not count.
        traces.clear();
        ASSERT_NO_THROW(start());
        EXPECT_FALSE(traces.lines().empty());
        ASSERT_NE(config->sharedObject(), nullptr);
        EXPECT_EQ(json(model().currentDirectedPlaySet()), DEFAULT_SETS);
        model().setNumJigsawPieces(9);
        EXPECT_NO_THROW(config->saveProgress());
        EXPECT_EQ(model().numJigsawPieces(), 9u);
        config->trackingPatchIncrementGamePlay("16-20", "Subtraction");
        EXPECT_EQ(config->trackingPatchGetGamePlays("16-20", "Subtraction"), 1);
        // Repairs the store for the next case. remove_all() takes away the directory of the first
        // case and does not fail when there is nothing at the path, as after the second.
        platform::PrivateDirectory::setOverride(dir.path());
        std::filesystem::remove_all(recordPath());
    }
}

// The child's progress must survive a start on which its record could not be read: the app runs on
// the defaults in memory and its saves leave the file alone.
TEST_F(ProgressRecordSave, AGoodRecordThatCannotBeReadIsNotReplacedByTheDefaults)
{
    writeRecordFile(fullRecord());
    const auto before = recordFileText();
    // One run that reads the record and ends, before the start without files: the sanitizer's type
    // check opens a pipe the first time it meets a type and fails while no file can be opened, so
    // alone or first in a run this test would trip over it.
    start();
    ASSERT_EQ(json(model().currentDirectedPlaySet()), fullRecord()["currentSet"]);
    // Ends this run while files can still be opened, so that the start under the limit does
    // nothing but load.
    config->destroy();
    config.reset();
    traces.clear();
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // Copies the limits and lowers only the soft one, which a process may raise again up to its
    // hard limit.
    rlimit none = files;
    none.rlim_cur = 3; // stdin, stdout and stderr: no file can be opened
    ::setrlimit(RLIMIT_NOFILE, &none);
    start();
    ::setrlimit(RLIMIT_NOFILE, &files);

    EXPECT_EQ(json(model().currentDirectedPlaySet()), DEFAULT_SETS);
    EXPECT_TRUE(traces.contains("kept in memory only"));
    // Files can be opened again from here on. These saves could reach the disk, so it is the
    // refusal traced below that keeps the record from being overwritten with defaults.
    model().setNumJigsawPieces(9);
    config->saveProgress();
    config->trackingPatchIncrementGamePlay("16-20", "Subtraction");
    EXPECT_TRUE(traces.contains("not saving ZimzamjoyCookie_v2 over a file that could not be read"));
    EXPECT_EQ(recordFileText(), before);

    // A run that can read the file finds the progress as it was; nothing of the in-memory run has
    // leaked into it.
    start();
    EXPECT_EQ(recordFileText(), before);
    EXPECT_EQ(json(model().currentDirectedPlaySet()), fullRecord()["currentSet"]);
}
