/*
 * Ties the colouring page's sounds and spoken lines to the life of the scene. The constructor
 * lists the effects, prepare registers them and park releases the same list, so the two must stay
 * paired. init loads the lines, which factorySceneView then passes to the view.
 */
#include "app/scene/colouring/ColouringScene.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/colouring/ColouringSceneView.h"
#include "app/scene/core/SceneClass.h"
#include "app/vox/VoxConfigFile.h"

namespace app {

const SceneClass& ColouringScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<ColouringScene>("app.scene.colouring.ColouringScene", &KobbleScene::sceneClass());
    return c;
}

ColouringScene::ColouringScene()
{
    sfx = {SFXDefinitions::SFX_DRAWING_CRAYON_SELECT, SFXDefinitions::SFX_DRAWING_LOOP,
           SFXDefinitions::SFX_DRAWING_SAVE_PICTURE, SFXDefinitions::SFX_DRAWING_THUMBNAIL_BUTTON_SELECT};
}

void ColouringScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    // Without a config the lines are loaded with a null application domain.
    vocalData = VoxConfigFile::loadForLibrary(EmbeddedAsset{"VocalsXML", VOCALS_FILE}.file().string(),
                                              config ? config->applicationDomain() : nullptr);
}

void ColouringScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void ColouringScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
}

void ColouringScene::activate()
{
    KobbleScene::activate();
    if (config)
        config->backButtonTrackingToken = sceneID();
}

void ColouringScene::destroy()
{
    vocalData.reset();
    // Only the constructor fills this list, so after this call prepare would register no effects.
    sfx.clear();
    KobbleScene::destroy();
}

std::shared_ptr<hive::ISceneView> ColouringScene::factorySceneView()
{
    // The view gets vocalData as it stands now, which is null until init has loaded it.
    return KobbleSceneView::create<ColouringSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, vocalData);
}

} // namespace app
