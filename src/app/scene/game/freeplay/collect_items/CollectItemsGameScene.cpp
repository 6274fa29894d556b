/*
 * Loads the voice-over document in init, keeps two effect sounds registered from prepare to park,
 * and passes the document with the shared scene services to the view it builds. The view takes its
 * own shared pointer to that document, so resetting the one here in destroy does not pull it away
 * from a view still alive. init has to run before the view is made, or the view gets an empty
 * pointer.
 */
#include "app/scene/game/freeplay/collect_items/CollectItemsGameScene.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameSceneView.h"
#include "app/vox/VoxConfigFile.h"

namespace app {

const SceneClass& CollectItemsGameScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<CollectItemsGameScene>(
        "app.scene.game.freeplay.collect_items.CollectItemsGameScene", &KobbleScene::sceneClass());
    return c;
}

CollectItemsGameScene::CollectItemsGameScene()
{
    sfx = {SFXDefinitions::SFX_COLLECT_BUCKET, SFXDefinitions::SFX_COLLECT_WRONG_ANSWER};
}

void CollectItemsGameScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    // Without a config or an application domain there is no sound library to ask, so the test
    // answers true for whatever name it is given.
    auto* library = config ? config->applicationDomain() : nullptr;
    const auto soundExists = library ? VoxConfigFile::librarySounds(*library)
                                     : VoxConfigFile::SoundExists([](const std::string&) { return true; });
    vocalData = VoxConfigFile::load(EmbeddedAsset{"VocalsXML", VOCALS_FILE}.file().string(), soundExists);
}

void CollectItemsGameScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void CollectItemsGameScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
}

void CollectItemsGameScene::destroy()
{
    vocalData.reset();
    sfx.clear();
    KobbleScene::destroy();
}

std::shared_ptr<hive::ISceneView> CollectItemsGameScene::factorySceneView()
{
    return KobbleSceneView::create<CollectItemsGameSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, vocalData);
}

} // namespace app
