/*
 * Refuses a JSON text that is too long or too deeply nested before nlohmann's parser builds
 * anything from it. The size test comes first, so the depth scan runs over at most maxBytes
 * characters; refusals and exceptions alike end as an empty optional with the reason in problem.
 */
#include "platform/storage/BoundedJson.h"

#include <algorithm>

namespace platform {

namespace {

// The deepest nesting of arrays and objects, counting only brackets outside strings; it stops
// counting once past the limit. Malformed text is left to the parser.
int nestingDepth(std::string_view text, int limit)
{
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so in "a\"[" the inner quote does
            // not end the string and the bracket stays uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // A bare number gives 0 and [[1]] gives 2; with a limit of 32 the scan stops at the
            // 33rd open level.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& problem, JsonLimits limits)
{
    try {
        if (text.size() > limits.maxBytes) {
            problem = "larger than " + std::to_string(limits.maxBytes) + " bytes";
            return std::nullopt;
        }
        if (nestingDepth(text, limits.maxDepth) > limits.maxDepth) {
            problem = "nested more than " + std::to_string(limits.maxDepth) + " levels deep";
            return std::nullopt;
        }
        return nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

} // namespace platform
