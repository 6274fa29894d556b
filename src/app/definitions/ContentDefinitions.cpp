/*
 * Converts content type ids to text and back by exact, case-sensitive match; an unknown id such as
 * 7 becomes an empty text, which reads back as 0.
 */
#include "app/definitions/ContentDefinitions.h"

namespace app {

std::string ContentDefinitions::toString(unsigned value)
{
    switch (value) {
    case NULL_VALUE:
        return "null";
    case NUMBERS:
        return "numbers";
    case SHAPES:
        return "shapes";
    default:
        return {};
    }
}

unsigned ContentDefinitions::fromString(std::string_view text)
{
    if (text == "numbers")
        return NUMBERS;
    if (text == "shapes")
        return SHAPES;
    return NULL_VALUE;
}

} // namespace app
