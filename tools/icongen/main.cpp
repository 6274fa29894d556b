// icongen --assets DIR --out DIR
// Draws the app's desktop icon from the host's art in the built library: the host on a sky-blue
// rounded square, once per size the desktop's hicolor theme uses, into DIR/<n>x<n>/apps/zimzam.png.
#include "platform/display/DisplayObject.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/MovieClip.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>

using namespace platform;

namespace {

constexpr int SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Only sets the path; the caller fills it. The corners run clockwise from the top right, and cairo
// joins each arc to the end of the one before with a straight line, which draws the sides.
void roundedSquare(cairo_t* cr, double size, double radius)
{
    const double pi = std::numbers::pi;
    cairo_new_path(cr);
    cairo_arc(cr, size - radius, radius, radius, -pi / 2, 0);
    cairo_arc(cr, size - radius, size - radius, radius, 0, pi / 2);
    cairo_arc(cr, radius, size - radius, radius, pi / 2, pi);
    cairo_arc(cr, radius, radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Returns false when the PNG can't be written, while a folder that can't be created throws and is
// caught in main.
bool drawIcon(const DisplayObject& host, int size, const std::filesystem::path& file)
{
    auto picture = BitmapData::create(size, size, true, 0x00000000);
    cairo_t* cr = cairo_create(picture->surface());
    roundedSquare(cr, size, size * 0.18);
    // Runs from light blue at the top edge to light green at the bottom.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, size);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.49, 0.80, 0.98);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.70, 0.91, 0.55);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    cairo_destroy(cr);

    // The host fills most of the square, centred; small sizes keep a little more margin.
    Rectangle b = host.getBounds(host);
    // The host may take 86% of the side at 16 and 24, and 80% above that: 13.76 of 16, 51.2 of 64.
    // The tighter of width and height sets the scale, so it keeps its proportions.
    double room = size * (size <= 24 ? 0.86 : 0.80);
    double s = std::min(room / b.width, room / b.height);
    // The order matters: the centre of the bounds goes to the origin, is scaled there, and then
    // moves to the middle of the icon.
    Matrix m = Matrix::translation(-b.x - b.width / 2, -b.y - b.height / 2);
    m.scale(s, s);
    m.translate(size / 2.0, size / 2.0);
    Renderer::drawInto(*picture, host, m);

    std::filesystem::create_directories(file.parent_path());
    return Renderer::writePng(picture->surface(), file.string());
}

} // namespace

int main(int argc, char** argv)
{
    std::string assets, out;
    // Arguments are read in pairs, so an unknown name is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--assets"))
            assets = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (assets.empty() || out.empty()) {
        std::cerr << "usage: icongen --assets DIR --out DIR\n";
        return 2;
    }
    try {
        SymbolLibrary library;
        library.loadFolder(assets);
        auto host = library.createMovieClip("TitleHost");
        // One host clip serves all sizes. The first failure ends the run, and icons already
        // written stay.
        for (int size : SIZES) {
            auto file = std::filesystem::path(out) / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                        "zimzam.png";
            if (!drawIcon(*host, size, file)) {
                std::cerr << "icongen: cannot write " << file.string() << "\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "icongen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
