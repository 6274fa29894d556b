/*
 * Checks the JigsawRound rules without a scene: symbol names, which place takes a piece, the
 * states a piece passes through and the random choice of slots. A piece is picked up, dropped, and
 * then moves until snapEnded or returnEnded reports that the move is over. Only then is it placed
 * or free to be picked up again, so the calls must come in that order.
 */
#include "../../../../model/ScriptedRandom.h"

#include "app/scene/game/freeplay/jigsaw/JigsawRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using app::JigsawRound;
using Piece = JigsawRound::PieceState;

TEST(JigsawRoundTest, TheSymbolNamesFollowThePieceCountAndTheNumber)
{
    struct Case {
        unsigned pieces, number;
        std::string templ, first, last, picture1, picture3;
    };
    // Six pieces use the large symbols and nine the small ones. The picture name depends on the
    // number and the level, not on the piece count.
    const std::vector<Case> cases = {
        {6, 7, "JigsawTemplate6", "LargeJigsawPiece1", "LargeJigsawPiece6", "Jigsaw7Level1", "Jigsaw7Level3"},
        {9, 7, "JigsawTemplate9", "SmallJigsawPiece1", "SmallJigsawPiece9", "Jigsaw7Level1", "Jigsaw7Level3"},
        {6, 20, "JigsawTemplate6", "LargeJigsawPiece1", "LargeJigsawPiece6", "Jigsaw20Level1", "Jigsaw20Level3"},
        {9, 20, "JigsawTemplate9", "SmallJigsawPiece1", "SmallJigsawPiece9", "Jigsaw20Level1", "Jigsaw20Level3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces, number " + std::to_string(c.number));
        EXPECT_EQ(JigsawRound::templateName(c.pieces), c.templ);
        EXPECT_EQ(JigsawRound::pieceName(c.pieces, 1), c.first);
        EXPECT_EQ(JigsawRound::pieceName(c.pieces, c.pieces), c.last);
        EXPECT_EQ(JigsawRound::pictureName(c.number, 1), c.picture1);
        EXPECT_EQ(JigsawRound::pictureName(c.number, 3), c.picture3);
    }
}

TEST(JigsawRoundTest, OnlyItsOwnPlaceTakesAPiece)
{
    struct Case {
        const char* what;
        std::vector<unsigned> overlapped;
        std::optional<unsigned> active;
        JigsawRound::DropOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"its own place", {4}, 4u, JigsawRound::DropOutcome::snap},
        {"its own place and others", {1, 4, 5}, 4u, JigsawRound::DropOutcome::snap},
        {"another place only", {5}, std::nullopt, JigsawRound::DropOutcome::back},
        {"nothing", {}, std::nullopt, JigsawRound::DropOutcome::back},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JigsawRound round(9, 9);
        // A drop needs a held piece, so each case starts a new round and picks up piece 4 first.
        ASSERT_TRUE(round.pickUp(4));
        // Looks for the piece's own id among the overlapped places: {1, 4, 5} gives 4 for piece 4,
        // though 1 comes first, and {5} gives nothing.
        const auto active = JigsawRound::activePlace(4, c.overlapped);
        EXPECT_EQ(active, c.active);
        EXPECT_EQ(round.drop(4, active), c.outcome);
        EXPECT_EQ(round.state(4), c.outcome == JigsawRound::DropOutcome::snap ? Piece::snapping : Piece::returning);
        EXPECT_FALSE(round.canPickUp(4)) << "moving pieces cannot be grabbed";
    }
}

TEST(JigsawRoundTest, PiecesMoveThroughTheirStatesAndOnlyWaitingOnesArePickedUp)
{
    JigsawRound round(3, 4);
    EXPECT_TRUE(round.pickUp(1));
    EXPECT_FALSE(round.pickUp(2)) << "one piece held at a time";
    EXPECT_EQ(round.drop(1, std::nullopt), JigsawRound::DropOutcome::back);
    EXPECT_FALSE(round.canPickUp(1));
    // The drop alone does not free the piece; it can be grabbed again only after the end of its
    // move has been reported.
    round.returnEnded(1);
    EXPECT_EQ(round.state(1), Piece::inSlot);
    EXPECT_TRUE(round.canPickUp(1)) << "after the move it can be grabbed again";

    // With three pieces in the round the first two are correct, and the third, placed below,
    // completes it.
    for (unsigned p : {1u, 2u}) {
        ASSERT_TRUE(round.pickUp(p));
        ASSERT_EQ(round.drop(p, p), JigsawRound::DropOutcome::snap);
        EXPECT_EQ(round.snapEnded(p), JigsawRound::PlacedOutcome::correct);
    }
    EXPECT_EQ(round.snapEnded(2), JigsawRound::PlacedOutcome::ignored) << "a place counts once";
    EXPECT_FALSE(round.pickUp(2)) << "a placed piece stays";
    EXPECT_EQ(round.placedCount(), 2u);
    ASSERT_TRUE(round.pickUp(3));
    ASSERT_EQ(round.drop(3, 3), JigsawRound::DropOutcome::snap);
    EXPECT_EQ(round.snapEnded(3), JigsawRound::PlacedOutcome::complete);
    EXPECT_TRUE(round.complete());

    round.reset();
    EXPECT_EQ(round.placedCount(), 0u);
    for (unsigned p = 1; p <= 3; ++p)
        EXPECT_TRUE(round.canPickUp(p));
}

TEST(JigsawRoundTest, SlotsAreDistinctAndTooFewSlotsFailTheBuild)
{
    // The draws cover both ends of the range. At the top, 0.999 * 11 = 10.989 must still lead to
    // an index below 11.
    for (double draw : {0.0, 0.5, 0.999}) {
        ScriptedRandom random;
        // Twenty draws are more than nine pieces need at one each. Leftover draws are not checked
        // here.
        for (int i = 0; i < 20; ++i)
            random.script({draw});
        JigsawRound round(9, 11);
        const auto slots = round.randomiseSlots();
        ASSERT_EQ(slots.size(), 9u);
        // Every draw is the same, so a pick that did not take used slots out of the choice would
        // return one slot again and again.
        EXPECT_EQ(std::set<std::size_t>(slots.begin(), slots.end()).size(), 9u) << draw;
        EXPECT_TRUE(std::all_of(slots.begin(), slots.end(), [](std::size_t s) { return s < 11; }));
    }
    // Nine pieces need at least nine slots, so eight is one too few. A round without pieces is
    // refused too, however many slots there are.
    EXPECT_THROW(JigsawRound(9, 8), std::invalid_argument);
    EXPECT_THROW(JigsawRound(0, 8), std::invalid_argument);
}
