#pragma once

#include <string>
#include <string_view>

namespace app {

// The play modes. (NULL is a macro in C++, so the empty mode is NULL_VALUE.)
struct ModeDefinitions {
    static constexpr unsigned NULL_VALUE = 0;
    static constexpr unsigned FREE_PLAY = 1;
    static constexpr unsigned DIRECTED_PLAY = 2;
    static constexpr unsigned FIRST_VALUE = 1;

    // "null", "free_play" or "directed_play"; an empty text for any other value.
    static std::string toString(unsigned value);
    // 0 for any text that names no mode.
    static unsigned fromString(std::string_view text);
};

} // namespace app
