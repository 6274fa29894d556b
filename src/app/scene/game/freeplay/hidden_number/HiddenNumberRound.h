#pragma once

#include <cstddef>
#include <vector>

namespace app {

// The rules of one hidden-number picture, without any display object: which copies are waiting,
// pressed or found, and when the picture is complete. The level forwards each press and release on
// a copy and plays the outcome.
class HiddenNumberRound {
public:
    enum class CopyState { waiting, pressed, found };
    enum class PressOutcome { pressed, ignored };
    enum class ReleaseOutcome { found, lastFound, ignored };

    // A picture with no copy would never complete: that is a build error.
    explicit HiddenNumberRound(std::size_t copies);

    // Only a waiting copy takes a press, so a second finger on a pressed or found copy counts nothing.
    PressOutcome press(std::size_t copy);
    // A pressed copy is found at the next release, wherever it is.
    ReleaseOutcome release(std::size_t copy);
    // A hint reaches only copies that are neither found nor pressed.
    bool canHint(std::size_t copy) const;
    // Every copy waiting again and nothing found.
    void reset();

    CopyState state(std::size_t copy) const { return _states.at(copy); }
    std::size_t copies() const { return _states.size(); }
    std::size_t foundCount() const { return _found; }
    bool complete() const { return _found >= _states.size(); }

    // The slots kept out of `slots` when `wanted` copies are to be shown: while there are too many, one
    // chosen at random (the integer part of a random fraction times the count) is dropped. The kept
    // indices in their order; all of them when there are no more than wanted.
    static std::vector<std::size_t> keptSlots(std::size_t slots, std::size_t wanted);

private:
    std::vector<CopyState> _states;
    std::size_t _found = 0;
};

} // namespace app
