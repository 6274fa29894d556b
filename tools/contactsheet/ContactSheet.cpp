/*
 * Turns display objects, bitmaps and bare captions into fixed-size tiles and lays those out as PNG
 * pages. The add methods append to one shared list, so the order of calls is the order on the
 * page, and a picture is rendered at the moment it is added. addLibrary and addSpriteSheets choose
 * what to show and hand it to the simpler add methods. write cuts the list into pages and
 * writePage draws one of them; neither changes the list.
 */
#include "contactsheet/ContactSheet.h"

#include "platform/display/DisplayObject.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextLayout.h"
#include "platform/timeline/MovieClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cairo.h>
#include <filesystem>
#include <fstream>
#include <iostream>

using namespace platform;

namespace {

// Scales a box of content into the tile, centred, never enlarging by more than 2.
Matrix fitInto(const Rectangle& content, double width, double height)
{
    double s = 1;
    // A box without width or height keeps scale 1, which avoids dividing by zero. Otherwise the
    // smallest ratio wins, with 8 pixels kept free: a 640 by 212 box in a 320 by 220 tile gets
    // min(312/640, 212/212, 2) = 0.4875.
    if (content.width > 0 && content.height > 0)
        s = std::min({(width - 8) / content.width, (height - 8) / content.height, 2.0});
    // The content's corner goes to the origin first, so scaling leaves it there and the last shift
    // can be in tile pixels. In the example above that shift is (320 - 312) / 2 = 4 across.
    Matrix m = Matrix::translation(-content.x, -content.y);
    m.scale(s, s);
    m.translate((width - content.width * s) / 2, (height - content.height * s) / 2);
    return m;
}

// The grey and white squares behind a picture show where it is transparent.
void drawChecker(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    // The clip trims the last row of squares: a tile 220 high takes 14 rows, which would reach
    // 224.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int row = 0; row * 16 < h; ++row)
        for (int col = 0; col * 16 < w; ++col) {
            double g = (row + col) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x + col * 16, y + row * 16, 16, 16);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

} // namespace

void ContactSheet::addObject(const DisplayObject& object, const std::string& caption)
{
    auto picture = BitmapData::create(TILE_WIDTH, TILE_HEIGHT, true, 0x00000000);
    // The bounds are taken in the object's own coordinates, so where it is placed does not matter.
    Matrix m = fitInto(object.getBounds(object), TILE_WIDTH, TILE_HEIGHT);
    Renderer::drawInto(*picture, object, m);
    _tiles.push_back({picture, caption});
}

void ContactSheet::addBitmap(const BitmapData& bitmap, const std::string& caption)
{
    auto picture = BitmapData::create(TILE_WIDTH, TILE_HEIGHT, true, 0x00000000);
    Matrix m = fitInto(bitmap.rect(), TILE_WIDTH, TILE_HEIGHT);
    cairo_t* cr = cairo_create(picture->surface());
    // Cairo's fields are xx, yx, xy, yy, x0, y0, which is the order a, b, c, d, tx, ty.
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, bitmap.surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo drew straight into the surface, so the bitmap has to be told that its pixels changed.
    picture->markDirty();
    _tiles.push_back({picture, caption});
}

void ContactSheet::addCaptionOnly(const std::string& caption)
{
    _tiles.push_back({nullptr, caption});
}

void ContactSheet::addLibrary(const SymbolLibrary& library)
{
    for (const auto& name : library.names()) {
        SymbolClass symbol = library.getClass(name);
        switch (symbol.kind()) {
        case SymbolKind::Clip: {
            auto clip = symbol.createMovieClip();
            if (clip->currentLabels().empty()) {
                addObject(*clip, name + " (" + std::to_string(clip->totalFrames()) + " frames)");
                // This leaves the switch, not the loop over the names.
                break;
            }
            // One clip serves for its whole list of labels. That works because addObject draws at
            // once, so moving the clip on does not alter tiles already made.
            for (const auto& label : clip->currentLabels()) {
                clip->gotoAndStop(label.frame);
                addObject(*clip, name + "\n\"" + label.name + "\" frame " + std::to_string(label.frame));
            }
            break;
        }
        case SymbolKind::Bitmap:
            addBitmap(*symbol.createBitmapData(), name + " (bitmap)");
            break;
        case SymbolKind::Sound:
            addCaptionOnly(name + " (sound)");
            break;
        default:
            addObject(*symbol.createDisplayObject(), name + " (" + std::string(toString(symbol.kind())) + ")");
            break;
        }
    }
}

void ContactSheet::addSpriteSheets(const std::string& folder)
{
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder))
        return;
    std::vector<fs::path> sheets;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png" && fs::exists(fs::path(entry.path()).replace_extension(".json")))
            sheets.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the sheet the same from run to run.
    std::sort(sheets.begin(), sheets.end());
    for (const auto& png : sheets) {
        auto image = BitmapData::loadPng(png.string());
        std::ifstream in(fs::path(png).replace_extension(".json"));
        // Malformed JSON or a missing key throws, and the exception passes through to the caller.
        auto frames = nlohmann::json::parse(in).at("frames");
        // A label is the frame name up to its first "_"; its frames come together in the list.
        std::string last;
        // Frames a_1, a_2, b_1 give two tiles, "a" with 2 frames and "b" with 1. The index still
        // visits a_2, which the comparison with last skips.
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::string file = frames[i].at("filename").get<std::string>();
            // Without a "_" find gives npos, and substr then takes the whole name.
            std::string label = file.substr(0, file.find('_'));
            if (label == last)
                continue;
            last = label;
            std::size_t count = 1;
            while (i + count < frames.size()) {
                std::string next = frames[i + count].at("filename").get<std::string>();
                if (next.substr(0, next.find('_')) != label)
                    break;
                ++count;
            }
            const auto& r = frames[i].at("frame");
            int w = r.at("w").get<int>(), h = r.at("h").get<int>();
            if (w <= 0 || h <= 0)
                continue;
            auto frame = BitmapData::create(w, h, true, 0x00000000);
            frame->copyPixels(*image, Rectangle(r.at("x").get<double>(), r.at("y").get<double>(), w, h), {0, 0});
            addBitmap(*frame, png.stem().string() + "\n\"" + label + "\" " + std::to_string(count) + " frames");
        }
    }
}

bool ContactSheet::write(const std::string& path) const
{
    // A page holds at most PAGE_ROWS rows: an image surface cannot be taller than 32767 pixels.
    const std::size_t perPage = std::size_t(COLUMNS) * PAGE_ROWS;
    bool ok = true;
    // The test first == 0 lets an empty sheet still produce one page. With 650 tiles the pages
    // start at 0 and 600.
    for (std::size_t first = 0, page = 1; first == 0 || first < _tiles.size(); first += perPage, ++page) {
        std::string pagePath = path;
        if (page > 1) {
            const auto dot = path.rfind('.');
            pagePath = dot == std::string::npos ? path + "-" + std::to_string(page)
                                                : path.substr(0, dot) + "-" + std::to_string(page) + path.substr(dot);
        }
        // writePage stands before ok, so later pages are still written after one has failed.
        ok = writePage(pagePath, first, std::min(_tiles.size(), first + perPage)) && ok;
        if (_tiles.empty())
            break;
    }
    return ok;
}

bool ContactSheet::writePage(const std::string& path, std::size_t first, std::size_t last) const
{
    const std::size_t count = last - first;
    // Rounds up: 13 tiles give (13 + 5) / 6 = 3 rows.
    int rows = int((count + COLUMNS - 1) / COLUMNS);
    int width = COLUMNS * (TILE_WIDTH + GAP) + GAP;
    // An empty page keeps the height of one row. A full one is 100 * 272 + 12 = 27212 pixels high.
    int height = std::max(1, rows) * (TILE_HEIGHT + CAPTION_HEIGHT + GAP) + GAP;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.3, 0.32, 0.36);
    cairo_paint(cr);

    TextLayout caption;
    TextFormat format;
    format.font = "DejaVu Sans";
    format.size = 14;
    format.color = 0xFFFFFF;
    format.align = TextFormat::Align::Center;
    caption.setFormat(format);
    caption.setMultiline(true);
    caption.setSize(TILE_WIDTH, CAPTION_HEIGHT);

    for (std::size_t k = 0; k < count; ++k) {
        const Tile& tile = _tiles[first + k];
        // k counts from the start of the page: k = 7 is column 1, row 1, at x 344 and y 284.
        double x = GAP + double(k % COLUMNS) * (TILE_WIDTH + GAP);
        double y = GAP + double(k / COLUMNS) * (TILE_HEIGHT + CAPTION_HEIGHT + GAP);
        drawChecker(cr, x, y, TILE_WIDTH, TILE_HEIGHT);
        if (const auto& p = tile.picture) {
            cairo_set_source_surface(cr, p->surface(), x, y);
            cairo_paint(cr);
        }
        // The saved state undoes the shift to the caption's place, or the shifts would add up from
        // tile to tile.
        cairo_save(cr);
        cairo_translate(cr, x, y + TILE_HEIGHT);
        caption.setText(tile.caption);
        caption.draw(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    bool ok = Renderer::writePng(sheet, path);
    cairo_surface_destroy(sheet);
    return ok;
}
