#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spritegen {

// How a label's drawings move. Each motion is a loop over its drawings: drawing 0 is the rest
// pose, and the poses come back round to it, so the closing frame (see SheetLayout) joins up.
enum class Motion {
    Bob,     // resting: gentle bob and one blink
    Excited, // an item comes near: wide eyes, open mouth, a little hop
    Hop,     // given the item: a happy jump with it
    Cheer,   // taken away: two hops, a wiggle and sparkles
    Shake,   // pressed by mistake: a "not me" head shake
    Carried, // held by a finger: feet dangling
    Still,   // one rest pose, for labels the games only stop on
    Item,    // the creature's item on its own (what the child drags)
};

struct LabelSpec {
    std::string name;
    Motion motion = Motion::Still;
    int drawings = 1;       // distinct pictures, one grid cell each
    int hold = 1;           // frame updates each drawing stays on screen
    bool item = false;      // the creature holds its item
    bool highlight = false; // glow and sparkles: the "look here" state
};

// One sheet as written in assets/spritesheets/<base>.sheet.json (format in SpriteSheetGenerator.h).
struct SheetDescription {
    std::string baseName; // output files are <baseName>.png and <baseName>.json
    std::string creature;
    int frameWidth = 0;
    int frameHeight = 0;
    int columns = 0; // 0: a near-square grid
    int spacing = 2;
    std::vector<LabelSpec> labels;
};

// Parses a description. Errors throw std::runtime_error whose text starts with sourceName.
SheetDescription parseSheetDescription(std::string_view jsonText, const std::string& baseName,
                                       const std::string& sourceName);
SheetDescription loadSheetDescription(const std::string& path);

Motion motionFromName(std::string_view name); // throws std::invalid_argument
const char* motionName(Motion motion);

} // namespace spritegen
