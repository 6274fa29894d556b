/*
 * Feeds TraceRound a table of hot spots and pointer frames, and checks the outcome and the running
 * count of touched spots after each frame.
 */
#include "app/scene/game/freeplay/number_trace/TraceRound.h"

#include <gtest/gtest.h>

using app::TraceRound;
using Outcome = TraceRound::Outcome;

TEST(TraceRound, PointerFramesAgainstTheHotSpots)
{
    // The last field is the total after the frame, not the number of spots hit by it.
    struct Frame {
        double x, y;
        Outcome outcome;
        std::size_t touched;
    };
    struct Case {
        const char* name;
        std::vector<TraceRound::Spot> spots;
        std::vector<Frame> frames;
    } cases[] = {
        {"edges included",
         {{100, 100, 40, 30}, {300, 100, 40, 30}},
         {{99.9, 100, Outcome::nothing, 0}, {140, 130, Outcome::touched, 1}, {300, 100, Outcome::completed, 2}}},
        {"two under the pointer: two frames",
         {{0, 0, 50, 50}, {20, 20, 50, 50}},
         {{30, 30, Outcome::touched, 1}, {30, 30, Outcome::completed, 2}, {30, 30, Outcome::nothing, 2}}},
        {"no spots: the first held frame",
         {},
         {{5, 5, Outcome::completed, 0}, {5, 5, Outcome::nothing, 0}}},
        {"a touched spot is skipped",
         {{0, 0, 10, 10}, {50, 0, 10, 10}},
         {{5, 5, Outcome::touched, 1}, {5, 5, Outcome::nothing, 1}, {55, 5, Outcome::completed, 2}}},
    };
    // Every case gets a fresh round, but its frames share one, so their order matters. With a spot
    // at 100, 100 of 40 by 30, the point 140, 130 is its far corner and still touches.
    for (const auto& c : cases) {
        TraceRound round;
        for (const auto& s : c.spots)
            round.addSpot(s.x, s.y, s.width, s.height);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const auto& f = c.frames[i];
            EXPECT_EQ(round.touch(f.x, f.y), f.outcome) << c.name << ", frame " << i;
            EXPECT_EQ(round.touchedCount(), f.touched) << c.name << ", frame " << i;
        }
        EXPECT_TRUE(round.complete()) << c.name;
    }
}
