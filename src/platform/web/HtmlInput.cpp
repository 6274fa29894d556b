#include "platform/web/HtmlInput.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at s[i], or 0.
std::size_t sequenceLength(std::string_view s, std::size_t i)
{
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    unsigned cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2)
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr std::array<unsigned, 5> minimum{0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

bool isVoid(const std::string& tag)
{
    static const std::array<std::string_view, 16> names{"area",  "base",  "br",       "col",   "embed", "hr",
                                                        "img",   "input", "link",     "meta",  "param", "source",
                                                        "track", "wbr",   "basefont", "keygen"};
    return std::find(names.begin(), names.end(), tag) != names.end();
}

bool isRawText(const std::string& tag)
{
    return tag == "script" || tag == "style" || tag == "textarea" || tag == "title" || tag == "xmp";
}

// Elements whose start closes an open one of the same name (an unclosed <p> or <li> is not nested).
bool closesItsKind(const std::string& tag)
{
    static const std::array<std::string_view, 11> names{"p",  "li",     "dt",    "dd",    "tr",   "td",
                                                        "th", "option", "thead", "tbody", "tfoot"};
    return std::find(names.begin(), names.end(), tag) != names.end();
}

// The elements a stray end tag of another name cannot close through: the parser ignores an end tag of
// an ordinary element (span, a, b...) when one of these lies between it and the open element.
bool isSpecial(const std::string& tag)
{
    static const std::array<std::string_view, 83> names{
        "address", "applet",   "area",    "article",  "aside",      "base",     "basefont", "bgsound", "blockquote",
        "body",    "br",       "button",  "caption",  "center",     "col",      "colgroup", "dd",      "details",
        "dir",     "div",      "dl",      "dt",       "embed",      "fieldset", "figcaption", "figure", "footer",
        "form",    "frame",    "frameset", "h1",      "h2",         "h3",       "h4",       "h5",      "h6",
        "head",    "header",   "hgroup",  "hr",       "html",       "iframe",   "img",      "input",   "keygen",
        "li",      "link",     "listing", "main",     "marquee",    "menu",     "meta",     "nav",     "noembed",
        "noframes", "noscript", "object", "ol",       "p",          "param",    "plaintext", "pre",    "script",
        "section", "select",   "source",  "style",    "summary",    "table",    "tbody",    "td",      "template",
        "textarea", "tfoot",   "th",      "thead",    "title",      "tr",       "track",    "ul",      "wbr",
        "xmp",     "search"};
    return std::find(names.begin(), names.end(), tag) != names.end();
}

bool isScopeBoundary(const std::string& tag)
{
    return tag == "ul" || tag == "ol" || tag == "dl" || tag == "table" || tag == "div" || tag == "body";
}

std::string lowerName(std::string_view s, std::size_t& i)
{
    std::string name;
    while (i < s.size() &&
           (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == ':' || s[i] == '_'))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
    return name;
}

// The end of a tag that starts at i ('<'), past its '>', or the text's end. As the parser reads it: a
// quote opens a quoted value only right after an attribute's "=" (a quote inside an unquoted value or a
// name is an ordinary character).
std::size_t tagEnd(std::string_view s, std::size_t i)
{
    char quote = 0;
    bool valueMayStart = false;
    for (std::size_t k = i + 1; k < s.size(); ++k) {
        char c = s[k];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '>')
            return k + 1;
        if (valueMayStart && (c == '"' || c == '\'')) {
            quote = c;
            valueMayStart = false;
        } else if (c == '=') {
            valueMayStart = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            valueMayStart = false;
        }
    }
    return s.size();
}

// The end of a comment that starts at i ("<!--"), as the parser reads it: "<!-->" and "<!--->" are
// whole (empty) comments, and "--!>" ends one as "-->" does.
std::size_t commentEnd(std::string_view s, std::size_t i)
{
    std::size_t body = i + 4;
    if (s.substr(body, 1) == ">")
        return body + 1;
    if (s.substr(body, 2) == "->")
        return body + 2;
    std::size_t a = s.find("-->", body);
    std::size_t b = s.find("--!>", body);
    if (a == std::string_view::npos && b == std::string_view::npos)
        return s.size();
    return a <= b ? a + 3 : b + 4;
}

// Copies the text from i up to the next '<' and returns where that is (the text's end when none).
std::size_t copyTextUpToTag(std::string_view s, std::size_t i, std::string& out)
{
    std::size_t lt = std::min(s.find('<', i), s.size());
    out.append(s.substr(i, lt - i));
    return lt;
}

// Past the end tag of that name from `from` on (the text's end when there is none).
std::size_t pastEndTag(std::string_view s, std::size_t from, const std::string& name)
{
    for (std::size_t close = s.find("</", from); close != std::string_view::npos; close = s.find("</", close + 2)) {
        std::size_t n = close + 2;
        if (lowerName(s, n) == name)
            return tagEnd(s, close);
    }
    return s.size();
}

} // namespace

std::string HtmlInput::toValidUtf8(std::string_view bytes, bool* repaired)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t n = sequenceLength(bytes, i);
        auto c = static_cast<unsigned char>(bytes[i]);
        bool control = n == 1 && (c < 0x20 && c != '\t' && c != '\n' && c != '\r');
        if (n == 0 || control || (n == 1 && c == 0x7F)) {
            out += REPLACEMENT;
            if (repaired)
                *repaired = true;
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string HtmlInput::limitNesting(std::string_view s, std::size_t maxDepth, bool* flattened,
                                    std::size_t maxTableDepth)
{
    // The open elements, with the start tags left out kept as markers so that their end tags go too.
    struct Open {
        std::string name;
        bool dropped;
    };
    std::string out;
    out.reserve(s.size());
    std::vector<Open> open;
    // How many of each name are open: an end tag of a name none has is stray at once, without
    // a walk through the whole stack.
    std::unordered_map<std::string, std::size_t> openOfName;
    std::size_t depth = 0, tables = 0;
    auto popTo = [&](std::size_t index) {
        for (std::size_t k = index; k < open.size(); ++k) {
            --openOfName[open[k].name];
            if (!open[k].dropped) {
                --depth;
                tables -= open[k].name == "table";
            }
        }
        open.resize(index);
    };
    std::size_t i = 0;
    while ((i = copyTextUpToTag(s, i, out)) < s.size()) {
        if (s.substr(i, 4) == "<!--") {
            std::size_t end = commentEnd(s, i);
            out.append(s.substr(i, end - i));
            i = end;
            continue;
        }
        bool closing = i + 1 < s.size() && s[i + 1] == '/';
        std::size_t nameAt = i + (closing ? 2 : 1);
        if (nameAt >= s.size() || !std::isalpha(static_cast<unsigned char>(s[nameAt]))) {
            // Not a tag: "<!DOCTYPE", "<?", a lone "<".
            std::size_t end = (nameAt < s.size() && (s[nameAt] == '!' || s[nameAt] == '?')) ? tagEnd(s, i) : i + 1;
            out.append(s.substr(i, end - i));
            i = end;
            continue;
        }
        std::size_t k = nameAt;
        std::string name = lowerName(s, k);
        std::size_t end = tagEnd(s, i);
        std::string_view tag = s.substr(i, end - i);
        i = end;
        if (closing) {
            std::size_t at = openOfName[name] > 0 ? open.size() : 0;
            // An end tag of an ordinary element does not close through a special one: the parser
            // ignores it, and so the tree goes on deepening.
            const bool ordinary = !isSpecial(name);
            while (at > 0 && open[at - 1].name != name) {
                if (ordinary && isSpecial(open[at - 1].name)) {
                    at = 0;
                    break;
                }
                --at;
            }
            if (at == 0) {
                out.append(tag); // a stray end tag: harmless
            } else {
                if (!open[at - 1].dropped)
                    out.append(tag);
                popTo(at - 1);
            }
            continue;
        }
        // "/>" closes an element only in foreign content (SVG, MathML); an HTML element stays open.
        bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/' &&
                           (openOfName["svg"] > 0 || openOfName["math"] > 0 || name == "svg" || name == "math");
        if (isRawText(name)) {
            // Copied whole up to its end tag: its content is no markup.
            std::size_t stop = pastEndTag(s, i, name);
            out.append(tag);
            out.append(s.substr(i, stop - i));
            i = stop;
            continue;
        }
        if (isVoid(name) || selfClosing) {
            out.append(tag);
            continue;
        }
        if (closesItsKind(name)) {
            // Looks back a little way only, so that a long run of left-out tags costs no more.
            for (std::size_t at = open.size(), looked = 0; at > 0 && looked < 64; --at, ++looked) {
                const Open& o = open[at - 1];
                if (isScopeBoundary(o.name))
                    break;
                if (o.name == name) {
                    popTo(at - 1);
                    break;
                }
            }
        }
        bool drop = depth >= maxDepth || (name == "table" && tables >= maxTableDepth);
        open.push_back({name, drop});
        ++openOfName[name];
        if (drop) {
            if (flattened)
                *flattened = true;
            continue;
        }
        ++depth;
        tables += name == "table";
        out.append(tag);
    }
    return out;
}

std::string HtmlInput::withoutStyles(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while ((i = copyTextUpToTag(s, i, out)) < s.size()) {
        std::size_t k = i + 1;
        std::string name =
            k < s.size() && std::isalpha(static_cast<unsigned char>(s[k])) ? lowerName(s, k) : std::string();
        std::size_t end = tagEnd(s, i);
        if (name.empty()) {
            out.append(s.substr(i, end - i));
            i = end;
            continue;
        }
        if (name == "style" || name == "link") {
            // The whole style element, or the link to another sheet, goes.
            i = end;
            if (name == "style")
                i = pastEndTag(s, i, name);
            continue;
        }
        // The tag with its style="..." attribute left out.
        std::string_view tag = s.substr(i, end - i);
        i = end;
        std::string kept;
        char quote = 0;
        for (std::size_t p = 0; p < tag.size(); ++p) {
            char c = tag[p];
            if (!quote && (c == 's' || c == 'S') && p > 0 && std::isspace(static_cast<unsigned char>(tag[p - 1]))) {
                std::size_t q = p;
                std::string attr = lowerName(tag, q);
                while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
                    ++q;
                if (attr == "style" && q < tag.size() && tag[q] == '=') {
                    ++q;
                    while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
                        ++q;
                    if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                        std::size_t close = tag.find(tag[q], q + 1);
                        q = close == std::string_view::npos ? tag.size() - 1 : close + 1;
                    } else {
                        while (q < tag.size() && !std::isspace(static_cast<unsigned char>(tag[q])) && tag[q] != '>')
                            ++q;
                    }
                    p = q - 1;
                    continue;
                }
            }
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            }
            kept += c;
        }
        out += kept;
    }
    return out;
}

HtmlInput::Result HtmlInput::prepare(std::string_view bytes)
{
    Result r;
    if (bytes.size() > MAX_BYTES) {
        bytes = bytes.substr(0, MAX_BYTES);
        // Back off to the start of a character.
        std::size_t n = bytes.size();
        while (n > 0 && n > bytes.size() - 4 && (static_cast<unsigned char>(bytes[n - 1]) & 0xC0) == 0x80)
            --n;
        if (n > 0 && static_cast<unsigned char>(bytes[n - 1]) >= 0xC0)
            --n;
        bytes = bytes.substr(0, n);
        r.cut = true;
    }
    std::string text = toValidUtf8(bytes, &r.repaired);
    r.html = limitNesting(text, MAX_DEPTH, &r.flattened, MAX_TABLE_DEPTH);
    return r;
}

} // namespace platform
