/*
 * Gives a one-to-one item its resting picture and its pick-up and placing sounds. Both handlers
 * start the sound first and then pass the event to the base class, which does the actual work.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneDraggable.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneSpawner.h"
#include "hive/sound/SoundManager.h"

namespace app {

namespace {
void playEffect(const char* id)
{
    // An unregistered sound is skipped silently, and the pick-up or drop goes on.
    if (hive::SoundManager::soundIsRegistered(id))
        hive::SoundManager::playSoundOnChannel(id, hive::SoundManager::CHANNEL_SFX);
}
} // namespace

void OneToOneDraggable::init()
{
    DirectedPlayDraggable::init();
    if (_spriteSheetClip)
        _spriteSheetClip->gotoAndStop(OneToOneSpawner::ITEM_LABEL);
}

void OneToOneDraggable::onPickUp()
{
    playEffect(SFXDefinitions::SFX_DIRECTED_PICK_UP);
    DirectedPlayDraggable::onPickUp();
}

void OneToOneDraggable::onDropOver(const std::shared_ptr<hive::DropTarget>& target)
{
    playEffect(SFXDefinitions::SFX_DIRECTED_PLACE);
    DirectedPlayDraggable::onDropOver(target);
}

} // namespace app
