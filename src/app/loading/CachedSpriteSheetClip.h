#pragma once

#include "app/loading/SpriteSheetFrameLabel.h"
#include "platform/geom/Rectangle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class BitmapData;
}

namespace app {

struct EmbeddedAsset;

// One sprite sheet as its clips share it: the sheet image, its labels and its frame rectangles
// (frame i + 1 at position i).
//
// The clips hold shares of the same three objects, so dropping the cache entry (purgeFrameCache)
// never frees an image or a list that a live clip still shows frames from.
class CachedSpriteSheetClip {
public:
    using Labels = std::vector<SpriteSheetFrameLabel>;
    using Rects = std::vector<platform::Rectangle>;
    using FrameBitmaps = std::vector<std::shared_ptr<platform::BitmapData>>;

    std::shared_ptr<platform::BitmapData> spriteSheet;
    std::shared_ptr<const Labels> frameLabels;
    std::shared_ptr<const Rects> frameRects;
    // Each frame cut out of the sheet the first time a clip shows it, then shared: a frame change
    // copies no pixels.
    std::shared_ptr<FrameBitmaps> frameBitmaps;

    // Reads the frame list and decodes the image. A frame list that is no JSON, lacks a member, has
    // no frames or a frame without area, or an image that cannot be read, throws std::runtime_error
    // naming the file.
    static std::shared_ptr<CachedSpriteSheetClip> load(const EmbeddedAsset& image, const EmbeddedAsset& frameList);
    // The same over a frame list already read; sourceName names it in errors.
    static std::shared_ptr<CachedSpriteSheetClip>
    parse(std::string_view frameListJson, std::shared_ptr<platform::BitmapData> sheet, const std::string& sourceName);

    // A frame's label name is its file name up to the first "_". A name not seen before opens a new
    // label at that frame; any other frame extends the label opened last, so A_1, A_2, B_1, A_3
    // gives A over 1 to 2 and B over 3 to 4.
    static Labels labelsFromFrameNames(const std::vector<std::string>& frameNames);

    // Drops this entry's shares of the sheet and both lists.
    void destroy();
};

} // namespace app
