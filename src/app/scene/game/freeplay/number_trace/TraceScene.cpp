/*
 * Ties the tracing activity to the scene's life cycle. init loads the vocals document, which
 * factorySceneView later hands to the view, so a view made before init would get a null one.
 * prepare and park register and release the same sound list, so the list must not change between
 * them.
 */
#include "app/scene/game/freeplay/number_trace/TraceScene.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/freeplay/number_trace/TraceSceneView.h"
#include "app/vox/VoxConfigFile.h"

namespace app {

const SceneClass& TraceScene::sceneClass()
{
    static const SceneClass c =
        SceneClass::of<TraceScene>("app.scene.game.freeplay.number_trace.TraceScene", &KobbleScene::sceneClass());
    return c;
}

TraceScene::TraceScene()
{
    sfx = {SFXDefinitions::SFX_DRAWING_LOOP, SFXDefinitions::SFX_TRACE_CORRECT,
           SFXDefinitions::SFX_TRACE_NUMBER_APPEAR_LOOP};
}

void TraceScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    // Without a config a null application domain is passed.
    vocalData = VoxConfigFile::loadForLibrary(EmbeddedAsset{"VocalsXML", VOCALS_FILE}.file().string(),
                                              config ? config->applicationDomain() : nullptr);
}

void TraceScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void TraceScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
}

void TraceScene::destroy()
{
    vocalData.reset();
    // The list is emptied only here, since park still needs it to release the sounds.
    sfx.clear();
    KobbleScene::destroy();
}

std::shared_ptr<hive::ISceneView> TraceScene::factorySceneView()
{
    return KobbleSceneView::create<TraceSceneView>(
        KobbleSceneView::Args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID}, vocalData);
}

} // namespace app
