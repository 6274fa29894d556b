#pragma once

#include "platform/graphics/BitmapData.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class SymbolLibrary;
} // namespace platform

// Lays out captioned thumbnails on a grid and writes them as PNG pages.
class ContactSheet {
public:
    static constexpr int TILE_WIDTH = 320;
    static constexpr int TILE_HEIGHT = 220;
    static constexpr int CAPTION_HEIGHT = 40;
    static constexpr int GAP = 12;
    static constexpr int COLUMNS = 6;
    static constexpr int PAGE_ROWS = 100;

    // Every symbol of the library: a clip once per frame label (frame 1 when it has none), sounds
    // as a caption only.
    void addLibrary(const platform::SymbolLibrary& library);
    // Every <name>.png with a <name>.json frame list in the folder: the first frame of each label.
    void addSpriteSheets(const std::string& folder);

    void addObject(const platform::DisplayObject& object, const std::string& caption);
    void addBitmap(const platform::BitmapData& bitmap, const std::string& caption);
    void addCaptionOnly(const std::string& caption);

    std::size_t tileCount() const { return _tiles.size(); }
    // One PNG at path, and when the tiles need more than one page, path-2.png, path-3.png, ...
    bool write(const std::string& path) const;

private:
    bool writePage(const std::string& path, std::size_t first, std::size_t last) const;

    struct Tile {
        std::shared_ptr<platform::BitmapData> picture; // null for caption-only tiles
        std::string caption;
    };
    std::vector<Tile> _tiles;
};
