/*
 * Keeps one state per piece and moves it along fixed paths: from inSlot to held, then through
 * snapping to placed, or through returning back to inSlot. A call that does not fit the present
 * state is refused or does nothing, so the end of a move that arrives after reset() changes
 * nothing.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawRound.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace app {

JigsawRound::JigsawRound(unsigned pieces, std::size_t slots) : _states(pieces, PieceState::inSlot), _slots(slots)
{
    if (pieces == 0)
        throw std::invalid_argument("a jigsaw needs at least one piece");
    if (slots < pieces)
        throw std::invalid_argument("the jigsaw template has " + std::to_string(slots) + " piece slots for " +
                                    std::to_string(pieces) + " pieces");
}

bool JigsawRound::canPickUp(unsigned piece) const
{
    return valid(piece) && !_held && _states[piece - 1] == PieceState::inSlot;
}

bool JigsawRound::pickUp(unsigned piece)
{
    if (!canPickUp(piece))
        return false;
    _states[piece - 1] = PieceState::held;
    _held = piece;
    return true;
}

std::optional<unsigned> JigsawRound::activePlace(unsigned piece, const std::vector<unsigned>& overlapped)
{
    // Piece 3 over places 2, 3 and 5 gives 3; over 2 and 5 it gives none.
    if (std::find(overlapped.begin(), overlapped.end(), piece) != overlapped.end())
        return piece;
    return std::nullopt;
}

JigsawRound::DropOutcome JigsawRound::drop(unsigned piece, std::optional<unsigned> place)
{
    // An empty _held differs from any number, so this also turns away a drop when nothing is held.
    if (!valid(piece) || _held != piece)
        return DropOutcome::ignored;
    // The hold ends with the drop, not with the move, so another piece can be picked up while this
    // one is still sliding.
    _held.reset();
    if (place && *place == piece) {
        _states[piece - 1] = PieceState::snapping;
        return DropOutcome::snap;
    }
    _states[piece - 1] = PieceState::returning;
    return DropOutcome::back;
}

JigsawRound::PlacedOutcome JigsawRound::snapEnded(unsigned piece)
{
    if (!valid(piece) || _states[piece - 1] != PieceState::snapping)
        return PlacedOutcome::ignored;
    _states[piece - 1] = PieceState::placed;
    // With nine pieces, the ninth distinct insertion makes the set as large as _states and the
    // answer complete.
    _placed.insert(piece);
    return complete() ? PlacedOutcome::complete : PlacedOutcome::correct;
}

void JigsawRound::returnEnded(unsigned piece)
{
    if (valid(piece) && _states[piece - 1] == PieceState::returning)
        _states[piece - 1] = PieceState::inSlot;
}

void JigsawRound::reset()
{
    for (auto& s : _states)
        s = PieceState::inSlot;
    _held.reset();
    _placed.clear();
}

std::vector<std::size_t> JigsawRound::randomiseSlots() const
{
    std::vector<std::size_t> order(_slots);
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Fisher-Yates from the front, each draw the integer part of a random fraction times what is left.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        const std::size_t left = order.size() - i;
        // With nine slots, a first draw of 0.5 gives 4.5, cut to 4, so entries 0 and 4 change
        // places.
        auto pick = static_cast<std::size_t>(platform::random() * static_cast<double>(left));
        // A draw of exactly 1 would point one past the end.
        if (pick >= left)
            pick = left - 1;
        std::swap(order[i], order[i + pick]);
    }
    // With 12 slots and 9 pieces, the first nine shuffled entries are used and three slots stay
    // empty.
    order.resize(_states.size());
    return order;
}

std::string JigsawRound::templateName(unsigned pieces)
{
    return "JigsawTemplate" + std::to_string(pieces);
}

std::string JigsawRound::pieceName(unsigned pieces, unsigned piece)
{
    // Only a count of 6 takes the large clips: (9, 4) gives SmallJigsawPiece4.
    return (pieces == 6 ? "LargeJigsawPiece" : "SmallJigsawPiece") + std::to_string(piece);
}

std::string JigsawRound::pictureName(unsigned number, unsigned picture)
{
    return "Jigsaw" + std::to_string(number) + "Level" + std::to_string(picture);
}

} // namespace app
