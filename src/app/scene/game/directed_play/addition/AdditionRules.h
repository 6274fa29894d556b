#pragma once

#include "app/scene/game/directed_play/DirectedPlayRules.h"

namespace app {

// The addition game's rules: t creatures stand in the group at the start, the child brings more
// from the conveyor (or takes them out again), and the answer is right when exactly the target
// total T = n + t stand there. Counts and differences are signed.
class AdditionRules : public DirectedPlayRules {
public:
    AdditionRules(int number, int startValue, int targetTotal)
        : DirectedPlayRules(number), _startValue(startValue), _targetTotal(targetTotal), _placed(startValue)
    {
    }

    // The creatures that really stand in the group once the skin is read (its places decide).
    void startWith(int placed) { _placed = placed; }
    // A creature taken from the conveyor: refused once the group holds two or more too many.
    DirectedPlayOutcome mayTakeFromConveyor() const;
    // A creature picked up from the group.
    void takeFromGroup() { --_placed; }
    // A creature let go over the group: refused (it goes home) when no slot is free.
    DirectedPlayOutcome drop(bool freeSlot);

    // Extra creatures highlighted with too many, silhouettes with too few, in the mode switched on
    // and only once help is on.
    GroupHelp help() const;
    GroupHelpModes& helpModes() { return _modes; }
    const GroupHelpModes& helpModes() const { return _modes; }

    int startValue() const { return _startValue; }
    int targetTotal() const { return _targetTotal; }
    int placed() const { return _placed; }
    int difference() const override { return _placed - _targetTotal; }
    int counterFrame() const override { return _placed + 1; }
    // The statistics keep the addition's total.
    int statsNumber() const override { return _targetTotal; }

private:
    int _startValue;
    int _targetTotal;
    int _placed;
    GroupHelpModes _modes;
};

} // namespace app
