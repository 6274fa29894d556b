/*
 * Turns the attribute text of a pugixml node into checked values, with number as the shared parser
 * beneath positive, integer and unit. A missing attribute gives the fallback or, where it is
 * required, an error. Each failed check ends in fail, which throws, so code after a check can rely
 * on the value. The source pointer is held without ownership and must outlive the context.
 */
#include "platform/library/XmlContext.h"

#include "platform/library/LibraryLoadError.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

int XmlContext::lineOf(const pugi::xml_node& node) const
{
    // The source turns the node's byte offset into a line, so the node must come from the document
    // parsed from that same source.
    return _source->lineOf(node.offset_debug());
}

void XmlContext::fail(const pugi::xml_node& node, const std::string& message) const
{
    std::string what = "<" + std::string(node.name()) + ">";
    // A node right under the library element is the symbol itself, so its name follows the element
    // directly; a deeper node gets "in symbol" before the name. With no symbol set, the element
    // stands alone.
    bool isSymbol = std::string_view(node.parent().name()) == "library";
    if (!_symbol.empty())
        what += (isSymbol ? " \"" : " in symbol \"") + _symbol + "\"";
    throw LibraryLoadError(_source->file, lineOf(node), what + ": " + message);
}

void XmlContext::checkAttributes(const pugi::xml_node& node, std::initializer_list<const NameSet*> sets,
                                 std::initializer_list<std::string_view> extra) const
{
    for (auto a : node.attributes()) {
        std::string_view n = a.name();
        // One match in extra or in a set is enough. NameSet compares transparently, so looking up
        // a string_view builds no string.
        bool known = std::find(extra.begin(), extra.end(), n) != extra.end();
        for (auto* s : sets)
            known = known || s->count(n) > 0;
        if (!known)
            fail(node, "unknown attribute \"" + std::string(n) + "\"");
    }
}

void XmlContext::noChildren(const pugi::xml_node& node) const
{
    // Only child elements are faults; other nodes, such as text, pass. The error carries the
    // child's line, not the parent's.
    for (auto c : node.children())
        if (c.type() == pugi::node_element)
            fail(c, "unexpected element inside <" + std::string(node.name()) + ">");
}

std::string XmlContext::text(const pugi::xml_node& node, const char* attr, bool required) const
{
    auto a = node.attribute(attr);
    if (!a) {
        if (required)
            fail(node, "the attribute \"" + std::string(attr) + "\" is missing");
        // An absent optional attribute and one written empty look the same to the caller.
        return {};
    }
    return a.value();
}

double XmlContext::number(const pugi::xml_node& node, const char* attr, double fallback, bool required) const
{
    auto a = node.attribute(attr);
    if (!a) {
        if (required)
            fail(node, "the attribute \"" + std::string(attr) + "\" is missing");
        return fallback;
    }
    // from_chars skips no leading blanks and stops at trailing ones, so spaces at both ends are
    // cut first.
    std::string_view s = a.value();
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Parsing must reach the end of the text: "12px" stops at the p and fails. The finite check is
    // needed because from_chars accepts "inf" and "nan".
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        fail(node, "attribute \"" + std::string(attr) + "\" is not a number: \"" + a.value() + "\"");
    return v;
}

double XmlContext::positive(const pugi::xml_node& node, const char* attr, bool required, double fallback) const
{
    double v = number(node, attr, fallback, required);
    // Only a written value is checked, so the default fallback of 0 passes and can stand for an
    // absent attribute.
    if (node.attribute(attr) && v <= 0)
        fail(node, "attribute \"" + std::string(attr) + "\" must be above 0");
    return v;
}

int XmlContext::integer(const pugi::xml_node& node, const char* attr, int fallback, bool required) const
{
    double v = number(node, attr, fallback, required);
    // The bound keeps the cast below within a 32-bit int. "3.0" passes as 3, "2.5" fails.
    if (v != std::floor(v) || std::fabs(v) > 1e9)
        fail(node,
             "attribute \"" + std::string(attr) + "\" is not a whole number: \"" + node.attribute(attr).value() + "\"");
    return int(v);
}

bool XmlContext::boolean(const pugi::xml_node& node, const char* attr, bool fallback) const
{
    auto a = node.attribute(attr);
    if (!a)
        return fallback;
    std::string_view s = a.value();
    if (s == "true")
        return true;
    if (s == "false")
        return false;
    fail(node, "attribute \"" + std::string(attr) + "\" must be \"true\" or \"false\", not \"" + a.value() + "\"");
}

double XmlContext::unit(const pugi::xml_node& node, const char* attr) const
{
    double v = number(node, attr, 1);
    if (v < 0 || v > 1)
        fail(node, "attribute \"" + std::string(attr) + "\" must lie between 0 and 1");
    return v;
}

std::optional<std::uint32_t> XmlContext::colour(const pugi::xml_node& node, const char* attr,
                                                std::optional<std::uint32_t> fallback) const
{
    auto a = node.attribute(attr);
    if (!a)
        return fallback;
    std::string s = a.value();
    // "none" wins over the fallback, so an attribute can switch off a colour that would otherwise
    // apply.
    if (s == "none")
        return std::nullopt;
    std::string hex = s.size() > 1 ? s.substr(1) : std::string();
    // Lengths 4 and 7 include the # sign. With the digits checked here, stoul below cannot throw
    // or stop early.
    if ((s.size() != 4 && s.size() != 7) || s[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(node, "attribute \"" + std::string(attr) + "\" is not a colour (#RRGGBB): \"" + s + "\"");
    // Each short digit is doubled: "#1af" becomes "11aaff", giving 0x11AAFF.
    if (hex.size() == 3)
        hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    return std::uint32_t(std::stoul(hex, nullptr, 16));
}

std::string XmlContext::trimmed(std::string_view s)
{
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    auto e = s.find_last_not_of(" \t\r\n");
    // e is the index of the last kept character, hence the + 1: for " ab " b is 1, e is 2 and the
    // length is 2.
    return std::string(s.substr(b, e - b + 1));
}

} // namespace platform
