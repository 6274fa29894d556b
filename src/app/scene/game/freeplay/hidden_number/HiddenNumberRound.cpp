/*
 * Each copy goes one way, from waiting to pressed to found, and _found counts that last step once
 * per copy, so it never passes the number of copies until reset() clears both together.
 */
#include "app/scene/game/freeplay/hidden_number/HiddenNumberRound.h"

#include "platform/core/Random.h"

#include <stdexcept>

namespace app {

HiddenNumberRound::HiddenNumberRound(std::size_t copies) : _states(copies, CopyState::waiting)
{
    if (copies == 0)
        throw std::invalid_argument("a hidden-number picture needs at least one copy to find");
}

HiddenNumberRound::PressOutcome HiddenNumberRound::press(std::size_t copy)
{
    // The bounds test comes first, so an index past the end never reads _states.
    if (copy >= _states.size() || _states[copy] != CopyState::waiting)
        return PressOutcome::ignored;
    _states[copy] = CopyState::pressed;
    return PressOutcome::pressed;
}

HiddenNumberRound::ReleaseOutcome HiddenNumberRound::release(std::size_t copy)
{
    if (copy >= _states.size() || _states[copy] != CopyState::pressed)
        return ReleaseOutcome::ignored;
    _states[copy] = CopyState::found;
    ++_found;
    return complete() ? ReleaseOutcome::lastFound : ReleaseOutcome::found;
}

bool HiddenNumberRound::canHint(std::size_t copy) const
{
    return copy < _states.size() && _states[copy] == CopyState::waiting;
}

void HiddenNumberRound::reset()
{
    for (auto& s : _states)
        s = CopyState::waiting;
    _found = 0;
}

std::vector<std::size_t> HiddenNumberRound::keptSlots(std::size_t slots, std::size_t wanted)
{
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < slots; ++i)
        kept.push_back(i);
    while (kept.size() > wanted) {
        // With 5 slots left, a random 0.5 gives 2.5, cut to index 2. The clamp covers a product
        // that reaches the size, and erasing keeps the other slots in rising order.
        auto at = static_cast<std::size_t>(platform::random() * static_cast<double>(kept.size()));
        if (at >= kept.size())
            at = kept.size() - 1;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return kept;
}

} // namespace app
