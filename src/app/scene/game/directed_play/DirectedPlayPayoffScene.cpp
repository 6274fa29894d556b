/*
 * Plays a cheer and a spoken line on separate channels, then dispatches the completion key after a
 * 3500 ms timer. prepare registers the sounds that park releases, and activate starts the timer.
 * Deactivating, parking or destroying the scene disconnects it, so a scene that was left does not
 * navigate late.
 */
#include "app/scene/game/directed_play/DirectedPlayPayoffScene.h"

#include "app/scene/core/SceneClass.h"
#include "hive/sound/SoundManager.h"
#include "platform/time/Scheduler.h"

namespace app {

const SceneClass& DirectedPlayPayoffScene::sceneClass()
{
    static const SceneClass c = SceneClass::of<DirectedPlayPayoffScene>(
        "app.scene.game.directed_play.DirectedPlayPayoffScene", &KobbleScene::sceneClass());
    return c;
}

DirectedPlayPayoffScene::DirectedPlayPayoffScene()
{
    sfx = {CHEER_LINE, CHEER_SOUND};
}

void DirectedPlayPayoffScene::prepare()
{
    KobbleScene::prepare();
    registerSFX(sfx);
}

void DirectedPlayPayoffScene::activate()
{
    KobbleScene::activate();
    if (hive::SoundManager::soundIsRegistered(CHEER_SOUND))
        hive::SoundManager::playSoundOnChannel(CHEER_SOUND, hive::SoundManager::CHANNEL_SFX);
    if (hive::SoundManager::soundIsRegistered(CHEER_LINE))
        hive::SoundManager::playSoundOnChannel(CHEER_LINE, hive::SoundManager::CHANNEL_VOX);
    // Drops a timer still pending from an earlier activation, which would otherwise complete the
    // scene a second time.
    celebration.disconnect();
    std::weak_ptr<platform::EventDispatcher> weak = weak_from_this();
    celebration = platform::callAfter(CELEBRATION_MS, [weak, this] {
        // The weak pointer is tested first, since navigationSignal is reached through a raw this.
        if (weak.lock() && navigationSignal)
            navigationSignal->dispatch(COMPLETE_KEY);
    });
}

void DirectedPlayPayoffScene::deactivate()
{
    celebration.disconnect();
    KobbleScene::deactivate();
}

void DirectedPlayPayoffScene::park()
{
    celebration.disconnect();
    KobbleScene::park();
    releaseSFX(sfx);
}

void DirectedPlayPayoffScene::destroy()
{
    celebration.disconnect();
    sfx.clear();
    KobbleScene::destroy();
}

} // namespace app
