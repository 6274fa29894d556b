/*
 * Puts a live creature in the place of a stage placeholder and moves its clip between labelled
 * states. init runs the base set-up, takes over the placeholder's transform and ends in playIdle;
 * onPickUp changes the clip and plays a sound before the base handles the pick-up. The clip may be
 * null: currentLabel is still recorded.
 */
#include "app/scene/game/directed_play/DirectedPlayGroupCreature.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/SpriteSheetClip.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app {

DirectedPlayGroupCreature::DirectedPlayGroupCreature(std::shared_ptr<SpriteSheetClip> clip,
                                                     std::shared_ptr<DirectedPlaySpawner> spawner,
                                                     std::shared_ptr<platform::DisplayObject> placeholder_)
    : DirectedPlayDraggable(std::move(clip), std::move(spawner)), placeholder(std::move(placeholder_))
{
}

void DirectedPlayGroupCreature::init()
{
    DirectedPlayDraggable::init();
    // The transform is copied before the placeholder is detached and released; a later init finds
    // it null and keeps the creature's own transform.
    if (placeholder) {
        setTransform(placeholder->transform());
        if (auto* parent = placeholder->parent())
            parent->removeChild(*placeholder);
        placeholder.reset();
    }
    playIdle();
}

void DirectedPlayGroupCreature::playIdle()
{
    currentLabel = IDLE_LABEL;
    if (_spriteSheetClip)
        _spriteSheetClip->gotoAndPlay(IDLE_LABEL, true, true);
}

bool DirectedPlayGroupCreature::isHighlighted() const
{
    return _spriteSheetClip && _spriteSheetClip->currentLabel() == HIGHLIGHT_LABEL;
}

void DirectedPlayGroupCreature::endDragWhereDropped(const std::shared_ptr<hive::DropTarget>& target)
{
    // The position is read before the hive handler runs and written back after it, so a move made
    // by that handler is undone.
    const double atX = x();
    const double atY = y();
    hive::Draggable::onDropOver(target);
    setX(atX);
    setY(atY);
}

void DirectedPlayGroupCreature::onPickUp()
{
    currentLabel = DRAG_LABEL;
    if (_spriteSheetClip)
        _spriteSheetClip->gotoAndStop(DRAG_LABEL);
    if (hive::SoundManager::soundIsRegistered(SFXDefinitions::SFX_DIRECTED_PICK_UP))
        hive::SoundManager::playSoundOnChannel(SFXDefinitions::SFX_DIRECTED_PICK_UP, hive::SoundManager::CHANNEL_SFX);
    DirectedPlayDraggable::onPickUp();
}

} // namespace app
