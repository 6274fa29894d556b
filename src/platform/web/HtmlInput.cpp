#include "platform/web/HtmlInput.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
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
    static const std::array<std::string_view, 16> names{"area", "base", "br", "col", "embed", "hr", "img", "input",
                                                        "link", "meta", "param", "source", "track", "wbr",
                                                        "basefont", "keygen"};
    return std::find(names.begin(), names.end(), tag) != names.end();
}

bool isRawText(const std::string& tag)
{
    return tag == "script" || tag == "style" || tag == "textarea" || tag == "title" || tag == "xmp";
}

// Elements whose start closes an open one of the same name (an unclosed <p> or <li> is not nested).
bool closesItsKind(const std::string& tag)
{
    static const std::array<std::string_view, 11> names{"p", "li", "dt", "dd", "tr", "td", "th", "option",
                                                        "thead", "tbody", "tfoot"};
    return std::find(names.begin(), names.end(), tag) != names.end();
}

bool isScopeBoundary(const std::string& tag)
{
    return tag == "ul" || tag == "ol" || tag == "dl" || tag == "table" || tag == "div" || tag == "body";
}

std::string lowerName(std::string_view s, std::size_t& i)
{
    std::string name;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == ':' || s[i] == '_'))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
    return name;
}

// The end of a tag that starts at i ('<'), past its '>' (quotes respected), or the text's end.
std::size_t tagEnd(std::string_view s, std::size_t i)
{
    char quote = 0;
    for (std::size_t k = i + 1; k < s.size(); ++k) {
        char c = s[k];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return k + 1;
        }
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

std::string HtmlInput::limitNesting(std::string_view s, std::size_t maxDepth, bool* flattened)
{
    std::string out;
    out.reserve(s.size());
    std::vector<std::string> open;
    std::map<std::string, std::size_t> dropped;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t lt = s.find('<', i);
        if (lt == std::string_view::npos) {
            out.append(s.substr(i));
            break;
        }
        out.append(s.substr(i, lt - i));
        i = lt;
        if (s.substr(i, 4) == "<!--") {
            std::size_t end = s.find("-->", i + 4);
            end = end == std::string_view::npos ? s.size() : end + 3;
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
            auto it = std::find(open.rbegin(), open.rend(), name);
            if (it != open.rend()) {
                open.erase(std::next(it).base(), open.end());
                out.append(tag);
            } else if (dropped[name] > 0) {
                --dropped[name];
            } else {
                out.append(tag);
            }
            continue;
        }
        bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/';
        if (isRawText(name)) {
            // Copied whole up to its end tag: its content is no markup.
            std::string endTag = "</" + name;
            std::size_t close = i;
            for (;;) {
                close = s.find("</", close);
                if (close == std::string_view::npos)
                    break;
                std::size_t n = close + 2;
                if (lowerName(s, n) == name)
                    break;
                close += 2;
            }
            std::size_t stop = close == std::string_view::npos ? s.size() : tagEnd(s, close);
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
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (isScopeBoundary(*it))
                    break;
                if (*it == name) {
                    open.erase(std::next(it).base(), open.end());
                    break;
                }
            }
        }
        if (open.size() >= maxDepth) {
            ++dropped[name];
            if (flattened)
                *flattened = true;
            continue;
        }
        open.push_back(name);
        out.append(tag);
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
    r.html = limitNesting(text, MAX_DEPTH, &r.flattened);
    return r;
}

} // namespace platform
