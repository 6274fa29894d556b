#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"

#include "app/loading/Resources.h"
#include "app/loading/SpriteSheetClip.h"

#include <map>
#include <stdexcept>

namespace app {

namespace {

const std::map<std::string, Resources::SpriteSheet>& sheetsByType()
{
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

} // namespace

bool DirectedPlayAssetFactory::hasType(const std::string& type)
{
    return sheetsByType().count(type) != 0;
}

std::shared_ptr<SpriteSheetClip> DirectedPlayAssetFactory::getSpriteSheetClip(const std::string& type) const
{
    auto it = sheetsByType().find(type);
    if (it == sheetsByType().end())
        throw std::invalid_argument("Unknown directed-play sprite-sheet type: \"" + type + "\"");
    if (!_retina)
        return nullptr;
    auto clip = std::make_shared<SpriteSheetClip>(it->second.image, it->second.frameList);
    clip->setScale(CLIP_SCALE);
    return clip;
}

} // namespace app
