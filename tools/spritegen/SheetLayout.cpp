/*
 * Decides where each drawing sits in the sheet image and which frame entries show it. layoutSheet
 * places one cell per drawing, then builds the frame entries, which refer to cells by index, so
 * held drawings share a cell. deriveFrameRuns works the other way, from frame names back to runs,
 * and frameListJson writes the finished layout as text. The functions keep no state between calls.
 */
#include "SheetLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace spritegen {

std::vector<int> labelDrawingSequence(const LabelSpec& label)
{
    std::vector<int> sequence;
    for (int d = 0; d < label.drawings; ++d)
        for (int h = 0; h < label.hold; ++h)
            sequence.push_back(d);
    // With 3 drawings and a hold of 2 the result is 0 0 1 1 2 2 0. One drawing with a hold of 3
    // also gets the closing entry, giving 0 0 0 0.
    if (sequence.size() > 1)
        sequence.push_back(0);
    return sequence;
}

SheetLayout layoutSheet(const SheetDescription& sheet)
{
    SheetLayout layout;
    for (std::size_t l = 0; l < sheet.labels.size(); ++l)
        for (int d = 0; d < sheet.labels[l].drawings; ++d)
            layout.cells.push_back(SheetCell{static_cast<int>(l), d, {}});

    int count = static_cast<int>(layout.cells.size());
    // Rounding the square root up gives 10 drawings 4 columns, and so 3 rows.
    layout.columns = sheet.columns > 0
                         ? sheet.columns
                         : std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    // Drops columns that would stay empty: 8 requested columns with 5 cells become 5. The inner
    // max keeps the divisor below at 1 or more when there are no cells.
    layout.columns = std::min(layout.columns, std::max(count, 1));
    layout.rows = (count + layout.columns - 1) / layout.columns;
    // One gap before the first column and one after each column: 4 columns of 160 with spacing 2
    // make 2 + 4 * 162 = 650 pixels.
    layout.width = sheet.spacing + layout.columns * (sheet.frameWidth + sheet.spacing);
    layout.height = sheet.spacing + layout.rows * (sheet.frameHeight + sheet.spacing);

    for (int i = 0; i < count; ++i) {
        int col = i % layout.columns;
        int row = i / layout.columns;
        layout.cells[i].rect =
            CellRect{sheet.spacing + col * (sheet.frameWidth + sheet.spacing),
                     sheet.spacing + row * (sheet.frameHeight + sheet.spacing), sheet.frameWidth, sheet.frameHeight};
    }

    // Turns a drawing number within a label into an index into cells. This works because the cells
    // were added in the same label order.
    int firstCell = 0;
    for (const LabelSpec& label : sheet.labels) {
        int number = 1;
        for (int drawing : labelDrawingSequence(label))
            layout.frames.push_back(SheetFrame{frameName(label.name, number++), firstCell + drawing});
        firstCell += label.drawings;
    }
    return layout;
}

std::string frameName(std::string_view label, int number)
{
    return std::string(label) + "_" + std::to_string(number);
}

std::vector<FrameRun> deriveFrameRuns(const std::vector<std::string>& filenames)
{
    std::vector<FrameRun> runs;
    std::set<std::string> seen;
    int frame = 0;
    for (const std::string& filename : filenames) {
        ++frame;
        std::string name = filename.substr(0, filename.find('_'));
        // The first filename always opens a run, so back() has an element to extend. For the names
        // a, b, a the third extends the run of b.
        if (seen.insert(name).second)
            runs.push_back(FrameRun{name, frame, frame});
        else
            runs.back().endFrame = frame;
    }
    return runs;
}

std::string frameListJson(const SheetLayout& layout, const std::string& imageName)
{
    // The ordered type keeps members in the order they are added; the plain json type would sort
    // them by key.
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const SheetFrame& frame : layout.frames) {
        const CellRect& r = layout.cells.at(frame.cell).rect;
        nlohmann::ordered_json entry;
        entry["filename"] = frame.filename;
        entry["frame"] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
        frames.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["frames"] = std::move(frames);
    root["meta"] = {{"image", imageName}, {"size", {{"w", layout.width}, {"h", layout.height}}}, {"scale", "1"}};
    return root.dump(1, '\t') + "\n";
}

} // namespace spritegen
