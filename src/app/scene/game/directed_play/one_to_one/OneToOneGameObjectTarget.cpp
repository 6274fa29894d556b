/*
 * Keeps a creature's sprite-sheet animation in step with what drag and drop and the voice-over do
 * to it. _currentLabel records the state to come back to, while the clip may be showing a hover or
 * highlight label for a time; playResting brings the two together again. Receiving an item plays a
 * one-shot hop, whose end callback moves the label on to the resting one with an item.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneGameObjectTarget.h"

#include "app/loading/SpriteSheetClip.h"
#include "hive/dragdrop/Draggable.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app {

OneToOneGameObjectTarget::OneToOneGameObjectTarget(std::shared_ptr<SpriteSheetClip> clip,
                                                   std::shared_ptr<platform::DisplayObject> placeholder_)
    : hive::DropTarget(clip), spriteSheetClip(std::move(clip)), placeholder(std::move(placeholder_))
{
}

void OneToOneGameObjectTarget::init()
{
    hive::DropTarget::init();
    overStateFilters.clear();
    if (placeholder) {
        setTransform(placeholder->transform());
        if (auto* parent = placeholder->parent())
            parent->removeChild(*placeholder);
        // With the reference gone, a further init finds no placeholder and leaves the transform
        // alone.
        placeholder.reset();
    }
}

void OneToOneGameObjectTarget::playResting()
{
    // A hop cut short (a pause, a highlight) loses the end that would have settled it.
    if (_currentLabel == ITEM_GIVEN_LABEL)
        _currentLabel = IDLE_ITEM_LABEL;
    if (spriteSheetClip)
        spriteSheetClip->gotoAndPlay(_currentLabel, true, true);
}

void OneToOneGameObjectTarget::reset()
{
    _currentLabel = IDLE_LABEL;
    playResting();
}

void OneToOneGameObjectTarget::update()
{
    if (spriteSheetClip)
        spriteSheetClip->update();
}

void OneToOneGameObjectTarget::setOverState(bool on)
{
    // A served creature ignores hovering items; the base's flag and filters stay as they are.
    if (occupant() || !spriteSheetClip)
        return;
    // Comparing with the label on show keeps repeated calls from restarting the animation. The
    // over label is not stored in _currentLabel, so a highlight that ends during a hover goes back
    // to rest.
    const auto& showing = spriteSheetClip->currentLabel();
    if (on) {
        if (!showing || *showing != OVER_LABEL)
            spriteSheetClip->gotoAndPlay(OVER_LABEL, false);
    } else {
        _currentLabel = IDLE_LABEL;
        if (!showing || *showing != IDLE_LABEL)
            spriteSheetClip->gotoAndPlay(IDLE_LABEL, true, true);
    }
}

void OneToOneGameObjectTarget::highlightOn()
{
    if (!spriteSheetClip)
        return;
    // The hop counts as holding an item, since a highlight can arrive before its end callback has
    // run.
    if (_currentLabel == IDLE_ITEM_LABEL || _currentLabel == ITEM_GIVEN_LABEL)
        spriteSheetClip->gotoAndStop(HIGHLIGHT_ITEM_LABEL);
    else
        spriteSheetClip->gotoAndStop(HIGHLIGHT_LABEL);
}

void OneToOneGameObjectTarget::highlightOff()
{
    if (!spriteSheetClip)
        return;
    // A disabled creature returns to its label as a still picture instead of a running animation.
    if (isEnabled())
        playResting();
    else
        spriteSheetClip->gotoAndStop(_currentLabel);
}

void OneToOneGameObjectTarget::disable()
{
    hive::DropTarget::disable();
    if (spriteSheetClip)
        spriteSheetClip->gotoAndStop(_currentLabel);
}

void OneToOneGameObjectTarget::setOccupant(const std::shared_ptr<hive::Draggable>& piece)
{
    hive::DropTarget::setOccupant(piece);
    // Clearing the occupant leaves the label and picture as they are; reset or setOverState(false)
    // brings back "idle".
    if (!piece || !spriteSheetClip)
        return;
    _currentLabel = ITEM_GIVEN_LABEL;
    // The clip keeps the callback and this object keeps the clip, so a strong capture could hold
    // both alive.
    std::weak_ptr<OneToOneGameObjectTarget> weak = sharedAs<OneToOneGameObjectTarget>();
    spriteSheetClip->gotoAndPlay(ITEM_GIVEN_LABEL, false, false, [weak] {
        auto self = weak.lock();
        if (!self)
            return;
        self->_currentLabel = IDLE_ITEM_LABEL;
        self->playResting();
    });
}

void OneToOneGameObjectTarget::destroy()
{
    if (spriteSheetClip)
        spriteSheetClip->destroy();
    hive::DropTarget::destroy();
}

} // namespace app
