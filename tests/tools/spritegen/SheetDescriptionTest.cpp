/*
 * Feeds JSON text to the sheet description parser and checks the fields it fills, the defaults it
 * puts in and the message it gives for each kind of bad input. Most of the checks work on strings
 * in memory. The last test goes through a real file, because the sheet's base name then comes from
 * the file name instead of an argument. Errors are expected as std::runtime_error whose text
 * starts with the source name passed in, so that a message leads back to its description.
 */
#include "spritegen/SheetDescription.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace spritegen;

TEST(SheetDescription, ParsesLabelsWithDefaults)
{
    // Between them the labels leave out each optional field at least once. The second has neither
    // "drawings" nor "hold" and must get 1 for both, and the first has no "item" and must get
    // false. The spacing is given as 0, which has to survive as a real value.
    SheetDescription s = parseSheetDescription(R"({
        "creature": "penguin2", "frameWidth": 160, "frameHeight": 150, "columns": 6, "spacing": 0,
        "labels": [
            {"name": "idle", "motion": "bob", "drawings": 8, "hold": 4},
            {"name": "highlightIdleItem", "motion": "still", "item": true, "highlight": true},
            {"name": "draggable", "motion": "item"}
        ]})",
                                               "penguin2_directed_play_retina", "test.json");

    EXPECT_EQ(s.baseName, "penguin2_directed_play_retina");
    EXPECT_EQ(s.creature, "penguin2");
    EXPECT_EQ(s.frameWidth, 160);
    EXPECT_EQ(s.frameHeight, 150);
    EXPECT_EQ(s.columns, 6);
    EXPECT_EQ(s.spacing, 0);
    ASSERT_EQ(s.labels.size(), 3u);
    EXPECT_EQ(s.labels[0].motion, Motion::Bob);
    EXPECT_EQ(s.labels[0].drawings, 8);
    EXPECT_EQ(s.labels[0].hold, 4);
    EXPECT_FALSE(s.labels[0].item);
    EXPECT_TRUE(s.labels[1].item);
    EXPECT_TRUE(s.labels[1].highlight);
    EXPECT_EQ(s.labels[1].drawings, 1);
    EXPECT_EQ(s.labels[1].hold, 1);
    EXPECT_EQ(s.labels[2].motion, Motion::Item);
}

TEST(SheetDescription, RejectsWhatWouldBreakTheFrameList)
{
    // Deliberately left open: each case that uses it adds its labels and the closing brace.
    const std::string head = R"({"creature": "chicken", "frameWidth": 160, "frameHeight": 160, )";
    struct Case {
        std::string json;
        std::string message;
    };
    // The cases also pin the order of the checks. The ones with a width of 4000 or 16.5 have an
    // empty label list as well, yet the message must be about the width, so sizes are checked
    // before labels. A "still" label may have one drawing only, which is why its allowed range
    // reads 1 to 1.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "must be a JSON object"},
        {R"({"frameWidth": 160, "frameHeight": 160, "labels": [{"name": "a", "motion": "bob"}]})", "\"creature\""},
        {R"({"creature": "chicken", "frameWidth": 160, "labels": [{"name": "a", "motion": "bob"}]})",
         "\"frameHeight\""},
        {R"({"creature": "chicken", "frameWidth": 4000, "frameHeight": 160, "labels": []})",
         "\"frameWidth\" must be between"},
        {R"({"creature": "chicken", "frameWidth": 16.5, "frameHeight": 160, "labels": []})", "whole number"},
        {head + R"("labels": []})", "non-empty \"labels\""},
        {head + R"("labels": [{"motion": "bob"}]})", "label 1: needs a non-empty \"name\""},
        {head + R"("labels": [{"name": "idle_item", "motion": "bob"}]})", "must not contain \"_\""},
        {head + R"("labels": [{"name": "idle", "motion": "dance"}]})", "unknown motion \"dance\""},
        {head + R"("labels": [{"name": "idle", "motion": "bob", "drawings": 0}]})", "\"drawings\" must be between"},
        {head + R"("labels": [{"name": "drag", "motion": "still", "drawings": 3}]})",
         "\"drawings\" must be between 1 and 1"},
        {head + R"("labels": [{"name": "idle", "motion": "bob", "hold": -1}]})", "\"hold\" must be between"},
        {head + R"("labels": [{"name": "idle", "motion": "bob", "item": 1}]})", "\"item\" must be true or false"},
        {head + R"("labels": [{"name": "idle", "motion": "bob"}, {"name": "idle", "motion": "hop"}]})", "listed twice"},
    };
    for (const Case& c : cases) {
        try {
            parseSheetDescription(c.json, "x", "sheets/x.sheet.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this is a
            // "starts with" test.
            EXPECT_EQ(what.rfind("sheets/x.sheet.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(SheetDescription, LoadTakesTheBaseNameFromTheFileName)
{
    testing_support::TempDir dir;
    auto path = dir / "monster2_directed_play_retina.sheet.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // file is loaded.
    std::ofstream(path) << R"({"creature": "monster2", "frameWidth": 64, "frameHeight": 64,
        "labels": [{"name": "idle", "motion": "bob"}]})";

    // The whole ".sheet.json" ending has to go, not just the last extension.
    EXPECT_EQ(loadSheetDescription(path.string()).baseName, "monster2_directed_play_retina");
    EXPECT_THROW(loadSheetDescription((dir / "missing.sheet.json").string()), std::runtime_error);
}
