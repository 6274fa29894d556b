/*
 * Looks a type up in the DirectedPlaySheets table and builds a scaled clip from its image and
 * frame list.
 */
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"

#include "app/loading/DirectedPlaySheets.h"
#include "app/loading/SpriteSheetClip.h"
#include "platform/core/AssetFault.h"

#include <stdexcept>

namespace app {

bool DirectedPlayAssetFactory::hasType(const std::string& type)
{
    return DirectedPlaySheets::all().count(type) != 0;
}

std::shared_ptr<SpriteSheetClip> DirectedPlayAssetFactory::getSpriteSheetClip(const std::string& type) const
{
    auto it = DirectedPlaySheets::all().find(type);
    if (it == DirectedPlaySheets::all().end())
        throw std::invalid_argument("Unknown directed-play sprite-sheet type: \"" + type + "\"");
    // Checked after the lookup, so an unknown type throws on a low-resolution device too, while a
    // known one gives null there.
    if (!_retina)
        return nullptr;
    std::shared_ptr<SpriteSheetClip> clip;
    try {
        clip = std::make_shared<SpriteSheetClip>(it->second.image, it->second.frameList);
    } catch (const std::exception& e) {
        std::string file = it->second.image.path;
        // file() can throw as well; the plain path then stands in the report, and the load error
        // is still the one passed on.
        try {
            file = it->second.image.file().string();
        } catch (const std::exception&) {
        }
        platform::AssetFault::report(file, e.what());
        throw;
    }
    clip->setScale(CLIP_SCALE);
    return clip;
}

} // namespace app
