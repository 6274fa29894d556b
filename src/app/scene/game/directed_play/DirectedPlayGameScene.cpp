/*
 * Ties a directed-play game's effect sounds, voice-over file and round rules to the steps of its
 * scene's life. init() reads the voice-over file, prepare() registers the sounds, and park()
 * releases them along with the rules. The rules are filled in by makeView(), which passes
 * currentRound() to makeRules(), so a game supplies its own by overriding makeRules().
 */
#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/model/Config.h"
#include "app/scene/game/directed_play/DirectedPlayRules.h"
#include "app/scene/core/SceneClass.h"
#include "app/vox/VoxConfigFile.h"

namespace app {

const SceneClass& DirectedPlayGameScene::sceneClass()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const SceneClass c = SceneClass::of<DirectedPlayGameScene>(
        "app.scene.game.directed_play.DirectedPlayGameScene", &KobbleScene::sceneClass());
    return c;
}

DirectedPlayGameScene::DirectedPlayGameScene(const char* vocalsFile) : _vocalsFile(vocalsFile)
{
    sfx = {SFXDefinitions::SFX_DIRECTED_COUNTER, SFXDefinitions::SFX_DIRECTED_PICK_UP,
           SFXDefinitions::SFX_DIRECTED_PLACE};
}

std::shared_ptr<const pugi::xml_document> DirectedPlayGameScene::loadVocals(const char* name, const char* file) const
{
    return VoxConfigFile::loadForLibrary(EmbeddedAsset{name, file}.file().string(),
                                         config ? config->applicationDomain() : nullptr);
}

std::shared_ptr<DirectedPlayRules> DirectedPlayGameScene::makeRules(const DirectedPlayRound&) const
{
    return nullptr;
}

DirectedPlayRound DirectedPlayGameScene::currentRound() const
{
    // An empty round lets makeView() go on without a configuration or player model.
    return config && config->playerModel() ? DirectedPlayRoundDraw::current(*config->playerModel())
                                           : DirectedPlayRound{};
}

void DirectedPlayGameScene::init(const hive::SceneManagerSceneParams& params)
{
    KobbleScene::init(params);
    if (_vocalsFile)
        vocalData = loadVocals(VOCALS_NAME, _vocalsFile);
}

void DirectedPlayGameScene::activate()
{
    KobbleScene::activate();
    if (config && _vocalsFile)
        config->backButtonTrackingToken = BACK_BUTTON_TRACKING_TOKEN;
}

void DirectedPlayGameScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void DirectedPlayGameScene::park()
{
    KobbleScene::park();
    releaseSFX(sfx);
    // Gives up the scene's share; a view still holding the rules keeps them alive.
    _roundRules.reset();
}

void DirectedPlayGameScene::destroy()
{
    sfx.clear();
    _roundRules.reset();
    KobbleScene::destroy();
}

} // namespace app
