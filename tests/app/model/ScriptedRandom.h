#pragma once

#include "platform/core/Random.h"

#include <deque>
#include <initializer_list>

// Feeds platform::random() from a script (0 once the script runs out) for the life of the object.
class ScriptedRandom {
public:
    ScriptedRandom()
    {
        _previous = platform::setRandomSource([this] {
            if (_values.empty())
                return 0.0;
            double v = _values.front();
            _values.pop_front();
            return v;
        });
    }
    ~ScriptedRandom() { platform::setRandomSource(_previous); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void script(std::initializer_list<double> values) { _values.insert(_values.end(), values); }
    std::size_t left() const { return _values.size(); }

private:
    std::deque<double> _values;
    platform::RandomSource _previous;
};
