/*
 * Looks up a creature kind in a fixed table of sprite sheets and makes a new clip from the match
 * on each call, so callers do not share clips.
 */
#include "app/scene/game/freeplay/collect_items/CollectItemsAssetFactory.h"

#include "app/loading/Resources.h"
#include "app/loading/SpriteSheetClip.h"

#include <map>

namespace app {

namespace {

const std::map<std::string, Resources::SpriteSheet>& sheetsByType()
{
    // Built on the first call and kept for the rest of the run, which keeps the iterator used in
    // getSpriteSheetClip() valid.
    static const std::map<std::string, Resources::SpriteSheet> sheets = {
        {"Chicken",
         {Resources::ChickenCollectItemsRetinaSpriteSheet, Resources::ChickenCollectItemsRetinaSpriteSheetData}},
        {"Ladybird",
         {Resources::LadybirdCollectItemsRetinaSpriteSheet, Resources::LadybirdCollectItemsRetinaSpriteSheetData}},
        {"Penguin",
         {Resources::PenguinCollectItemsRetinaSpriteSheet, Resources::PenguinCollectItemsRetinaSpriteSheetData}},
    };
    return sheets;
}

} // namespace

bool CollectItemsAssetFactory::hasType(const std::string& type)
{
    return sheetsByType().count(type) != 0;
}

std::shared_ptr<SpriteSheetClip> CollectItemsAssetFactory::getSpriteSheetClip(const std::string& type)
{
    auto it = sheetsByType().find(type);
    // Null also comes back for a known kind while isRetina is clear, so a true hasType() does not
    // promise a clip.
    if (it == sheetsByType().end() || !isRetina)
        return nullptr;
    auto clip = std::make_shared<SpriteSheetClip>(it->second.image, it->second.frameList);
    clip->setScale(CLIP_SCALE);
    return clip;
}

} // namespace app
