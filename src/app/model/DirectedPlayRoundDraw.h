#pragma once

#include <string>

namespace app {

class PlayerModel;

// One directed-play round's values, as the three games play them.
struct DirectedPlayRound {
    int number = 0;
    std::string narrative;
    // t: the creatures the addition game starts with, and those the subtraction game leaves.
    int startValue = 0;
    // T = n + t, never above 20.
    int targetTotal = 0;
    bool operator==(const DirectedPlayRound&) const = default;
};

// The draw of a directed-play round: the number n from the model's sets, a narrative different from
// the last one, an addend t (never n; n + t never above 20). It needs no stage and no scene: the
// random source is platform::random().
class DirectedPlayRoundDraw {
public:
    // min + floor(r * (max - min)), r uniform in [0, 1): min to max - 1 (min when max <= min + 1).
    static int randomNumber(int min, int max);
    static std::string randomNarrative();
    // The addend for n before the rule that it must differ from n: 1 to 4 for n up to 15, 1 to
    // 19 - n for 16 to 19 (1 for 18 and 19), 0 otherwise.
    static int addendFor(int n);

    // Draws the next round into the model (successIncrement after a completed round) and returns it.
    static DirectedPlayRound draw(PlayerModel& model, bool successIncrement);
    // The round the model holds now.
    static DirectedPlayRound current(const PlayerModel& model);
};

} // namespace app
