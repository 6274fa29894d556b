#include "ColouringArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <random>
#include <sstream>

namespace colourgen {

namespace {

constexpr const char* INK = "#2B2B48";

std::string num(double v)
{
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << (std::abs(v) < 0.05 ? 0.0 : v);
    std::string t = s.str();
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0)
        t.resize(t.size() - 2);
    return t;
}

std::string hex(unsigned rgb)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
    return text;
}

std::string hexName(unsigned rgb)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", rgb & 0xFFFFFF);
    return text;
}

// The three templates of things to count, each drawn about its centre to fit a cell of side s.
void apple(std::ostream& x, double cx, double cy, double s)
{
    const double r = s * 0.36, w = std::max(3.0, s * 0.05);
    x << "        <circle x=\"" << num(cx) << "\" y=\"" << num(cy + s * 0.05) << "\" r=\"" << num(r)
      << "\" fill=\"none\" stroke=\"" << INK << "\" stroke-width=\"" << num(w) << "\"/>\n"
      << "        <path d=\"M " << num(cx) << " " << num(cy - r + s * 0.05) << " L " << num(cx + s * 0.04) << " "
      << num(cy - s * 0.42) << "\" fill=\"none\" stroke=\"" << INK << "\" stroke-width=\"" << num(w) << "\"/>\n"
      << "        <ellipse x=\"" << num(cx + s * 0.14) << "\" y=\"" << num(cy - s * 0.36) << "\" rx=\""
      << num(s * 0.1) << "\" ry=\"" << num(s * 0.05) << "\" fill=\"none\" stroke=\"" << INK << "\" stroke-width=\""
      << num(w * 0.8) << "\"/>\n";
}

void star(std::ostream& x, double cx, double cy, double s)
{
    const double outer = s * 0.42, inner = outer * 0.45, w = std::max(3.0, s * 0.05);
    x << "        <polygon points=\"";
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? inner : outer;
        x << (k ? " " : "") << num(cx + r * std::cos(a)) << "," << num(cy + r * std::sin(a));
    }
    x << "\" fill=\"none\" stroke=\"" << INK << "\" stroke-width=\"" << num(w) << "\" stroke-join=\"round\"/>\n";
}

void balloon(std::ostream& x, double cx, double cy, double s)
{
    const double rx = s * 0.26, ry = s * 0.32, w = std::max(3.0, s * 0.05), top = cy - s * 0.12;
    x << "        <ellipse x=\"" << num(cx) << "\" y=\"" << num(top) << "\" rx=\"" << num(rx) << "\" ry=\"" << num(ry)
      << "\" fill=\"none\" stroke=\"" << INK << "\" stroke-width=\"" << num(w) << "\"/>\n"
      << "        <path d=\"M " << num(cx) << " " << num(top + ry) << " q " << num(s * 0.08) << " " << num(s * 0.12)
      << " 0 " << num(s * 0.24) << " t 0 " << num(s * 0.16) << "\" fill=\"none\" stroke=\"" << INK
      << "\" stroke-width=\"" << num(w * 0.6) << "\"/>\n";
}

void roundButtonFrames(std::ostream& x, double w, double h, const char* fill, const char* text)
{
    struct State {
        const char* fill;
        const char* stroke;
        double width;
        double alpha;
    };
    const State states[4] = {{fill, "#FFFFFF", 6, 1}, {fill, "#FFB300", 8, 1}, {"#B0B0B0", "#FFFFFF", 6, 0.6},
                             {fill, "#FFEB3B", 12, 1}};
    x << "    <label name=\"up\" frame=\"1\"/>\n    <label name=\"over\" frame=\"2\"/>\n"
         "    <label name=\"disabled\" frame=\"3\"/>\n    <label name=\"highlight\" frame=\"4\"/>\n"
         "    <layer name=\"face\">\n";
    for (int f = 0; f < 4; ++f)
        x << "      <keyframe frame=\"" << f + 1 << "\"><roundrect left=\"" << num(-w / 2) << "\" top=\""
          << num(-h / 2) << "\" w=\"" << num(w) << "\" h=\"" << num(h) << "\" r=\"" << num(h / 2.6)
          << "\" fill=\"" << states[f].fill << "\" fill-alpha=\"" << num(states[f].alpha) << "\" stroke=\""
          << states[f].stroke << "\" stroke-width=\"" << num(states[f].width) << "\"/></keyframe>\n";
    x << "    </layer>\n    <layer name=\"label\">\n      <keyframe frame=\"1\" span=\"4\"><text x=\"" << num(-w / 2 + 50)
      << "\" y=\"" << num(-22) << "\" w=\"" << num(w - 60) << "\" align=\"center\" font=\"Comic Neue\" bold=\"true\""
      << " size=\"34\" color=\"#FFFFFF\">" << text << "</text></keyframe>\n"
      // A little camera beside the word.
      << "      <keyframe frame=\"5\"/>\n    </layer>\n"
      << "    <layer name=\"camera\">\n      <keyframe frame=\"1\" span=\"4\">"
      << "<roundrect left=\"-24\" top=\"-15\" x=\"" << num(-w / 2 + 36) << "\" w=\"48\" h=\"32\" r=\"6\" fill=\"#FFFFFF\"/>"
      << "<circle x=\"" << num(-w / 2 + 36) << "\" y=\"1\" r=\"10\" fill=\"" << fill << "\"/>"
      << "<rect x=\"" << num(-w / 2 + 26) << "\" y=\"-21\" w=\"14\" h=\"7\" fill=\"#FFFFFF\"/></keyframe>\n"
      << "    </layer>\n";
}

} // namespace

const std::vector<PaletteColour>& palette()
{
    static const std::vector<PaletteColour> colours = {
        {"blue", 0x1E88E5},  {"red", 0xE53935},    {"orange", 0xFB8C00}, {"yellow", 0xFDD835},
        {"green", 0x43A047}, {"lightgreen", 0x9CCC65}, {"skyblue", 0x4FC3F7}, {"purple", 0x8E24AA},
        {"pink", 0xF06292}, {"brown", 0x8D6E63},  {"black", 0x000000},  {"white", 0xFFFFFF}};
    return colours;
}

std::string pictureSymbol(const tracegen::Description& d, int number, int templateIndex)
{
    std::ostringstream x;
    x << "  <symbol name=\"Number" << number << "Picture" << templateIndex << "\" kind=\"clip\" stopped=\"true\">\n"
      << "    <layer name=\"art\">\n      <keyframe frame=\"1\">\n"
      << "        <rect w=\"" << num(CANVAS_W) << "\" h=\"" << num(CANVAS_H)
      << "\" fill=\"#FFFFFF\" fill-alpha=\"0\"/>\n";
    // The number, large, on the left (or on top of the things to count for the last template).
    const tracegen::NumberArt art = tracegen::drawNumber(d, number);
    const double boxW = templateIndex == 2 ? 300 : 290, boxH = 360;
    const double scale = std::min(boxW / art.width, boxH / art.height);
    const double nx = 30 + (boxW - art.width * scale) / 2, ny = (CANVAS_H - art.height * scale) / 2;
    x << "        <path d=\"" << art.pathData << "\" x=\"" << num(nx) << "\" y=\"" << num(ny) << "\" scale=\""
      << std::setprecision(4) << scale << "\" fill=\"none\" stroke=\"" << INK << "\" stroke-width=\""
      << num(8 / scale) << "\" stroke-join=\"round\"/>\n";
    // The things to count, in a grid on the right.
    const double left = 350, top = 30, w = CANVAS_W - left - 20, h = CANVAS_H - 2 * top;
    const int cols = std::max(1, int(std::ceil(std::sqrt(number * w / h)))), rows = (number + cols - 1) / cols;
    const double cell = std::min(w / cols, h / rows);
    const double gx = left + (w - cell * cols) / 2, gy = top + (h - cell * rows) / 2;
    for (int k = 0; k < number; ++k) {
        const int row = k / cols, col = k % cols;
        // The last row is centred under the others.
        const int inRow = row == rows - 1 ? number - row * cols : cols;
        const double cx = gx + (col + 0.5) * cell + (cols - inRow) * cell / 2, cy = gy + (row + 0.5) * cell;
        switch (templateIndex) {
        case 0: apple(x, cx, cy, cell); break;
        case 1: star(x, cx, cy, cell); break;
        default: balloon(x, cx, cy, cell); break;
        }
    }
    x << "      </keyframe>\n    </layer>\n  </symbol>\n";
    return x.str();
}

std::string libraryXml(const tracegen::Description& d)
{
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!-- Made by tools/colourgen: do not edit. -->\n"
         "<library>\n";

    // The skin: the canvas in the middle, the pictures on the left with the save button under them,
    // the palette under the canvas and the crayons at its right, all left of the hub's wheel.
    x << "  <symbol name=\"ColouringSceneSkin\" kind=\"clip\" stopped=\"true\">\n"
         "    <layer name=\"room\">\n      <keyframe frame=\"1\">\n"
         "        <rect name=\"background\" x=\"-400\" y=\"0\" w=\"2080\" h=\"800\">\n"
         "          <linear-gradient x1=\"0\" y1=\"0\" x2=\"0\" y2=\"800\">\n"
         "            <stop offset=\"0\" color=\"#FFE0B2\"/>\n            <stop offset=\"1\" color=\"#FFF8E1\"/>\n"
         "          </linear-gradient>\n        </rect>\n"
         "        <rect name=\"hit_area\" x=\"-400\" y=\"0\" w=\"2080\" h=\"800\" fill=\"#FFFFFF\" fill-alpha=\"0\"/>\n"
         "        <roundrect name=\"easel\" x=\"" << num(CANVAS_X - 14) << "\" y=\"" << num(CANVAS_Y - 14)
      << "\" w=\"" << num(CANVAS_W + 28) << "\" h=\"" << num(CANVAS_H + 28)
      << "\" r=\"18\" fill=\"#A1887F\" stroke=\"#FFFFFF\" stroke-width=\"4\"/>\n"
         "        <roundrect name=\"tray\" x=\"236\" y=\"628\" w=\"708\" h=\"104\" r=\"40\" fill=\"#FFFFFF\" fill-alpha=\"0.7\"/>\n"
         "        <roundrect name=\"crayon_tray\" x=\"950\" y=\"150\" w=\"110\" h=\"400\" r=\"40\" fill=\"#FFFFFF\" fill-alpha=\"0.7\"/>\n"
         "        <instance symbol=\"ColouringCanvasContainer\" name=\"canvas_container\" x=\"" << num(CANVAS_X)
      << "\" y=\"" << num(CANVAS_Y) << "\"/>\n";
    for (int i = 0; i < 3; ++i)
        x << "        <instance symbol=\"ColouringPictureButton\" name=\"picture_button_" << i
          << "\" x=\"50\" y=\"" << 92 + i * 150 << "\"/>\n";
    x << "        <instance symbol=\"ColouringSaveButton\" name=\"save_button\" x=\"130\" y=\"680\"/>\n"
         "        <instance symbol=\"ColouringToolsUI\" name=\"toolsUI\"/>\n"
         "      </keyframe>\n    </layer>\n  </symbol>\n";

    x << "  <symbol name=\"ColouringCanvasContainer\" kind=\"sprite\">\n"
         "    <rect w=\"" << num(CANVAS_W) << "\" h=\"" << num(CANVAS_H) << "\" fill=\"#FFFFFF\"/>\n  </symbol>\n";

    // A picture button: top-left registration, the thumbnail's place 4:3 like the canvas.
    x << "  <symbol name=\"ColouringPictureButton\" kind=\"clip\" stopped=\"true\">\n"
         "    <label name=\"up\" frame=\"1\"/>\n    <label name=\"over\" frame=\"2\"/>\n"
         "    <label name=\"disabled\" frame=\"3\"/>\n    <label name=\"highlight\" frame=\"4\"/>\n"
         "    <layer name=\"frame\">\n";
    const char* strokes[4] = {"#BDBDBD", "#FFB300", "#E0E0E0", "#FF7043"};
    const int widths[4] = {4, 6, 4, 10};
    for (int f = 0; f < 4; ++f)
        x << "      <keyframe frame=\"" << f + 1 << "\"><roundrect w=\"176\" h=\"136\" r=\"14\" fill=\"#FFFFFF\""
          << " stroke=\"" << strokes[f] << "\" stroke-width=\"" << widths[f] << "\"/></keyframe>\n";
    x << "    </layer>\n    <layer name=\"image\">\n      <keyframe frame=\"1\" span=\"4\"><rect name=\"image_container\""
         " x=\"10\" y=\"10\" w=\"156\" h=\"117\" fill=\"#FFFFFF\" fill-alpha=\"0\"/></keyframe>\n    </layer>\n  </symbol>\n";

    x << "  <symbol name=\"ColouringSaveButton\" kind=\"clip\" stopped=\"true\">\n";
    roundButtonFrames(x, 180, 84, "#43A047", "Save");
    x << "  </symbol>\n";

    // The palette swatches, one symbol per colour: "up" a blob of paint, "over" a larger one ringed.
    for (const auto& c : palette()) {
        const bool light = c.rgb == 0xFFFFFF;
        x << "  <symbol name=\"ColourSwatch_" << c.name << "\" kind=\"clip\" stopped=\"true\">\n"
          << "    <label name=\"up\" frame=\"1\"/>\n    <label name=\"over\" frame=\"2\"/>\n    <layer name=\"paint\">\n"
          << "      <keyframe frame=\"1\"><circle r=\"22\" fill=\"" << hex(c.rgb) << "\" stroke=\""
          << (light ? "#BDBDBD" : "#FFFFFF") << "\" stroke-width=\"4\"/>";
        if (light) // the eraser: a white blob with a rubber's stripe
            x << "<rect left=\"-12\" top=\"-5\" w=\"24\" h=\"10\" fill=\"#F48FB1\" rotation=\"-30\"/>";
        x << "</keyframe>\n"
          << "      <keyframe frame=\"2\"><circle r=\"28\" fill=\"" << hex(c.rgb) << "\" stroke=\"" << INK
          << "\" stroke-width=\"5\"/>";
        if (light)
            x << "<rect left=\"-15\" top=\"-6\" w=\"30\" h=\"12\" fill=\"#F48FB1\" rotation=\"-30\"/>";
        x << "</keyframe>\n    </layer>\n  </symbol>\n";
    }

    // The crayon icons: "icon_skin" takes the crayon's colour, the outline stays; "highlight" marks
    // the chosen one.
    const char* sizes[3] = {"S", "M", "L"};
    const double widthsOfCrayon[3] = {14, 22, 32};
    for (int k = 0; k < 3; ++k) {
        const double w = widthsOfCrayon[k];
        std::ostringstream body;
        body << "M " << num(-w / 2) << " 34 L " << num(-w / 2) << " -14 L 0 -40 L " << num(w / 2) << " -14 L "
             << num(w / 2) << " 34 Z";
        x << "  <symbol name=\"ColouringCrayonBody_" << sizes[k] << "\" kind=\"clip\" stopped=\"true\">\n"
          << "    <layer name=\"body\">\n      <keyframe frame=\"1\"><path d=\"" << body.str()
          << "\" fill=\"#FFFFFF\"/></keyframe>\n    </layer>\n  </symbol>\n";
        x << "  <symbol name=\"ColouringCrayonIcon_" << sizes[k] << "\" kind=\"clip\" stopped=\"true\">\n"
          << "    <layer name=\"icon\">\n      <keyframe frame=\"1\">\n"
          << "        <roundrect name=\"highlight\" left=\"-42\" top=\"-54\" w=\"84\" h=\"108\" r=\"20\" fill=\"#FFEB3B\""
          << " stroke=\"#FF9800\" stroke-width=\"5\"/>\n"
          << "        <rect name=\"hit\" left=\"-42\" top=\"-54\" w=\"84\" h=\"108\" fill=\"#FFFFFF\" fill-alpha=\"0\"/>\n"
          << "        <instance symbol=\"ColouringCrayonBody_" << sizes[k] << "\" name=\"icon_skin\"/>\n"
          << "        <path d=\"" << body.str() << "\" fill=\"none\" stroke=\"" << INK << "\" stroke-width=\"3\"/>\n"
          << "        <rect left=\"" << num(-w / 2) << "\" top=\"8\" w=\"" << num(w) << "\" h=\"12\" fill=\"#FFFFFF\""
          << " fill-alpha=\"0.55\"/>\n"
          << "      </keyframe>\n    </layer>\n  </symbol>\n";
    }

    // The tools: the palette along the tray (bottom-most first, so the first colour is the default),
    // the crayons down the right.
    x << "  <symbol name=\"ColouringToolsUI\" kind=\"sprite\">\n";
    const auto& colours = palette();
    for (std::size_t i = 0; i < colours.size(); ++i)
        x << "    <instance symbol=\"ColourSwatch_" << colours[i].name << "\" name=\"colour_button_" << colours[i].name
          << "_" << hexName(colours[i].rgb) << "\" x=\"" << num(280 + i * 56.5) << "\" y=\"680\"/>\n";
    const char* icons[3] = {"small_brush_icon", "medium_brush_icon", "large_brush_icon"};
    for (int k = 0; k < 3; ++k)
        x << "    <instance symbol=\"ColouringCrayonIcon_" << sizes[k] << "\" name=\"" << icons[k]
          << "\" x=\"1005\" y=\"" << 225 + k * 125 << "\"/>\n";
    x << "  </symbol>\n";

    // The crayon tips: white discs with a waxy grain (the crayon tints them), a little wider than
    // twice their stamp spacing at the canvas's 0.65, so a stroke is a line, not dots.
    const double radii[3] = {11, 18, 28};
    std::mt19937 grain(7);
    for (int k = 0; k < 3; ++k) {
        const double r = radii[k];
        x << "  <symbol name=\"BrushTip_" << sizes[k] << "\" kind=\"clip\" stopped=\"true\">\n"
          << "    <layer name=\"tip\">\n      <keyframe frame=\"1\">\n"
          << "        <circle r=\"" << num(r) << "\" fill=\"#FFFFFF\" fill-alpha=\"0.55\"/>\n"
          << "        <circle r=\"" << num(r * 0.8) << "\" fill=\"#FFFFFF\" fill-alpha=\"0.35\"/>\n";
        std::uniform_real_distribution<double> angle(0, 2 * M_PI), radius(0, r * 0.85);
        for (int s = 0; s < int(r * 1.5); ++s) {
            const double a = angle(grain), d = radius(grain);
            x << "        <circle x=\"" << num(d * std::cos(a)) << "\" y=\"" << num(d * std::sin(a)) << "\" r=\""
              << num(std::max(1.0, r * 0.12)) << "\" fill=\"#FFFFFF\" fill-alpha=\"0.5\"/>\n";
        }
        x << "      </keyframe>\n    </layer>\n  </symbol>\n";
    }

    for (int n = 1; n <= 20; ++n)
        for (int t = 0; t < 3; ++t)
            x << pictureSymbol(d, n, t);
    x << "</library>\n";
    return x.str();
}

} // namespace colourgen
