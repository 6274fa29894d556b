/*
 * Keeps the round's served count, which drops raise and pick-ups from a creature lower, never
 * below zero.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneRules.h"

#include <cstdlib>

namespace app {

DirectedPlayOutcome OneToOneRules::drop(bool creatureHoldsItem)
{
    if (creatureHoldsItem)
        return DirectedPlayOutcome::Refused;
    ++_served;
    return DirectedPlayOutcome::Taken;
}

void OneToOneRules::pickUp(bool fromCreature)
{
    if (fromCreature && _served > 0)
        --_served;
}

DirectedPlayOutcome OneToOneRules::finish()
{
    // More items than creatures cannot stand: such a press changes nothing.
    if (difference() > 0)
        return DirectedPlayOutcome::TooMany;
    return DirectedPlayRules::finish();
}

int OneToOneRules::counterFrame() const
{
    // With n = 5 and 3 served this is 5 - 2 + 1 = 4; none served gives frame 1.
    return _number - std::abs(_served - _number) + 1;
}

} // namespace app
