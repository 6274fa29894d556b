/*
 * Finds out at start which directed-play sheets are fit for use, and answers questions about them
 * later. check() walks the table in all() and reports faults to platform::AssetFault; usable()
 * keeps no result of its own but looks for those reports, so its answer depends on check() having
 * run. narrativeUsable() combines the answers for the types that share a prefix.
 */
#include "app/loading/DirectedPlaySheets.h"

#include "app/loading/CachedSpriteSheetClip.h"
#include "platform/core/AssetFault.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/FileIO.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace app {

namespace {

// The size a PNG's header gives, and whether its file reaches its end marker.
bool pngSize(const std::filesystem::path& file, int& width, int& height)
{
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach to the end of the picture size: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return false;
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), head) || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    // PNG numbers are stored high byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
    auto be = [&](int at) {
        return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | int(head[at + 3]);
    };
    width = be(16);
    height = be(20);
    // A picture cut short has lost its closing chunk.
    in.seekg(-12, std::ios::end);
    // The closing chunk is 12 bytes long: a length, the type at offset 4, and a checksum. Width
    // and height are already written by now, so they count only when the result is true.
    char tail[12] = {};
    if (!in.read(tail, sizeof tail))
        return false;
    return width > 0 && height > 0 && std::memcmp(tail + 4, "IEND", 4) == 0;
}

} // namespace

const std::map<std::string, Resources::SpriteSheet>& DirectedPlaySheets::all()
{
    // The values hold references to the static entries in Resources, so the table copies no names
    // or paths. It is built on the first call.
    static const std::map<std::string, Resources::SpriteSheet> sheets = {
        {"Chicken",
         {Resources::ChickenDirectedPlayRetinaSpriteSheet, Resources::ChickenDirectedPlayRetinaSpriteSheetData}},
        {"Ladybird",
         {Resources::LadybirdDirectedPlayRetinaSpriteSheet, Resources::LadybirdDirectedPlayRetinaSpriteSheetData}},
        {"Monster1",
         {Resources::Monster1DirectedPlayRetinaSpriteSheet, Resources::Monster1DirectedPlayRetinaSpriteSheetData}},
        {"Monster2",
         {Resources::Monster2DirectedPlayRetinaSpriteSheet, Resources::Monster2DirectedPlayRetinaSpriteSheetData}},
        {"Penguin1",
         {Resources::Penguin1DirectedPlayRetinaSpriteSheet, Resources::Penguin1DirectedPlayRetinaSpriteSheetData}},
        {"Penguin2",
         {Resources::Penguin2DirectedPlayRetinaSpriteSheet, Resources::Penguin2DirectedPlayRetinaSpriteSheetData}},
        {"Glimmet1",
         {Resources::Glimmet1DirectedPlayRetinaSpriteSheet, Resources::Glimmet1DirectedPlayRetinaSpriteSheetData}},
        {"Glimmet2",
         {Resources::Glimmet2DirectedPlayRetinaSpriteSheet, Resources::Glimmet2DirectedPlayRetinaSpriteSheetData}},
    };
    return sheets;
}

void DirectedPlaySheets::check()
{
    // The steps run from cheap to detailed, and the first failure ends the work on that sheet, so
    // a sheet gets at most one report. The other sheets are still checked.
    for (const auto& [type, sheet] : all()) {
        std::string problem;
        std::filesystem::path list, image;
        try {
            list = sheet.frameList.file();
            image = sheet.image.file();
        } catch (const std::exception& e) {
            // No full path may exist at this point, so the report uses the relative path; usable()
            // therefore looks under that form as well.
            platform::AssetFault::report(sheet.image.path, e.what());
            continue;
        }
        auto text = platform::readFile(list, platform::JsonLimits{}.maxBytes);
        if (!text.ok()) {
            platform::AssetFault::report(list.string(), "cannot read the frame list (" + text.error + ")");
            continue;
        }
        std::shared_ptr<CachedSpriteSheetClip> frames;
        try {
            // Null stands in for the image, since only the list is under test here.
            frames = CachedSpriteSheetClip::parse(text.bytes, nullptr, list.string());
        } catch (const std::exception& e) {
            platform::AssetFault::report(list.string(), e.what());
            continue;
        }
        int width = 0, height = 0;
        if (!pngSize(image, width, height)) {
            platform::AssetFault::report(image.string(), "not a whole PNG picture");
            continue;
        }
        // A frame may end exactly on the edge: in a picture 1024 wide, a frame at x 960 with width
        // 64 fits, and one at 961 does not. One bad frame is enough to report the picture.
        for (const auto& r : *frames->frameRects)
            if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > height) {
                platform::AssetFault::report(image.string(), "the picture does not hold every frame of its list");
                break;
            }
    }
}

bool DirectedPlaySheets::usable(const std::string& type)
{
    auto it = all().find(type);
    if (it == all().end())
        return false;
    // Both files must be free of reports, each under its relative path and under its full path,
    // because check() can use either form.
    for (const EmbeddedAsset* asset : {&it->second.image, &it->second.frameList}) {
        if (platform::AssetFault::reported(asset->path))
            return false;
        try {
            if (platform::AssetFault::reported(asset->file().string()))
                return false;
        } catch (const std::exception&) {
            // file() throws while no assets folder is set; a sheet that cannot be located counts
            // as unusable.
            return false;
        }
    }
    return true;
}

bool DirectedPlaySheets::narrativeUsable(const std::string& narrative)
{
    // Stays false when no type matches, so an unknown narrative is not usable merely because
    // nothing failed.
    bool any = false;
    for (const auto& [type, sheet] : all())
        if (type.rfind(narrative, 0) == 0) {
            any = true;
            if (!usable(type))
                return false;
        }
    return any;
}

} // namespace app
