/*
 * Ties a free-play game's sounds to its scene's life: the voice-over document lasts from init() to
 * destroy(), the effect sounds from prepare() to park().
 */
#include "app/scene/game/freeplay/activity/FreePlayActivityScene.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/vox/VoxConfigFile.h"

#include <pugixml.hpp>

namespace app {

FreePlayActivityScene::FreePlayActivityScene(std::string vocalsName, std::string vocalsFile,
                                             std::vector<std::string> effects)
    : _vocalsName(std::move(vocalsName)), _vocalsFile(std::move(vocalsFile))
{
    // sfx is inherited, so it cannot stand in the initializer list and is filled here.
    sfx = std::move(effects);
}

void FreePlayActivityScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    auto* library = config ? config->applicationDomain() : nullptr;
    // Without an application domain there is no library to check against, so every sound name is
    // accepted.
    const auto soundExists = library ? VoxConfigFile::librarySounds(*library)
                                     : VoxConfigFile::SoundExists([](const std::string&) { return true; });
    vocalData = VoxConfigFile::load(EmbeddedAsset{_vocalsName, _vocalsFile}.file().string(), soundExists);
}

void FreePlayActivityScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void FreePlayActivityScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
}

void FreePlayActivityScene::destroy()
{
    vocalData.reset();
    sfx.clear();
    KobbleScene::destroy();
}

} // namespace app
