/*
 * Carries a piece through its cycle of pick-up, then either a landing in a zone or a flight back
 * to its slot. The sheet clip is visible while the piece is held and hidden once it lies in a
 * zone. Pick-up closes _canPickUp and a landing opens it again, so a drop over nothing leaves it
 * closed for the flight. The slot and the drag manager are held weakly and are locked before use.
 */
#include "app/scene/game/directed_play/DirectedPlayDraggable.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "hive/dragdrop/DragDropManager.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Easing.h"

namespace app {

DirectedPlayDraggable::DirectedPlayDraggable(std::shared_ptr<SpriteSheetClip> clip,
                                             std::shared_ptr<DirectedPlaySpawner> spawner)
    : hive::Draggable(clip), _spriteSheetClip(std::move(clip)), _spawner(spawner)
{
}

void DirectedPlayDraggable::onPickUp()
{
    hive::Draggable::onPickUp();
    // Undoes the hiding done by onDropOver when the piece is lifted out of a zone.
    if (_spriteSheetClip)
        _spriteSheetClip->setVisible(true);
    _canPickUp = false;
}

void DirectedPlayDraggable::onDrop()
{
    hive::Draggable::onDrop();
    disable();
    dragDropManager =
        std::dynamic_pointer_cast<hive::DragDropManager>(parent() ? parent()->weak_from_this().lock() : nullptr);
    // The slot's place now; the slot moves on during the flight (a few units, unnoticed).
    platform::Point home{0, 0};
    // Goes through stage coordinates because slot and piece can have different parents: a slot at
    // (30, 40) in a parent at (100, 0) gives (130, 40) for a piece whose parent sits at the
    // origin, unscaled. Without a slot or a parent the target stays (0, 0).
    if (auto slot = _spawner.lock(); slot && slot->parent() && parent())
        home = parent()->globalToLocal(slot->parent()->localToGlobal({slot->x(), slot->y()}));
    platform::TweenVars vars;
    vars.to = {{"x", home.x}, {"y", home.y}};
    vars.ease = platform::Easing::elasticOut;
    std::weak_ptr<DirectedPlayDraggable> weak = sharedAs<DirectedPlayDraggable>();
    vars.onComplete = [weak] {
        if (auto self = weak.lock())
            self->onFlyHomeComplete();
    };
    // An earlier flight must not go on pulling at the same x and y.
    flight.kill();
    flight = platform::Tweener::to(sharedAs<DirectedPlayDraggable>(), FLY_HOME_SECONDS, std::move(vars));
}

void DirectedPlayDraggable::onFlyHomeComplete()
{
    if (auto slot = _spawner.lock())
        slot->show();
    auto manager = dragDropManager.lock();
    if (parent() && manager && parent() == manager.get())
        manager->removeChild(*this);
    // Out of the manager too, or every flown-home piece would stay registered until the game ends.
    // Deferred: this runs inside the tween step.
    if (manager) {
        std::weak_ptr<hive::DragDropManager> weakManager = manager;
        std::weak_ptr<DirectedPlayDraggable> weakSelf = sharedAs<DirectedPlayDraggable>();
        platform::callLater(weakSelf, [weakManager, weakSelf] {
            auto m = weakManager.lock();
            auto self = weakSelf.lock();
            // The piece may have become the dragged one by the time this runs; it is then left
            // alone.
            if (m && self && m->dragObject() != self)
                m->killDraggable(self);
        });
    }
}

void DirectedPlayDraggable::onDropOver(const std::shared_ptr<hive::DropTarget>& target)
{
    hive::Draggable::onDropOver(target);
    if (_spriteSheetClip)
        _spriteSheetClip->setVisible(false);
    _canPickUp = true;
}

// A labelled piece is highlighted by a frame of its own clip, an unlabelled one by
// DisplayObjectHighlighter. Turning it off returns a labelled piece to its resting animation,
// playing if enabled and standing still if disabled.
void DirectedPlayDraggable::highlight(bool on)
{
    auto self = sharedAs<platform::DisplayObject>();
    if (on) {
        if (currentLabel && _spriteSheetClip)
            _spriteSheetClip->gotoAndStop(HIGHLIGHT_LABEL);
        else if (!currentLabel)
            DisplayObjectHighlighter::highlightOn(self);
        return;
    }
    if (currentLabel) {
        if (!_spriteSheetClip)
            return;
        if (isEnabled())
            _spriteSheetClip->gotoAndPlay(*currentLabel, true, true);
        else
            _spriteSheetClip->gotoAndStop(*currentLabel);
    } else {
        DisplayObjectHighlighter::highlightOff(self);
    }
}

void DirectedPlayDraggable::disable()
{
    hive::Draggable::disable();
    if (currentLabel && _spriteSheetClip)
        _spriteSheetClip->gotoAndStop(*currentLabel);
}

void DirectedPlayDraggable::update()
{
    if (_spriteSheetClip)
        _spriteSheetClip->update();
}

void DirectedPlayDraggable::destroy()
{
    // Stopped first, so that onFlyHomeComplete does not run on a piece being torn down.
    flight.kill();
    if (_spriteSheetClip)
        _spriteSheetClip->destroy();
    _spawner.reset();
    dragDropManager.reset();
    hive::Draggable::destroy();
}

} // namespace app
