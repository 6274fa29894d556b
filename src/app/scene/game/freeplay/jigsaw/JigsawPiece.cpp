/*
 * Carries one piece between tray and board: the shared JigsawRound decides, and the tweens show
 * the result. A drop asks the round for an outcome and starts the snap or the slide back; the end
 * of that tween reports to the round, which moves the state on. reset() kills the tween without
 * telling the round, so whoever calls it in mid-move must put the round's state right as well.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawPiece.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPieceDropTarget.h"
#include "app/scene/game/freeplay/jigsaw/JigsawRound.h"
#include "hive/sound/SoundManager.h"
#include "platform/timeline/MovieClip.h"

#include <utility>

namespace app {

using hive::SoundManager;

JigsawPiece::JigsawPiece(std::shared_ptr<platform::MovieClip> containerClip,
                         std::shared_ptr<platform::MovieClip> skinClip, unsigned targetID,
                         std::shared_ptr<JigsawRound> round)
    : hive::Draggable(std::move(containerClip)), _skinClip(std::move(skinClip)), _targetID(targetID),
      _round(std::move(round))
{
}

void JigsawPiece::setPictureInput(bool on)
{
    if (_skinClip) {
        _skinClip->setMouseEnabled(on);
        _skinClip->setMouseChildren(on);
    }
}

void JigsawPiece::reset()
{
    // A tween left running would go on writing x and y over the values set below.
    _move.kill();
    _enableWhenHome = false;
    if (auto slot = placeholder())
        slot->addChild(sharedAs<JigsawPiece>());
    setX(0);
    setY(0);
    setScaleX(1);
    setScaleY(1);
    if (_skinClip)
        _skinClip->gotoAndStop(1);
    if (auto place = dragDropTarget.lock()) {
        // The place is emptied only if it still names this piece, so another piece's claim on it
        // survives.
        if (place->occupant().get() == this)
            place->setOccupant(nullptr);
        dragDropTarget.reset();
    }
    setDragging(false);
    setMouseEnabled(true);
}

void JigsawPiece::enable()
{
    // Input during the slide would let the piece be caught half way, so the wish is only noted
    // here and honoured when the piece lands.
    if (_round && _round->state(_targetID) == JigsawRound::PieceState::returning)
        _enableWhenHome = true;
    if (_round && _round->state(_targetID) != JigsawRound::PieceState::inSlot)
        return;
    setPictureInput(true);
    hive::Draggable::enable();
}

void JigsawPiece::disable()
{
    // A pause withdraws an earlier wish to be enabled on landing; the next enable() notes it again
    // if the piece is still sliding.
    _enableWhenHome = false;
    setPictureInput(false);
    hive::Draggable::disable();
}

bool JigsawPiece::canPickUp() const
{
    return isEnabled() && _round && _round->canPickUp(_targetID);
}

void JigsawPiece::onPickUp()
{
    if (_round)
        _round->pickUp(_targetID);
    hive::Draggable::onPickUp();
}

void JigsawPiece::onDropOver(const std::shared_ptr<hive::DropTarget>& target)
{
    auto place = std::dynamic_pointer_cast<JigsawPieceDropTarget>(target);
    // Asking drop() already changes the round: piece 3 on place 5 is marked returning and the hold
    // ends, so onDrop() skips its own drop(). With a target of another type the round is not
    // asked, and onDrop() does it.
    if (!_round || !place ||
        _round->drop(_targetID, place->id()) != JigsawRound::DropOutcome::snap) {
        onDrop();
        return;
    }
    setDragging(false);
    disable();
    std::weak_ptr<JigsawPiece> weak = sharedAs<JigsawPiece>();
    platform::TweenVars vars;
    vars.to = {{"x", place->x()}, {"y", place->y()}};
    vars.ease = platform::Easing::quadOut;
    vars.overwrite = true;
    vars.onComplete = [weak] {
        auto self = weak.lock();
        if (!self || !self->_round)
            return;
        // The round is told before the signal goes out, so listeners see this piece counted. If
        // the round was reset during the move, the answer is ignored and nothing is sent.
        if (self->_round->snapEnded(self->_targetID) != JigsawRound::PlacedOutcome::ignored)
            self->correctlyPlaced.dispatch();
    };
    _move = platform::Tweener::to(sharedAs<JigsawPiece>(), MOVE_SECONDS, std::move(vars));
}

void JigsawPiece::onDrop()
{
    // A piece the rules did not hold (or one refused by a place) still goes back.
    if (_round && _round->held() == _targetID)
        _round->drop(_targetID, std::nullopt);
    setDragging(false);
    setMouseEnabled(false);
    auto slot = placeholder();
    std::weak_ptr<JigsawPiece> weak = sharedAs<JigsawPiece>();
    platform::TweenVars vars;
    const double scale = slot ? slot->scaleX() : 1;
    vars.to = {{"x", slot ? slot->x() : x()}, {"y", slot ? slot->y() : y()}, {"scaleX", scale}, {"scaleY", scale}};
    vars.ease = platform::Easing::quadIn;
    vars.overwrite = true;
    vars.onComplete = [weak] {
        auto self = weak.lock();
        if (!self)
            return;
        // This must precede enable(), which turns away a piece whose state is not inSlot.
        if (self->_round)
            self->_round->returnEnded(self->_targetID);
        // Read before reset(), which clears the flag.
        const bool enableNow = std::exchange(self->_enableWhenHome, false);
        self->reset();
        if (enableNow)
            self->enable();
    };
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_JIGSAW_WRONG_ANSWER, SoundManager::CHANNEL_SFX);
    _move = platform::Tweener::to(sharedAs<JigsawPiece>(), MOVE_SECONDS, std::move(vars));
}

platform::Rectangle JigsawPiece::stageBounds() const
{
    // The mask sits outside the display list, in its owner's parent's space (the piece clip).
    if (const auto& clip = skinClip())
        if (const auto* pieceClip = clip->asContainer())
            for (const auto& child : pieceClip->children())
                if (auto mask = child->mask(); mask && !mask->parent()) {
                    // These bounds are in the mask's own space. As the mask has no parent, its
                    // transform and then the clip's matrix are applied by hand: a mask edge at x
                    // 10 in a clip at x 100 and scale 2 lands at 120.
                    const platform::Rectangle own = mask->getBounds(*mask);
                    return mask->transform().then(pieceClip->concatenatedMatrix()).transformRect(own);
                }
    return getBounds(topmostAncestor());
}

void JigsawPiece::destroy()
{
    _move.kill();
    correctlyPlaced.removeAll();
    _round.reset();
    _skinClip.reset();
    hive::Draggable::destroy();
}

} // namespace app
