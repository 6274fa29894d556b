#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace tracegen {

// The description file (assets/tracing/trace_games.json).
struct Description {
    std::string font;                    // a Pango font family and style, "Comic Neue Bold"
    double height = 440;                 // the ink height of the tallest digit, design units
    std::array<double, 2> centre{640, 440}; // where the number's ink box is centred in the clip
    double margin = 48;                  // around the ink box, for the canvas
    double zone = 60;                    // the side of a hot spot
    int framesPerStep = 7;               // of the demonstration, from one waypoint to the next
    // Per digit, the waypoints of a stroke in order, as fractions of the digit's ink box.
    std::map<char, std::vector<std::array<double, 2>>> digits;
};

Description loadDescription(const std::string& path);

struct Point {
    double x = 0, y = 0;
};

// One number's outline and where its strokes run, with the ink box's top left at (0, 0).
struct NumberArt {
    std::string pathData; // SVG path data of the filled glyphs
    double width = 0, height = 0;
    // Per digit, its waypoints moved onto the middle of the strokes, in order.
    std::vector<std::vector<Point>> strokes;
    // The width of the strokes, measured across the stem of the number's first digit.
    double strokeWidth = 0;
    // Coverage of the filled outline, one byte a unit, row after row (width x height, rounded up).
    std::vector<unsigned char> coverage;
    int coverageWidth = 0, coverageHeight = 0;
    bool inside(double x, double y) const;
};

NumberArt drawNumber(const Description& d, int number);

// The library file: "TraceGame1" to "TraceGame20", their parts, and "TraceGameBrushTip".
std::string libraryXml(const Description& d);

} // namespace tracegen
