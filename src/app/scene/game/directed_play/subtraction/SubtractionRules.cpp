/*
 * Keeps the count of creatures in the box and judges presses, drops and help from its signed
 * distance to the round's number.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionRules.h"

namespace app {

DirectedPlayOutcome SubtractionRules::mayPickUp(bool fromBox)
{
    const int d = difference();
    // The flag latches on a press made at the exact count. With number 3, group presses at 3 and 4
    // pass and one at 5 is refused.
    if (!_withinLimits && d == 0)
        _withinLimits = true;
    if (!fromBox && d > 1 && _withinLimits)
        return DirectedPlayOutcome::Refused;
    return DirectedPlayOutcome::Taken;
}

void SubtractionRules::pickedUp(bool fromBox)
{
    if (fromBox)
        --_removed;
}

DirectedPlayOutcome SubtractionRules::drop(bool freePlace)
{
    if (!freePlace)
        return DirectedPlayOutcome::Refused;
    ++_removed;
    return DirectedPlayOutcome::Taken;
}

GroupHelp SubtractionRules::help() const
{
    if (!helpActive())
        return {};
    const int d = difference();
    if (d > 0 && _modes.silhouettesOn())
        return {d, 0};
    if (d < 0 && _modes.extraCreaturesOn())
        return {0, -d};
    return {};
}

} // namespace app
