#pragma once

#include <string>
#include <string_view>

namespace app {

// The content types. (NULL is a macro in C++, so the empty type is NULL_VALUE.)
struct ContentDefinitions {
    static constexpr unsigned NULL_VALUE = 0;
    static constexpr unsigned NUMBERS = 1;
    static constexpr unsigned SHAPES = 2;
    static constexpr unsigned FIRST_VALUE = 1;

    // "null", "numbers" or "shapes"; an empty text for any other value.
    static std::string toString(unsigned value);
    // 0 for any text that names no content type.
    static unsigned fromString(std::string_view text);
};

} // namespace app
