#include "platform/web/HtmlTree.h"

#include "platform/web/HtmlInput.h"

#include <gumbo.h>

#include <cctype>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Start tags as a lenient reader sees them: "<" and a letter. An upper bound of what a parser makes
// of them, since it makes elements only from such tags (and a few of its own).
std::size_t startTags(std::string_view s, std::size_t enough)
{
    std::size_t n = 0;
    for (std::size_t i = s.find('<'); i != std::string_view::npos && n <= enough; i = s.find('<', i + 1))
        if (i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1])))
            ++n;
    return n;
}

struct OutputFree {
    void operator()(GumboOutput* o) const { gumbo_destroy_output(&kGumboDefaultOptions, o); }
};

} // namespace

HtmlTree::Size HtmlTree::measure(std::string_view html)
{
    Size size;
    // The parser adds html, head and body of its own, besides those in the text.
    if (startTags(html, MAX_ELEMENTS) > MAX_ELEMENTS) {
        size.tooManyTags = true;
        return size;
    }
    std::unique_ptr<GumboOutput, OutputFree> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
    if (!output || !output->root)
        return size;
    // A stack of our own: the tree may be deep.
    std::vector<std::pair<const GumboNode*, std::size_t>> todo{{output->root, 1}};
    while (!todo.empty()) {
        auto [node, depth] = todo.back();
        todo.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        ++size.elements;
        size.depth = std::max(size.depth, depth);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            todo.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
    }
    return size;
}

std::string HtmlTree::problemOfPrepared(std::string_view html)
{
    Size size = measure(html);
    if (size.tooManyTags)
        return "it has more than " + std::to_string(MAX_ELEMENTS) + " tags";
    if (size.depth > MAX_DEPTH)
        return "its elements nest " + std::to_string(size.depth) + " deep, more than " + std::to_string(MAX_DEPTH);
    if (size.elements > MAX_ELEMENTS)
        return "it has " + std::to_string(size.elements) + " elements, more than " + std::to_string(MAX_ELEMENTS);
    return {};
}

std::string HtmlTree::problem(std::string_view bytes)
{
    return problemOfPrepared(HtmlInput::prepare(bytes).html);
}

} // namespace platform
