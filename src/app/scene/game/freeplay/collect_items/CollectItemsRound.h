#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <optional>

namespace app {

// The rules of one collect-items round, without a stage: which placeholders a number keeps, the
// count of creatures in the jar and popped out again, when the hub's drop-down button must go off,
// whether a flick throws a creature into the jar, and the payoff grid.
class CollectItemsRound {
public:
    static constexpr unsigned MAX_ROW_ITEMS = 5;

    explicit CollectItemsRound(unsigned numberToCollect) : _numberToCollect(numberToCollect) {}

    // Placeholder k (from 1) of a creature to collect, or of a wrong creature, is kept for the number.
    static bool keepsCorrect(unsigned k, unsigned numberToCollect) { return k <= numberToCollect; }
    static bool keepsWrong(unsigned k, unsigned numberToCollect);
    // A flick docks when it points less than 90 degrees away from the jar.
    static bool flickDocks(platform::Point flick, platform::Point creature, platform::Point jar);
    // The place of creature i (from 0) of n in the grid over the bounds.
    static platform::Point payoffPlace(unsigned i, unsigned n, const platform::Rectangle& bounds);

    // How many creatures the level holds (what the round waits for).
    void setCreatureCount(unsigned count) { _creatureCount = count; }
    void reset();

    // A creature starts docking: true when every other one has finished, so the drop-down button
    // goes off until it has.
    bool dockingStarted() const { return _collectedCount + 1 == _creatureCount; }
    struct Collected {
        unsigned count;
        bool allIn;
    };
    Collected collected();
    struct Ejection {
        unsigned index;
        // The first of the count-out: the counter starts again.
        bool first;
    };
    // The next creature to pop out; none once all are out.
    std::optional<Ejection> nextEjection();

    unsigned numberToCollect() const { return _numberToCollect; }
    unsigned creatureCount() const { return _creatureCount; }
    unsigned collectedCount() const { return _collectedCount; }
    unsigned payoffCount() const { return _payoffCount; }

private:
    unsigned _numberToCollect;
    unsigned _creatureCount = 0;
    unsigned _collectedCount = 0;
    unsigned _payoffCount = 0;
};

} // namespace app
