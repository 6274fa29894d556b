#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app {

// The rules of one jigsaw picture, without any display object: each piece's state, which drop snaps
// and which sends the piece back, and when every place is filled. Pieces and places are numbered
// from 1; piece i belongs to place i. The level forwards the drag manager's pick-ups, drops and the
// ends of the moves, and plays the outcomes.
class JigsawRound {
public:
    enum class PieceState { inSlot, held, snapping, placed, returning };
    enum class DropOutcome { snap, back, ignored };
    enum class PlacedOutcome { correct, complete, ignored };

    // Fewer slots than pieces cannot hold the tray: a build error, as is a picture without pieces.
    JigsawRound(unsigned pieces, std::size_t slots);

    // Only a piece waiting in its slot can be picked up, and only while no other piece is held.
    bool canPickUp(unsigned piece) const;
    bool pickUp(unsigned piece);
    // The place a held piece would go to, among the places its bounds overlap: its own, whatever else
    // it overlaps; none when its own is not among them.
    static std::optional<unsigned> activePlace(unsigned piece, const std::vector<unsigned>& overlapped);
    // The drop of the held piece over the active place (or none): it snaps onto it or goes back.
    DropOutcome drop(unsigned piece, std::optional<unsigned> place);
    // The snap move ended: the piece is placed. Places are counted once each, so the picture is
    // complete only when every place holds its piece.
    PlacedOutcome snapEnded(unsigned piece);
    // The return move ended: the piece waits in its slot again.
    void returnEnded(unsigned piece);
    // Every piece back in a slot, nothing placed.
    void reset();

    // A distinct slot index for each piece (index 0 is piece 1), drawn by shuffling the slot indices.
    std::vector<std::size_t> randomiseSlots() const;

    PieceState state(unsigned piece) const { return _states.at(piece - 1); }
    std::optional<unsigned> held() const { return _held; }
    unsigned pieces() const { return static_cast<unsigned>(_states.size()); }
    std::size_t placedCount() const { return _placed.size(); }
    bool complete() const { return _placed.size() == _states.size(); }

    // The library's names: the template of the piece count, the piece clips and the pictures.
    static std::string templateName(unsigned pieces);
    static std::string pieceName(unsigned pieces, unsigned piece);
    static std::string pictureName(unsigned number, unsigned picture);

private:
    bool valid(unsigned piece) const { return piece >= 1 && piece <= _states.size(); }

    std::vector<PieceState> _states;
    std::size_t _slots;
    std::optional<unsigned> _held;
    std::set<unsigned> _placed;
};

} // namespace app
