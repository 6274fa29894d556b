#pragma once

#include <memory>
#include <string>

namespace app {

class SpriteSheetClip;

// The creatures' and items' sprite-sheet clips by type ("Chicken", "Ladybird", "Monster1",
// "Monster2", "Penguin1", "Penguin2", "Glimmet1", "Glimmet2"), at scale 0.75. A game's view makes
// one from the device's resolution and hands it to its manager, which hands it to its slots.
class DirectedPlayAssetFactory {
public:
    static constexpr double CLIP_SCALE = 0.75;

    // Clips are made only on a high-resolution device; none otherwise.
    explicit DirectedPlayAssetFactory(bool retina = true) : _retina(retina) {}

    bool isRetina() const { return _retina; }

    // Throws std::invalid_argument naming the type for a type without a sheet: a skin naming one
    // would otherwise leave a game with creatures that have no picture.
    // A sheet that cannot be loaded is reported as an asset fault before the error goes on.
    std::shared_ptr<SpriteSheetClip> getSpriteSheetClip(const std::string& type) const;
    static bool hasType(const std::string& type);

private:
    bool _retina;
};

} // namespace app
