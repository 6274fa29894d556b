#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Makes any bytes safe to hand to the HTML layout: at most MAX_BYTES (cut at a character boundary),
// valid UTF-8 without NUL or control characters (each bad byte becomes U+FFFD), and elements nested
// at most MAX_DEPTH deep (start tags further down are left out, their text kept), because the layout
// recurses once per level.
struct HtmlInput {
    static constexpr std::size_t MAX_BYTES = 512 * 1024;
    static constexpr std::size_t MAX_DEPTH = 96;

    struct Result {
        std::string html;
        bool cut = false;       // longer than MAX_BYTES
        bool repaired = false;  // bytes replaced
        bool flattened = false; // nesting limited
    };

    static Result prepare(std::string_view bytes);
    static std::string toValidUtf8(std::string_view bytes, bool* repaired = nullptr);
    static std::string limitNesting(std::string_view html, std::size_t maxDepth, bool* flattened = nullptr);
};

} // namespace platform
