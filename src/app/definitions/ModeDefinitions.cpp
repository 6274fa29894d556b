/*
 * Converts play mode ids to text and back; "null" has no branch of its own in fromString and
 * reaches 0 through the fallback, like any unknown text.
 */
#include "app/definitions/ModeDefinitions.h"

namespace app {

std::string ModeDefinitions::toString(unsigned value)
{
    switch (value) {
    case NULL_VALUE:
        return "null";
    case FREE_PLAY:
        return "free_play";
    case DIRECTED_PLAY:
        return "directed_play";
    default:
        return {};
    }
}

unsigned ModeDefinitions::fromString(std::string_view text)
{
    if (text == "free_play")
        return FREE_PLAY;
    if (text == "directed_play")
        return DIRECTED_PLAY;
    return NULL_VALUE;
}

} // namespace app
