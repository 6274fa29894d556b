#pragma once

#include "app/scene/game/directed_play/DirectedPlayRules.h"

namespace app {

// The subtraction game's rules: T creatures stand in the group, the child takes n of them into the
// take-away box, and the answer is right when exactly n are there, so that t remain. Counts and
// differences are signed. Once the box has held the right count, a creature from the group is
// refused while the box holds two or more too many, so the box never holds more than n + 2.
class SubtractionRules : public DirectedPlayRules {
public:
    SubtractionRules(int number, int creatures) : DirectedPlayRules(number), _creatures(creatures) {}

    // A press on a creature, in the box or in the group: refused or taken (a taken press may still
    // pick nothing up, so the count moves only with pickedUp).
    DirectedPlayOutcome mayPickUp(bool fromBox);
    // A creature picked up; from the box, it leaves the box's count.
    void pickedUp(bool fromBox);
    // A creature let go over the box: refused (it goes back to the group) when no place is free.
    DirectedPlayOutcome drop(bool freePlace);

    // Silhouettes with too many in the box (the places left empty in the group), extra creatures
    // highlighted with too few, in the mode switched on and only once help is on.
    GroupHelp help() const;
    GroupHelpModes& helpModes() { return _modes; }
    const GroupHelpModes& helpModes() const { return _modes; }

    int creatures() const { return _creatures; }
    int removed() const { return _removed; }
    int remaining() const { return _creatures - _removed; }
    bool withinLimits() const { return _withinLimits; }
    int difference() const override { return _removed - _number; }
    int counterFrame() const override { return remaining() + 1; }

private:
    int _creatures;
    int _removed = 0;
    bool _withinLimits = false;
    GroupHelpModes _modes;
};

} // namespace app
