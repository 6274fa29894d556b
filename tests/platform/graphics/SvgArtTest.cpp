/*
 * Writes small SVG files into a temporary folder, loads them with SvgArt::load() and checks size,
 * hits, pixels and errors. Bounds come from the size the document declares, while hits follow the
 * shapes drawn in it. A missing or malformed file has to end in a std::runtime_error.
 */
#include "platform/graphics/SvgArt.h"

#include "TempDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

TEST(SvgArt, LoadsOnceDrawsAndHits)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "art.svg").string();
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // loaded.
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect x="20" y="0" width="20" height="20" fill="#00ff00"/></svg>)";

    auto art = SvgArt::load(path);
    // Equal handles show that a second load of the same path gives back the object already held in
    // art.
    EXPECT_EQ(SvgArt::load(path), art);
    EXPECT_EQ(art->bounds(), Rectangle(0, 0, 40, 20));
    EXPECT_TRUE(art->hitTest({30, 10}));
    EXPECT_FALSE(art->hitTest({10, 10}));
    EXPECT_FALSE(art->hitTest({50, 10}));

    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    cairo_t* cr = cairo_create(s);
    art->draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    auto px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    // Forty 4-byte pixels fill a row without padding, so 40 can serve as the row length here.
    EXPECT_EQ(px[10 * 40 + 30], 0xFF00FF00u);
    EXPECT_EQ(px[10 * 40 + 10], 0u);
    cairo_surface_destroy(s);
}

TEST(SvgArt, ViewBoxOnlyAndErrors)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "vb.svg").string();
    std::ofstream(path)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32"><circle cx="16" cy="16" r="16"/></svg>)";
    // With no width or height given, the viewBox sets the size; the circle alone spans only 32 by
    // 32.
    EXPECT_EQ(SvgArt::load(path)->bounds(), Rectangle(0, 0, 64, 32));

    const std::string bad = (dir / "bad.svg").string();
    std::ofstream(bad) << "<svg";
    try {
        SvgArt::load(bad);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bad.svg"), std::string::npos);
    }
    EXPECT_THROW(SvgArt::load((dir / "missing.svg").string()), std::runtime_error);
}
