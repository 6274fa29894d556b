#pragma once

#include "app/scene/game/directed_play/DirectedPlayRules.h"

namespace app {

// The one-to-one game's rules: n creatures, each takes one item; the answer is right when every
// creature holds one. A finish press with too few is a wrong answer; the count can never be more.
class OneToOneRules : public DirectedPlayRules {
public:
    explicit OneToOneRules(int number) : DirectedPlayRules(number) {}

    // An item let go over a creature: refused when the creature holds one already.
    DirectedPlayOutcome drop(bool creatureHoldsItem);
    // An item picked up, from a creature or from the conveyor.
    void pickUp(bool fromCreature);
    DirectedPlayOutcome finish() override;

    int served() const { return _served; }
    int difference() const override { return _served - _number; }
    // The counter counts up to n: n minus how far the served count is from n, plus one.
    int counterFrame() const override;

private:
    int _served = 0;
};

} // namespace app
