/*
 * Draws sprite sheets and silhouettes with cairo and writes them to disk. generateSpriteSheet lays
 * out, checks and renders before it touches the output directory, so a failure in those steps
 * leaves existing files as they were. renderSheet takes each cell's pose from poseFor and hands it
 * to FrameRenderer, while renderSilhouette draws the resting body once and uses it as a mask for
 * the rim and the fill. Files are written under a temporary name and moved into place by
 * replaceFile.
 */
#include "SpriteSheetGenerator.h"

#include "CreatureArt.h"
#include "FrameRenderer.h"
#include "Pose.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace spritegen {

namespace {

// Faint enough that the creature brought onto it reads as the real one.
constexpr double SILHOUETTE_ALPHA = 0.4;

// The frame list must group back into exactly the described labels, or the games would play
// the wrong frames; a mismatch is a fault of the layout, caught before anything is written.
void checkRuns(const SheetDescription& sheet, const SheetLayout& layout)
{
    // Groups the generated names as the app would and compares the runs with those counted from
    // the labels. A first label of 8 drawings held for 4 updates has 33 entries and must give the
    // run 1 to 33; a single-entry label after it gives 34 to 34.
    std::vector<std::string> names;
    for (const SheetFrame& frame : layout.frames)
        names.push_back(frame.filename);
    std::vector<FrameRun> expected;
    int next = 1;
    for (const LabelSpec& label : sheet.labels) {
        int count = static_cast<int>(labelDrawingSequence(label).size());
        expected.push_back(FrameRun{label.name, next, next + count - 1});
        next += count;
    }
    if (deriveFrameRuns(names) != expected)
        throw std::logic_error(sheet.baseName + ": frame names do not group into the described labels");
}

void replaceFile(const std::filesystem::path& temp, const std::filesystem::path& target)
{
    // The error_code overloads do not throw for file system errors, so the temporary file can be
    // removed after a failed rename and the exception raised below is the one the caller sees.
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error(target.string() + ": cannot be written");
    }
}

} // namespace

SurfacePtr renderSheet(const SheetDescription& sheet, const SheetLayout& layout)
{
    std::unique_ptr<CreatureArt> art;
    try {
        art = CreatureArt::create(sheet.creature);
    } catch (const std::invalid_argument& e) {
        // An unknown creature is reported as std::runtime_error with the sheet's name in front,
        // like the other failures in this function.
        throw std::runtime_error(sheet.baseName + ": " + e.what());
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height));
    // cairo returns an error surface, not null, when it cannot make an image, so the status has to
    // be asked for. A new ARGB32 surface is fully transparent, which leaves the spacing between
    // cells clear.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(sheet.baseName + ": cannot make a " + std::to_string(layout.width) + " x " +
                                 std::to_string(layout.height) + " image");
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    for (const SheetCell& cell : layout.cells) {
        const LabelSpec& label = sheet.labels.at(cell.label);
        // Saving and restoring round each cell stops the translations from adding up and keeps
        // state set for one frame out of the next.
        cairo_save(cr);
        cairo_translate(cr, cell.rect.x, cell.rect.y);
        FrameRenderer::drawFrame(cr, *art, poseFor(label, cell.drawing), cell.rect.w, cell.rect.h);
        cairo_restore(cr);
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers all cells. It must be read before the context is destroyed.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(sheet.baseName + ": drawing failed: " + cairo_status_to_string(status));
    cairo_surface_flush(surface.get());
    return surface;
}

SurfacePtr renderSilhouette(std::string_view creature, int size, std::uint32_t rgb, double fillAlpha)
{
    // Unlike renderSheet, this lets an exception from create pass to the caller unchanged.
    auto art = CreatureArt::create(creature);
    auto image = [&] {
        SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string(creature) + ": cannot make a silhouette image");
        return s;
    };
    // The body alone, where the frame renderer puts it: no shadow, glow or sparkles.
    SurfacePtr body = image();
    {
        cairo_t* cr = cairo_create(body.get());
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
        // The order of the transforms matters: the centre is set in pixels, then the scale
        // switches to logical units, and the move to the ground line is counted in those units.
        // With 200 units across, a size of 400 gives a scale of 2.
        cairo_translate(cr, size / 2.0, size / 2.0);
        const double unit = size / FrameRenderer::LOGICAL_SIZE;
        cairo_scale(cr, unit, unit);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_translate(cr, 0, FrameRenderer::GROUND);
        cairo_new_path(cr);
        // A default Pose has no lift, tilt or held item, so the silhouette shows the creature at
        // rest.
        art->draw(cr, Pose{});
        cairo_destroy(cr);
    }
    // Finishes any pending drawing before the surface is used as a mask.
    cairo_surface_flush(body.get());

    SurfacePtr out = image();
    cairo_t* cr = cairo_create(out.get());
    // The rim: the body's shape stamped round a small circle in white.
    const double rim = std::max(2.0, size / 50.0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    for (int k = 0; k < 16; ++k) {
        // Sixteen steps of 22.5 degrees make one full turn.
        const double a = k * std::numbers::pi / 8;
        // Only the alpha of the body counts in a mask, so the creature's own colours do not show
        // in the rim or the fill.
        cairo_mask_surface(cr, body.get(), rim * std::cos(a), rim * std::sin(a));
    }
    // The fill replaces the rim inside the body.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The colour is packed as 0xRRGGBB, so 0xFF8000 gives red 1, green about 0.5 and blue 0. With
    // the source operator the fill's alpha replaces the white beneath; painted over it in the
    // normal way, a faint fill would stay almost opaque. Partly covered edge pixels blend between
    // fill and rim.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          fillAlpha);
    cairo_mask_surface(cr, body.get(), 0, 0);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string(creature) + ": silhouette failed: " + cairo_status_to_string(status));
    cairo_surface_flush(out.get());
    return out;
}

void writeSilhouette(std::string_view creature, int size, std::uint32_t rgb, const std::filesystem::path& out)
{
    SurfacePtr surface = renderSilhouette(creature, size, rgb, SILHOUETTE_ALPHA);
    // A bare file name has no parent path, and then there is no directory to create.
    if (out.has_parent_path())
        std::filesystem::create_directories(out.parent_path());
    std::filesystem::path temp = out;
    // The suffix goes after the whole name, as in a.png.tmp, which keeps the temporary file in the
    // target's directory, so the rename does not have to cross file systems.
    temp += ".tmp";
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), temp.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::error_code ec;
        // A failed write may leave part of a file behind. Removing it is best effort, and an error
        // there does not hide the one reported below.
        std::filesystem::remove(temp, ec);
        throw std::runtime_error(out.string() + ": cannot be written: " + cairo_status_to_string(status));
    }
    replaceFile(temp, out);
}

GeneratedSheet generateSpriteSheet(const SheetDescription& sheet, const std::filesystem::path& outDir)
{
    SheetLayout layout = layoutSheet(sheet);
    checkRuns(sheet, layout);
    SurfacePtr surface = renderSheet(sheet, layout);

    std::filesystem::create_directories(outDir);
    GeneratedSheet out{outDir / (sheet.baseName + ".png"), outDir / (sheet.baseName + ".json")};

    std::filesystem::path tempImage = out.image;
    tempImage += ".tmp";
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), tempImage.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::error_code ec;
        std::filesystem::remove(tempImage, ec);
        throw std::runtime_error(out.image.string() + ": cannot be written: " + cairo_status_to_string(status));
    }
    replaceFile(tempImage, out.image);

    std::filesystem::path tempList = out.frameList;
    tempList += ".tmp";
    {
        std::ofstream file(tempList, std::ios::binary | std::ios::trunc);
        // Only the file name of the image is stored, without outDir, so the pair can be moved
        // together.
        file << frameListJson(layout, out.image.filename().string());
        // Closing flushes the buffered text, so a full disk may show only now; the stream is
        // therefore tested after the close. A failed open is caught by the same test.
        file.close();
        if (!file) {
            std::error_code ec;
            std::filesystem::remove(tempList, ec);
            throw std::runtime_error(out.frameList.string() + ": cannot be written");
        }
    }
    replaceFile(tempList, out.frameList);
    return out;
}

} // namespace spritegen
