/*
 * Decides conveyor takes, drops and help from the signed difference between placed and target.
 */
#include "app/scene/game/directed_play/addition/AdditionRules.h"

namespace app {

DirectedPlayOutcome AdditionRules::mayTakeFromConveyor() const
{
    // With a total of 7, a take at 8 placed still passes (difference 1), but at 9 it is refused.
    return difference() >= 2 ? DirectedPlayOutcome::Refused : DirectedPlayOutcome::Taken;
}

DirectedPlayOutcome AdditionRules::drop(bool freeSlot)
{
    if (!freeSlot)
        return DirectedPlayOutcome::Refused;
    ++_placed;
    return DirectedPlayOutcome::Taken;
}

GroupHelp AdditionRules::help() const
{
    if (!helpActive())
        return {};
    const int d = difference();
    if (d < 0 && _modes.silhouettesOn())
        return {-d, 0};
    if (d > 0 && _modes.extraCreaturesOn())
        return {0, d};
    return {};
}

} // namespace app
