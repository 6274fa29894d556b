#pragma once

#include "SheetDescription.h"

#include <string>
#include <string_view>
#include <vector>

namespace spritegen {

struct CellRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const CellRect&) const = default;
};

// One drawn picture in the sheet image.
struct SheetCell {
    int label = 0;   // index into SheetDescription::labels
    int drawing = 0; // 0 .. drawings - 1
    CellRect rect;
};

// One entry of the frame list; several entries may show the same cell.
struct SheetFrame {
    std::string filename;
    int cell = 0;
};

// A run of frames as the app groups them: 1-based, both ends included.
struct FrameRun {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
    bool operator==(const FrameRun&) const = default;
};

struct SheetLayout {
    int columns = 0;
    int rows = 0;
    int width = 0;
    int height = 0;
    std::vector<SheetCell> cells;
    std::vector<SheetFrame> frames;
};

// The frame entries of a label, in order. A label of one drawing shown for one update is a single
// entry. Any longer label lists each drawing `hold` times and then closes with one more entry
// showing drawing 0 again: the app's clip never shows a label's last frame while it plays, so the
// closing entry is the one that is skipped, and a non-looping play that comes to rest on the
// label's first frame lands on the pose the loop started from.
std::vector<int> labelDrawingSequence(const LabelSpec& label);

// Packs every label's drawings into a grid, row by row in label order, and lists the frames.
SheetLayout layoutSheet(const SheetDescription& sheet);

// "idle", 3 -> "idle_3": the label name, "_", then the frame's number within its label from 1.
std::string frameName(std::string_view label, int number);

// The app's grouping: a frame's label is its name up to the first "_" (all of it when there is
// none); a name not seen before opens a run, any other extends the run opened last.
std::vector<FrameRun> deriveFrameRuns(const std::vector<std::string>& filenames);

// The frame list the app reads: {"frames": [{"filename", "frame": {x, y, w, h}}...], "meta": {...}}.
std::string frameListJson(const SheetLayout& layout, const std::string& imageName);

} // namespace spritegen
