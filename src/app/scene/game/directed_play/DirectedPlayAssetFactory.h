#pragma once

#include <memory>
#include <string>

namespace app {

class SpriteSheetClip;

// The creatures' and items' sprite-sheet clips by type ("Chicken", "Ladybird", "Monster1",
// "Monster2", "Penguin1", "Penguin2", "Glimmet1", "Glimmet2"), at scale 0.75.
class DirectedPlayAssetFactory {
public:
    static constexpr double CLIP_SCALE = 0.75;

    // Clips are made only while set; none otherwise.
    static inline bool isRetina = true;

    // Throws std::invalid_argument naming the type for a type without a sheet: a skin naming one
    // would otherwise leave a game with creatures that have no picture.
    // A sheet that cannot be loaded is reported as an asset fault before the error goes on.
    static std::shared_ptr<SpriteSheetClip> getSpriteSheetClip(const std::string& type);
    static bool hasType(const std::string& type);
};

} // namespace app
