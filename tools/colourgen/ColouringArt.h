#pragma once

#include "tracegen/TraceArt.h"

#include <string>
#include <vector>

namespace colourgen {

// The page's layout in design units (1280 x 800), clear of the hub's wheel at the right edge.
inline constexpr double CANVAS_X = 250, CANVAS_Y = 92, CANVAS_W = 680, CANVAS_H = 510;

struct PaletteColour {
    const char* name;
    unsigned rgb;
};
// Bottom-most first: the first is the default colour.
const std::vector<PaletteColour>& palette();

// One picture: the number's outline and `number` things of the template to count, as library
// elements on a transparent ground of the canvas's size, top left at the origin.
std::string pictureSymbol(const tracegen::Description& d, int number, int templateIndex);

// The whole library file: the skin, its parts, the pictures and the tips.
std::string libraryXml(const tracegen::Description& d);

} // namespace colourgen
