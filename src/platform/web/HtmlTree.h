#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What the layout will build of a page, measured before it does: the page's text goes through the same
// HTML parser the layout uses, so what counts is what that parser nests (a stray end tag it drops, an
// attribute or comment it ends earlier than it seems), not what the markup seems to say.
//
// The layout's work grows with the tree's depth (its style and layout code recurse once per level) and
// its size: a page over either budget is not laid out at all, and the caller shows another.
struct HtmlTree {
    // Elements inside one another, the document's root at depth 1.
    static constexpr std::size_t MAX_DEPTH = 128;
    // Elements in all, and the tags looked at before parsing (so the parser itself is never handed more).
    static constexpr std::size_t MAX_ELEMENTS = 4000;

    struct Size {
        std::size_t depth = 0;
        std::size_t elements = 0;
        bool tooManyTags = false; // over MAX_ELEMENTS start tags: not parsed
    };

    static Size measure(std::string_view html);
    // "" when a page of this text is within the budgets once made safe (HtmlInput), else why not.
    static std::string problem(std::string_view bytes);
    // The same for a text that HtmlInput has already made safe.
    static std::string problemOfPrepared(std::string_view html);
};

} // namespace platform
