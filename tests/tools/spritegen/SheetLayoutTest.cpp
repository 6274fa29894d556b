/*
 * Checks how a sheet description becomes a grid of cells and a list of named frames, without
 * drawing anything. A cell holds one drawing, and a frame is one step of playback that points at a
 * cell, so several frames can share a cell. The tests follow that path: the order of drawings
 * within a label, the frames and cells of a whole sheet, the placing of cells in the grid, the
 * grouping of frame names back into runs, and the JSON written from the layout. Small builder
 * functions supply the descriptions, so each test names just the values it depends on.
 */
#include "spritegen/SheetLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace spritegen;

namespace {

// Item and highlight keep their defaults, as the layout tests do not vary them.
LabelSpec label(const std::string& name, int drawings, int hold, Motion motion = Motion::Bob)
{
    LabelSpec l;
    l.name = name;
    l.motion = motion;
    l.drawings = drawings;
    l.hold = hold;
    return l;
}

// Frames are square here, and a column count of 0 leaves the choice of columns to the layout.
SheetDescription sheet(std::vector<LabelSpec> labels, int columns = 0, int size = 100, int spacing = 2)
{
    SheetDescription s;
    s.baseName = "test_sheet";
    s.creature = "chicken";
    s.frameWidth = size;
    s.frameHeight = size;
    s.columns = columns;
    s.spacing = spacing;
    s.labels = std::move(labels);
    return s;
}

std::vector<std::string> names(const SheetLayout& layout)
{
    std::vector<std::string> out;
    for (const SheetFrame& f : layout.frames)
        out.push_back(f.filename);
    return out;
}

} // namespace

TEST(SheetLayout, DrawingSequenceHoldsEachDrawingAndClosesOnTheFirst)
{
    // The sequence is each drawing repeated hold times, then drawing 0 once more, so its length is
    // drawings * hold + 1. Two drawings held for 2 give 0, 0, 1, 1 and the closing 0. The
    // exception is a single drawing with hold 1, which stays one frame and gets no closing one.
    struct Case {
        int drawings, hold;
        std::vector<int> sequence;
    };
    const Case cases[] = {
        {1, 1, {0}},
        {1, 3, {0, 0, 0, 0}},
        {3, 1, {0, 1, 2, 0}},
        {2, 2, {0, 0, 1, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelDrawingSequence(label("a", c.drawings, c.hold)), c.sequence)
            << c.drawings << " drawings, hold " << c.hold;
}

TEST(SheetLayout, FramesShareTheirDrawingsCellAndNameRunsPerLabel)
{
    // "idle" plays cells 0, 0, 1, 1, 0 and "drag" the single cell 2. "hop" owns cells 3 to 5 and
    // closes on 3. That makes 5 + 1 + 4 = 10 frames from 6 cells: holding and closing add frames,
    // never cells.
    SheetLayout layout =
        layoutSheet(sheet({label("idle", 2, 2), label("drag", 1, 1, Motion::Still), label("hop", 3, 1)}));

    ASSERT_EQ(layout.cells.size(), 6u); // 2 + 1 + 3 drawings
    std::vector<std::string> expectedNames{"idle_1", "idle_2", "idle_3", "idle_4", "idle_5",
                                           "drag_1", "hop_1",  "hop_2",  "hop_3",  "hop_4"};
    EXPECT_EQ(names(layout), expectedNames);
    std::vector<int> cells;
    for (const SheetFrame& f : layout.frames)
        cells.push_back(f.cell);
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 1, 1, 0, 2, 3, 4, 5, 3}));
    // Cell 3 is the first one of "hop", the label at index 2. Drawing numbers start again from 0
    // in each label, while cell numbers run on through the sheet.
    EXPECT_EQ(layout.cells[3].label, 2);
    EXPECT_EQ(layout.cells[3].drawing, 0);
    EXPECT_EQ(layout.cells[5].drawing, 2);
}

TEST(SheetLayout, GridPacksRowByRowWithSpacing)
{
    struct Case {
        int drawings, columns;
        int expectedColumns, expectedRows;
    };
    // One label with hold 1 makes as many cells as drawings. Ten cells in 4 columns need a third,
    // partly filled row, and a request for 8 columns shrinks to 2 when there are just 2 cells.
    const Case cases[] = {
        {5, 0, 3, 2},                // near-square by default
        {9, 0, 3, 3}, {10, 4, 4, 3}, // given columns
        {2, 8, 2, 1},                // never wider than the cells need
        {1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SheetLayout layout = layoutSheet(sheet({label("a", c.drawings, 1)}, c.columns, 100, 2));
        EXPECT_EQ(layout.columns, c.expectedColumns) << c.drawings << "/" << c.columns;
        EXPECT_EQ(layout.rows, c.expectedRows) << c.drawings << "/" << c.columns;
        // One gap of 2 comes first, then each column adds a frame of 100 and the gap after it: 3
        // columns make 2 + 3 * 102 = 308. Rows work the same way.
        EXPECT_EQ(layout.width, 2 + c.expectedColumns * 102);
        EXPECT_EQ(layout.height, 2 + c.expectedRows * 102);
    }

    SheetLayout layout = layoutSheet(sheet({label("a", 5, 1)}, 0, 100, 2));
    // With 3 columns, cell 2 ends the first row at x = 2 + 2 * 102 = 206, and cell 3 starts the
    // second at y = 2 + 102 = 104.
    EXPECT_EQ(layout.cells[0].rect, (CellRect{2, 2, 100, 100}));
    EXPECT_EQ(layout.cells[2].rect, (CellRect{206, 2, 100, 100}));
    EXPECT_EQ(layout.cells[3].rect, (CellRect{2, 104, 100, 100}));
    for (const SheetCell& cell : layout.cells) {
        EXPECT_LE(cell.rect.x + cell.rect.w, layout.width);
        EXPECT_LE(cell.rect.y + cell.rect.h, layout.height);
    }
}

TEST(SheetLayout, RunsFollowTheAppsGroupingRule)
{
    struct Case {
        std::vector<std::string> filenames;
        std::vector<FrameRun> runs;
    };
    // The run's name is the text before the first underscore, or the whole filename if there is
    // none, so "_1" gives an empty name. In the first case A_3 comes after run B has opened, so B
    // grows to frames 3 to 4 and A stays at 1 to 2. An empty list gives no runs.
    const Case cases[] = {
        // A name already seen extends the run opened last, not its own.
        {{"A_1", "A_2", "B_1", "A_3"}, {{"A", 1, 2}, {"B", 3, 4}}},
        {{"idle", "idle", "over_1"}, {{"idle", 1, 2}, {"over", 3, 3}}},
        {{"a_b_c", "a_x"}, {{"a", 1, 2}}},
        {{"_1", "x_1"}, {{"", 1, 1}, {"x", 2, 2}}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deriveFrameRuns(c.filenames), c.runs);

    SheetLayout layout =
        layoutSheet(sheet({label("idle", 8, 4), label("drag", 1, 1, Motion::Still), label("over", 6, 2)}));
    // Each label takes drawings * hold + 1 frames: "idle" 8 * 4 + 1 = 33, "drag" 1, and "over" 6 *
    // 2 + 1 = 13, which ends at frame 47.
    EXPECT_EQ(deriveFrameRuns(names(layout)),
              (std::vector<FrameRun>{{"idle", 1, 33}, {"drag", 34, 34}, {"over", 35, 47}}));
}

TEST(SheetLayout, FrameListJsonHasTheFramesTheAppReads)
{
    // Three cells in 2 columns: both "idle" drawings fill the first row and "drag" wraps to the
    // second, at y = 1 + 64 + 1 = 66.
    SheetLayout layout = layoutSheet(sheet({label("idle", 2, 1), label("drag", 1, 1, Motion::Still)}, 2, 64, 1));
    auto root = nlohmann::json::parse(frameListJson(layout, "test_sheet.png"));

    ASSERT_TRUE(root["frames"].is_array());
    ASSERT_EQ(root["frames"].size(), layout.frames.size());
    for (std::size_t i = 0; i < layout.frames.size(); ++i) {
        const auto& entry = root["frames"][i];
        EXPECT_EQ(entry["filename"], layout.frames[i].filename);
        // The rectangle belongs to the cell, so it is looked up through the frame's cell index.
        // Frames that share a cell must be written with equal rectangles.
        const CellRect& r = layout.cells[layout.frames[i].cell].rect;
        for (const char* key : {"x", "y", "w", "h"})
            EXPECT_TRUE(entry["frame"][key].is_number_integer()) << key;
        EXPECT_EQ(entry["frame"]["x"], r.x);
        EXPECT_EQ(entry["frame"]["y"], r.y);
        EXPECT_EQ(entry["frame"]["w"], r.w);
        EXPECT_EQ(entry["frame"]["h"], r.h);
    }
    EXPECT_EQ(root["frames"][2]["frame"], root["frames"][0]["frame"]); // closing frame of "idle"
    EXPECT_EQ(root["frames"][3]["frame"]["y"], 66);                    // "drag" on the second row
    EXPECT_EQ(root["meta"]["image"], "test_sheet.png");
    EXPECT_EQ(root["meta"]["size"]["w"], layout.width);
    EXPECT_EQ(root["meta"]["size"]["h"], layout.height);
}
