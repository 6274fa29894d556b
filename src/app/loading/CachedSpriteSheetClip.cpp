/*
 * Builds the shared data of a sprite sheet from a JSON frame list and a PNG image. load() reads
 * the list, decodes the image and hands both to parse(), which checks every frame, collects names
 * and rectangles in step, and derives the labels from the names. Any failure throws, so a caller
 * never receives a half-filled entry.
 */
#include "app/loading/CachedSpriteSheetClip.h"

#include "app/loading/EmbeddedAsset.h"
#include "platform/graphics/BitmapData.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/FileIO.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

namespace app {

// Frames count from 1 and follow the order of the list. A name without "_" is kept whole, so
// "idle.png" opens a label called "idle.png".
CachedSpriteSheetClip::Labels CachedSpriteSheetClip::labelsFromFrameNames(const std::vector<std::string>& frameNames)
{
    Labels labels;
    std::set<std::string, std::less<>> seen;
    int frame = 0;
    for (const auto& fileName : frameNames) {
        ++frame;
        std::string name = fileName.substr(0, fileName.find('_'));
        // The first frame always inserts its name, so labels is never empty when back() is called.
        if (seen.insert(name).second)
            labels.push_back({name, frame, frame});
        else
            labels.back().endFrame = frame;
    }
    return labels;
}

std::shared_ptr<CachedSpriteSheetClip> CachedSpriteSheetClip::parse(std::string_view frameListJson,
                                                                    std::shared_ptr<platform::BitmapData> sheet,
                                                                    const std::string& sourceName)
{
    auto fail = [&](const std::string& why) { return std::runtime_error(sourceName + ": " + why); };
    std::string problem;
    auto parsed = platform::parseBoundedJson(frameListJson, problem);
    if (!parsed)
        throw fail("not a frame list: " + problem);
    const nlohmann::json& doc = *parsed;
    // contains() has to come before the [] access: on a const JSON object, [] with an absent key
    // is undefined behaviour.
    if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array())
        throw fail("the frame list has no \"frames\" array");
    const auto& frames = doc["frames"];
    if (frames.empty())
        throw fail("the frame list has no frames");

    std::vector<std::string> names;
    auto rects = std::make_shared<Rects>();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        // Errors count frames from 1, as the labels do. The file name joins the text once it has
        // been read, so a frame without one is named by its number alone.
        std::string where = "frame " + std::to_string(i + 1);
        try {
            std::string fileName = f.at("filename").get<std::string>();
            where += " (" + fileName + ")";
            const auto& r = f.at("frame");
            double x = r.at("x").get<double>();
            double y = r.at("y").get<double>();
            // The frame's size is taken in whole pixels.
            int w = static_cast<int>(r.at("w").get<double>());
            int h = static_cast<int>(r.at("h").get<double>());
            // Tested after the fractions are cut: a width of 64.9 passes as 64, while 0.8 becomes
            // 0 and is refused. This error is a std::runtime_error, so the JSON handler below lets
            // it through unchanged.
            if (w < 1 || h < 1)
                throw fail(where + " has no area");
            // Name and rectangle are added together, after all checks, so that both lists keep the
            // same positions.
            names.push_back(std::move(fileName));
            rects->push_back(platform::Rectangle(x, y, w, h));
        } catch (const nlohmann::json::exception& e) {
            // A missing member or one of the wrong type ends up here and is rethrown with the
            // source and frame named.
            throw fail(where + ": " + e.what());
        }
    }

    auto entry = std::make_shared<CachedSpriteSheetClip>();
    // The sheet is stored without being looked at, so null is accepted;
    // DirectedPlaySheets::check() relies on this to test a list alone.
    entry->spriteSheet = std::move(sheet);
    entry->frameLabels = std::make_shared<const Labels>(labelsFromFrameNames(names));
    entry->frameRects = std::move(rects);
    // One null slot for each frame, at the same position as its rectangle.
    entry->frameBitmaps = std::make_shared<FrameBitmaps>(entry->frameRects->size());
    return entry;
}

std::shared_ptr<CachedSpriteSheetClip> CachedSpriteSheetClip::load(const EmbeddedAsset& image,
                                                                   const EmbeddedAsset& frameList)
{
    auto listFile = frameList.file();
    // The size limit is the JSON reader's own, applied already while reading the file. The list is
    // read before the image, so an unreadable list costs no decoding.
    auto text = platform::readFile(listFile, platform::JsonLimits{}.maxBytes);
    if (!text.ok())
        throw std::runtime_error(listFile.string() + ": cannot read the frame list (" + text.error + ")");
    auto sheet = platform::BitmapData::loadPng(image.file().string());
    return parse(text.bytes, std::move(sheet), listFile.string());
}

void CachedSpriteSheetClip::destroy()
{
    spriteSheet.reset();
    frameLabels.reset();
    frameRects.reset();
    frameBitmaps.reset();
}

} // namespace app
