#include "TraceArt.h"

#include <cairo.h>
#include <nlohmann/json.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace tracegen {

namespace {

std::string num(double v)
{
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << (std::abs(v) < 0.05 ? 0.0 : v);
    std::string t = s.str();
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0)
        t.resize(t.size() - 2);
    return t;
}

struct CairoOwner {
    cairo_surface_t* surface;
    cairo_t* cr;
    CairoOwner(int w, int h, cairo_format_t format = CAIRO_FORMAT_A8)
        : surface(cairo_image_surface_create(format, w, h)), cr(cairo_create(surface))
    {
    }
    ~CairoOwner()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// The outline of one character laid out at the given font size, with its ink box, in layout pixels.
struct Glyph {
    cairo_path_t* path = nullptr;
    double inkX = 0, inkY = 0, inkW = 0, inkH = 0;
    double advance = 0;
};

Glyph outline(cairo_t* cr, const std::string& font, double size, const std::string& text, double originX)
{
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cr), g_object_unref);
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> fd(
        pango_font_description_from_string(font.c_str()), pango_font_description_free);
    pango_font_description_set_absolute_size(fd.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), fd.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    Glyph g;
    g.inkX = originX + double(ink.x) / PANGO_SCALE;
    g.inkY = double(ink.y) / PANGO_SCALE;
    g.inkW = double(ink.width) / PANGO_SCALE;
    g.inkH = double(ink.height) / PANGO_SCALE;
    g.advance = double(logical.width) / PANGO_SCALE;
    cairo_new_path(cr);
    cairo_move_to(cr, originX, 0);
    pango_cairo_layout_path(cr, layout.get());
    g.path = cairo_copy_path(cr);
    cairo_new_path(cr);
    return g;
}

void appendPath(std::string& d, const cairo_path_t* path, double dx, double dy)
{
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* p = &path->data[i];
        auto pt = [&](int k) { return num(p[k].point.x + dx) + " " + num(p[k].point.y + dy); };
        switch (p->header.type) {
        case CAIRO_PATH_MOVE_TO:
            d += "M " + pt(1) + " ";
            break;
        case CAIRO_PATH_LINE_TO:
            d += "L " + pt(1) + " ";
            break;
        case CAIRO_PATH_CURVE_TO:
            d += "C " + pt(1) + " " + pt(2) + " " + pt(3) + " ";
            break;
        case CAIRO_PATH_CLOSE_PATH:
            d += "Z ";
            break;
        }
    }
}

// Chamfer distance (in units, 3-4 weights) from each inside pixel to the nearest outside one.
std::vector<double> distanceInside(const NumberArt& a)
{
    const int w = a.coverageWidth, h = a.coverageHeight;
    const double far = 1e9;
    std::vector<double> dist(std::size_t(w) * std::size_t(h));
    for (int i = 0; i < w * h; ++i)
        dist[std::size_t(i)] = a.coverage[std::size_t(i)] >= 128 ? far : 0;
    auto at = [&](int x, int y) -> double {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        return dist[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double& v = dist[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (v > 0)
                v = std::min({v, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + 1.4142, at(x + 1, y - 1) + 1.4142});
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            double& v = dist[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (v > 0)
                v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + 1.4142, at(x - 1, y + 1) + 1.4142});
        }
    return dist;
}

// The point near p that lies deepest in the stroke, favouring nearness.
Point onStroke(const NumberArt& a, const std::vector<double>& dist, Point p, double reach)
{
    Point best = p;
    double bestScore = -std::numeric_limits<double>::infinity();
    const int r = int(std::ceil(reach));
    for (int y = int(p.y) - r; y <= int(p.y) + r; ++y)
        for (int x = int(p.x) - r; x <= int(p.x) + r; ++x) {
            if (x < 0 || y < 0 || x >= a.coverageWidth || y >= a.coverageHeight)
                continue;
            const double d = dist[std::size_t(y) * std::size_t(a.coverageWidth) + std::size_t(x)];
            if (d <= 0)
                continue;
            const double away = std::hypot(x + 0.5 - p.x, y + 0.5 - p.y);
            if (away > reach)
                continue;
            const double score = d - 0.6 * away;
            if (score > bestScore) {
                bestScore = score;
                best = {x + 0.5, y + 0.5};
            }
        }
    if (bestScore == -std::numeric_limits<double>::infinity())
        throw std::runtime_error("a waypoint lies nowhere near the outline");
    return best;
}

} // namespace

bool NumberArt::inside(double x, double y) const
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    if (ix < 0 || iy < 0 || ix >= coverageWidth || iy >= coverageHeight)
        return false;
    return coverage[std::size_t(iy) * std::size_t(coverageWidth) + std::size_t(ix)] >= 128;
}

Description loadDescription(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    const auto j = nlohmann::json::parse(in);
    Description d;
    d.font = j.at("font").get<std::string>();
    d.height = j.at("height").get<double>();
    d.centre = j.at("centre").get<std::array<double, 2>>();
    d.margin = j.at("margin").get<double>();
    d.zone = j.at("zone").get<double>();
    d.framesPerStep = j.at("framesPerStep").get<int>();
    for (const auto& [k, v] : j.at("digits").items()) {
        if (k.size() != 1 || k[0] < '0' || k[0] > '9')
            throw std::runtime_error(path + ": \"" + k + "\" is no digit");
        d.digits[k[0]] = v.get<std::vector<std::array<double, 2>>>();
    }
    for (char c = '0'; c <= '9'; ++c)
        if (d.digits[c].empty())
            throw std::runtime_error(path + ": no waypoints for the digit " + std::string(1, c));
    return d;
}

NumberArt drawNumber(const Description& d, int number)
{
    const std::string text = std::to_string(number);
    CairoOwner scratch(4, 4, CAIRO_FORMAT_ARGB32);
    // One size for every number: the tallest digit's ink is d.height high.
    const Glyph eight = outline(scratch.cr, d.font, 1000, "8", 0);
    cairo_path_destroy(eight.path);
    const double size = 1000 * d.height / eight.inkH;

    std::vector<Glyph> glyphs;
    double x = 0;
    for (char c : text) {
        glyphs.push_back(outline(scratch.cr, d.font, size, std::string(1, c), x));
        x += glyphs.back().advance;
    }
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& g : glyphs) {
        left = std::min(left, g.inkX);
        top = std::min(top, g.inkY);
        right = std::max(right, g.inkX + g.inkW);
        bottom = std::max(bottom, g.inkY + g.inkH);
    }
    NumberArt a;
    a.width = right - left;
    a.height = bottom - top;
    for (const auto& g : glyphs)
        appendPath(a.pathData, g.path, -left, -top);
    if (!a.pathData.empty())
        a.pathData.pop_back();

    // The coverage, one byte a unit.
    a.coverageWidth = int(std::ceil(a.width));
    a.coverageHeight = int(std::ceil(a.height));
    {
        CairoOwner raster(a.coverageWidth, a.coverageHeight);
        cairo_translate(raster.cr, -left, -top);
        for (const auto& g : glyphs) {
            cairo_append_path(raster.cr, g.path);
        }
        cairo_set_fill_rule(raster.cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(raster.cr);
        cairo_surface_flush(raster.surface);
        const int stride = cairo_image_surface_get_stride(raster.surface);
        const unsigned char* data = cairo_image_surface_get_data(raster.surface);
        a.coverage.resize(std::size_t(a.coverageWidth) * std::size_t(a.coverageHeight));
        for (int y = 0; y < a.coverageHeight; ++y)
            std::copy(data + y * stride, data + y * stride + a.coverageWidth,
                      a.coverage.begin() + std::ptrdiff_t(y) * a.coverageWidth);
    }

    // The stroke's width: the longest run of ink across the first digit's middle row.
    {
        const Glyph& g = glyphs.front();
        const int y = int(g.inkY - top + g.inkH * 0.6);
        int run = 0, longest = 0;
        for (int xx = int(g.inkX - left); xx < int(g.inkX - left + g.inkW); ++xx) {
            run = a.inside(xx + 0.5, y + 0.5) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        a.strokeWidth = longest;
    }

    const std::vector<double> dist = distanceInside(a);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        std::vector<Point> stroke;
        for (const auto& w : d.digits.at(text[i]))
            stroke.push_back(onStroke(a, dist,
                                      {g.inkX - left + w[0] * g.inkW, g.inkY - top + w[1] * g.inkH},
                                      a.strokeWidth * 1.2));
        a.strokes.push_back(std::move(stroke));
    }
    for (auto& g : glyphs)
        cairo_path_destroy(g.path);
    return a;
}

std::string libraryXml(const Description& d)
{
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!-- Made by tools/tracegen from assets/tracing/trace_games.json: do not edit. -->\n"
         "<library>\n";
    const NumberArt one = drawNumber(d, 1);
    // A stamp as wide as the stroke on the screen, so stamps centred on an edge overhang by half;
    // the canvas shows its pixels at 1 / 0.75.
    const double tip = std::round(one.strokeWidth * 0.75);
    x << "  <symbol name=\"TraceGameBrushTip\" kind=\"clip\" stopped=\"true\">\n"
         "    <layer name=\"tip\">\n"
         "      <keyframe frame=\"1\"><circle r=\"" << num(tip / 2) << "\">\n"
         "        <radial-gradient cx=\"0\" cy=\"0\" r=\"" << num(tip / 2) << "\">\n"
         "          <stop offset=\"0\" color=\"#FFFFFF\" alpha=\"1\"/>\n"
         "          <stop offset=\"0.8\" color=\"#FFFFFF\" alpha=\"1\"/>\n"
         "          <stop offset=\"1\" color=\"#FFFFFF\" alpha=\"0\"/>\n"
         "        </radial-gradient></circle></keyframe>\n"
         "    </layer>\n"
         "  </symbol>\n";
    x << "  <symbol name=\"TraceGuideDot\" kind=\"shape\">\n"
         "    <circle r=\"26\" fill=\"#FFFFFF\" fill-alpha=\"0.9\" stroke=\"#7E57C2\" stroke-width=\"8\"/>\n"
         "    <circle r=\"9\" fill=\"#7E57C2\"/>\n"
         "  </symbol>\n";
    x << "  <symbol name=\"TraceZone\" kind=\"sprite\">\n"
         "    <rect w=\"" << num(d.zone) << "\" h=\"" << num(d.zone) << "\" fill=\"#00FF00\" fill-alpha=\"0\"/>\n"
         "  </symbol>\n";

    for (int n = 1; n <= 20; ++n) {
        const NumberArt a = drawNumber(d, n);
        const double nx = std::round(d.centre[0] - a.width / 2), ny = std::round(d.centre[1] - a.height / 2);
        const std::string id = std::to_string(n);
        // The number: frame 1 its shape, which confines the paint (nearly clear: the paint shows
        // through it); "complete" the finished number over the paint.
        x << "  <symbol name=\"TraceNumber" << id << "\" kind=\"clip\" stopped=\"true\">\n"
             "    <label name=\"shape\" frame=\"1\"/>\n"
             "    <label name=\"complete\" frame=\"2\"/>\n"
             "    <layer name=\"glyph\">\n"
             "      <keyframe frame=\"1\"><path d=\"" << a.pathData << "\" fill=\"#FFFFFF\" fill-alpha=\"0.06\"/></keyframe>\n"
             "      <keyframe frame=\"2\"><path d=\"" << a.pathData << "\" stroke=\"#5E35B1\" stroke-width=\"10\">\n"
             "        <linear-gradient x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" << num(a.height) << "\">\n"
             "          <stop offset=\"0\" color=\"#FFD54F\"/>\n"
             "          <stop offset=\"1\" color=\"#FF8F00\"/>\n"
             "        </linear-gradient></path></keyframe>\n"
             "    </layer>\n"
             "  </symbol>\n";
        // The canvas's place: the ink box and the margin, unscaled.
        x << "  <symbol name=\"TraceCanvasArea" << id << "\" kind=\"sprite\">\n"
             "    <rect w=\"" << num(a.width + 2 * d.margin) << "\" h=\"" << num(a.height + 2 * d.margin)
          << "\" fill=\"#FFFFFF\" fill-alpha=\"0\"/>\n"
             "  </symbol>\n";
        // The demonstration: frame 1 at rest, then a dot along each digit's strokes.
        std::vector<std::string> keys;
        int frame = 2;
        std::ostringstream anim;
        for (const auto& stroke : a.strokes) {
            for (std::size_t i = 0; i < stroke.size(); ++i) {
                const bool last = i + 1 == stroke.size();
                anim << "      <keyframe frame=\"" << frame << "\"" << (last ? "" : " tween=\"motion\"")
                     << "><instance symbol=\"TraceGuideDot\" name=\"guide\" x=\"" << num(nx + stroke[i].x) << "\" y=\""
                     << num(ny + stroke[i].y) << "\"/></keyframe>\n";
                frame += last ? 4 : d.framesPerStep;
            }
        }
        x << "  <symbol name=\"TraceAnimation" << id << "\" kind=\"clip\" frames=\"" << frame << "\">\n"
             "    <layer name=\"guide\">\n"
             "      <keyframe frame=\"1\"/>\n"
          << anim.str() << "      <keyframe frame=\"" << frame << "\"/>\n"
             "    </layer>\n"
             "  </symbol>\n";
        // The tracing clip.
        x << "  <symbol name=\"TraceGame" << id << "\" kind=\"clip\" stopped=\"true\">\n"
             // The backdrop under the paint: the number to trace, pale, with its outline.
             "    <layer name=\"backdrop\"><keyframe frame=\"1\"><path d=\"" << a.pathData
          << "\" x=\"" << num(nx) << "\" y=\"" << num(ny)
          << "\" fill=\"#FFFFFF\" stroke=\"#B39DDB\" stroke-width=\"6\"/></keyframe></layer>\n"
             "    <layer name=\"canvas\"><keyframe frame=\"1\"><instance symbol=\"TraceCanvasArea" << id
          << "\" name=\"canvas_container\" x=\"" << num(nx - d.margin) << "\" y=\"" << num(ny - d.margin)
          << "\"/></keyframe></layer>\n"
             "    <layer name=\"number\"><keyframe frame=\"1\"><instance symbol=\"TraceNumber" << id
          << "\" name=\"number_clip\" x=\"" << num(nx) << "\" y=\"" << num(ny) << "\"/></keyframe></layer>\n"
             "    <layer name=\"animation\"><keyframe frame=\"1\"><instance symbol=\"TraceAnimation" << id
          << "\" name=\"trace_animation\"/></keyframe></layer>\n"
             "    <layer name=\"zones\"><keyframe frame=\"1\">\n";
        int k = 0;
        for (const auto& stroke : a.strokes)
            for (const Point& p : stroke)
                x << "      <instance symbol=\"TraceZone\" name=\"zone_" << ++k << "\" x=\""
                  << num(nx + p.x - d.zone / 2) << "\" y=\"" << num(ny + p.y - d.zone / 2) << "\"/>\n";
        x << "    </keyframe></layer>\n"
             "  </symbol>\n";
    }
    x << "</library>\n";
    return x.str();
}

} // namespace tracegen
