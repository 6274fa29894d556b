/*
 * Draws one round by letting the model choose the number, then picking a narrative and an addend
 * by repeated tries until both obey their rules. The results are stored in the model, and
 * current() reads them back, so the returned round and the model agree.
 */
#include "app/model/DirectedPlayRoundDraw.h"

#include "app/definitions/DirectedPlayDefinitions.h"
#include "app/model/PlayerModel.h"
#include "platform/core/Random.h"

#include <cmath>

namespace app {

int DirectedPlayRoundDraw::randomNumber(int min, int max)
{
    // For 1 and 5, r = 0.99 gives floor(3.96) = 3 and so 4; the upper bound is never reached.
    return min + static_cast<int>(std::floor(platform::random() * static_cast<double>(max - min)));
}

std::string DirectedPlayRoundDraw::randomNarrative()
{
    const auto& all = DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES;
    return all[static_cast<std::size_t>(randomNumber(0, static_cast<int>(all.size())))];
}

int DirectedPlayRoundDraw::addendFor(int n)
{
    if (n >= 1 && n <= 15)
        return randomNumber(1, 5);
    if (n >= 16 && n <= 19)
        return randomNumber(1, 20 - n);
    return 0;
}

DirectedPlayRound DirectedPlayRoundDraw::draw(PlayerModel& model, bool successIncrement)
{
    model.initCurrentDirectedPlayNumber(successIncrement);
    const int n = static_cast<int>(model.currentDirectedPlayNumber());

    // Copied before the setter replaces it. The setter also counts a play of the narrative, so it
    // is called once, after the repeats are rejected.
    const std::string previous = model.currentDirectedPlayNarrative();
    std::string narrative = randomNarrative();
    while (!previous.empty() && narrative == previous)
        narrative = randomNarrative();
    model.setCurrentDirectedPlayNarrative(narrative);

    int t = addendFor(n);
    // Only n from 1 to 4 can clash here: n = 3 rejects 3 and keeps 1, 2 or 4.
    while (t == n)
        t = addendFor(n);
    const int targetTotal = n + t;
    model.setCurrentDirectedPlayTargetTotal(static_cast<unsigned>(targetTotal));
    model.setCurrentDirectedPlayStartValue(static_cast<unsigned>(targetTotal - n));
    return current(model);
}

DirectedPlayRound DirectedPlayRoundDraw::current(const PlayerModel& model)
{
    return {static_cast<int>(model.currentDirectedPlayNumber()), model.currentDirectedPlayNarrative(),
            static_cast<int>(model.currentDirectedPlayStartValue()),
            static_cast<int>(model.currentDirectedPlayTargetTotal())};
}

} // namespace app
