#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Makes any bytes safe to hand to the HTML layout: at most MAX_BYTES (cut at a character boundary),
// valid UTF-8 without NUL or control characters (each bad byte becomes U+FFFD), and elements nested
// at most MAX_DEPTH deep (start tags further down are left out, their text kept), because the layout
// recurses once per level. Nesting is counted as the HTML parser nests (a stray end tag it ignores does
// not close anything here either); HtmlTree checks the result on the parser's own tree.
struct HtmlInput {
    static constexpr std::size_t MAX_BYTES = 512 * 1024;
    static constexpr std::size_t MAX_DEPTH = 96;
    // Tables inside tables: each level lays its cells out more than once, so the cost grows
    // exponentially with this depth.
    static constexpr std::size_t MAX_TABLE_DEPTH = 4;

    struct Result {
        std::string html;
        bool cut = false;       // longer than MAX_BYTES
        bool repaired = false;  // bytes replaced
        bool flattened = false; // nesting limited
    };

    static Result prepare(std::string_view bytes);
    // Boxes that size to their content (inline blocks, floats, tables, positioned boxes) inside one
    // another: each level lays its content out more than once, so a page may nest at most this many.
    static constexpr int MAX_SHRINK_TO_FIT_NESTING = 8;
    // The page without its style sheets and style attributes, for a page whose styles nest too deeply.
    static std::string withoutStyles(std::string_view html);
    static std::string toValidUtf8(std::string_view bytes, bool* repaired = nullptr);
    static std::string limitNesting(std::string_view html, std::size_t maxDepth, bool* flattened = nullptr,
                                    std::size_t maxTableDepth = MAX_TABLE_DEPTH);
};

} // namespace platform
