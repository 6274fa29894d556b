/*
 * Does the arithmetic of a round on plain numbers: thresholds, the jar and pop-out counters, and
 * grid places. setCreatureCount must come before counting, as both counters are compared with it.
 */
#include "app/scene/game/freeplay/collect_items/CollectItemsRound.h"

#include <algorithm>
#include <cmath>

namespace app {

bool CollectItemsRound::keepsWrong(unsigned k, unsigned n)
{
    // For 5, wrong placeholders 1 to 10 stay; for 6, 1 to 3; for 7, 3.5 rounds up to 4.
    if (n < 6)
        return k <= n + 5;
    // Half the number, halves upwards.
    return k <= static_cast<unsigned>(std::floor(n / 2.0 + 0.5));
}

bool CollectItemsRound::flickDocks(platform::Point flick, platform::Point creature, platform::Point jar)
{
    const double vx = jar.x - creature.x;
    const double vy = jar.y - creature.y;
    const double len = std::sqrt(vx * vx + vy * vy);
    // A creature exactly on the jar has no direction to compare.
    if (len == 0)
        return false;
    return flick.x * vx / len + flick.y * vy / len > 0;
}

platform::Point CollectItemsRound::payoffPlace(unsigned i, unsigned n, const platform::Rectangle& bounds)
{
    // Seven creatures need two rows; i = 6 lands in column 2 of row 2.
    const unsigned rows = (n + MAX_ROW_ITEMS - 1) / MAX_ROW_ITEMS;
    const unsigned columns = std::min(n, MAX_ROW_ITEMS);
    const double cw = bounds.width / (columns + 1);
    const double ch = bounds.height / (rows + 1);
    return {bounds.x + cw * (1 + i % MAX_ROW_ITEMS), bounds.y + ch * (1 + i / MAX_ROW_ITEMS)};
}

void CollectItemsRound::reset()
{
    _collectedCount = 0;
    _payoffCount = 0;
}

CollectItemsRound::Collected CollectItemsRound::collected()
{
    ++_collectedCount;
    return {_collectedCount, _collectedCount == _creatureCount};
}

std::optional<CollectItemsRound::Ejection> CollectItemsRound::nextEjection()
{
    if (_payoffCount >= _creatureCount)
        return std::nullopt;
    const bool first = _payoffCount == 0;
    return Ejection{_payoffCount++, first};
}

} // namespace app
