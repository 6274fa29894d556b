/*
 * Tweens pieces to a point or into a slot and reports their arrival. Moves into a slot go through
 * the plain move, with a check added on arrival.
 */
#include "app/scene/game/directed_play/PieceMoves.h"

#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "platform/tween/Easing.h"

namespace app {

void PieceMoves::to(const std::shared_ptr<DirectedPlayDraggable>& piece, const platform::Point& location,
                    std::function<void()> arrived)
{
    if (!piece)
        return;
    platform::TweenVars vars;
    vars.to = {{"x", location.x}, {"y", location.y}};
    vars.ease = platform::Easing::quadOut;
    // The token expires together with this object, so a callback that holds a bare pointer to the
    // owning game is not run after it.
    std::weak_ptr<int> owner = alive;
    vars.onComplete = [owner, arrived = std::move(arrived)] {
        if (owner.lock() && arrived)
            arrived();
    };
    // Finished moves are cleared out at each new one, so the list does not grow with every drop.
    std::erase_if(moves, [](const platform::TweenHandle& h) { return !h.isActive(); });
    moves.push_back(platform::Tweener::to(piece, SECONDS, std::move(vars)));
}

void PieceMoves::toSlot(const std::shared_ptr<DirectedPlayDraggable>& piece,
                        const std::shared_ptr<DropTargetMarker>& slot, Arrival arrived)
{
    // Claimed before the move starts, so a search for an empty slot meanwhile gives the next piece
    // another one.
    slot->setDraggable(piece);
    std::weak_ptr<DirectedPlayDraggable> weakPiece = piece;
    std::weak_ptr<DropTargetMarker> weakSlot = slot;
    to(piece, slot->location(), [weakPiece, weakSlot, arrived = std::move(arrived)] {
        auto p = weakPiece.lock();
        auto s = weakSlot.lock();
        // A slot that was freed or given to another piece during the move gets no arrival.
        if (p && s && s->draggable() == p && arrived)
            arrived(p, s);
    });
}

void PieceMoves::stopAll()
{
    for (auto& m : moves)
        m.kill();
    moves.clear();
}

} // namespace app
