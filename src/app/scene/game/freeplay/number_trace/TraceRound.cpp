/*
 * Counts touched spots against the list's size, one spot at most per call, and latches once they
 * are equal.
 */
#include "app/scene/game/freeplay/number_trace/TraceRound.h"

namespace app {

void TraceRound::addSpot(double x, double y, double width, double height)
{
    _spots.push_back({x, y, width, height, false});
}

TraceRound::Outcome TraceRound::touch(double x, double y)
{
    if (_completed)
        return Outcome::nothing;
    bool touched = false;
    for (std::size_t i = 0; i < _spots.size(); ++i) {
        Spot& s = _spots[i];
        // Both edges count: x 10 with width 20 takes 10 to 30. Where untouched spots overlap, the
        // one added earlier wins and the other needs a further call.
        if (s.touched || x < s.x || x > s.x + s.width || y < s.y || y > s.y + s.height)
            continue;
        s.touched = true;
        ++_touched;
        _lastTouched = i;
        touched = true;
        break;
    }
    if (_touched == _spots.size()) {
        _completed = true;
        return Outcome::completed;
    }
    return touched ? Outcome::touched : Outcome::nothing;
}

} // namespace app
