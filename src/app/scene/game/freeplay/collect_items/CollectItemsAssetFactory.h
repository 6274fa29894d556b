#pragma once

#include <memory>
#include <string>

namespace app {

class SpriteSheetClip;

// The collect-items creatures' sprite-sheet clips by kind ("Chicken", "Penguin", "Ladybird"), at
// scale 0.65.
class CollectItemsAssetFactory {
public:
    static constexpr double CLIP_SCALE = 0.65;

    // Clips are made only while set (the view sets it from the configuration).
    static inline bool isRetina = false;

    // None for any other kind, or while isRetina is clear.
    static std::shared_ptr<SpriteSheetClip> getSpriteSheetClip(const std::string& type);
    static bool hasType(const std::string& type);
};

} // namespace app
