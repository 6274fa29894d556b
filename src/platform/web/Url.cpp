/*
 * Splits an address into its parts by hand and joins them again; link resolution, origin checks
 * and file addresses all build on that. Parsing reports no failure: text that matches no other
 * part ends up in the path. Scheme and host are lowered on the way in, so later comparisons are
 * plain string ones. Percent escapes stay as written until localPathOf decodes the path.
 */
#include "platform/web/Url.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isSchemeChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Removes "." and ".." segments of an absolute path.
std::string normalisePath(const std::string& path)
{
    // "/a/b/../c" leaves the parts a and c and gives "/a/c"; "/a/b/.." gives "/a/". A ".." at the
    // root has nothing to pop and is dropped, and empty segments are skipped, so "//" shrinks to
    // "/".
    std::vector<std::string> parts;
    std::size_t i = 0;
    bool trailing = false;
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos)
            j = path.size();
        std::string seg = path.substr(i, j - i);
        trailing = false;
        if (seg == "..") {
            if (!parts.empty())
                parts.pop_back();
            trailing = true;
        } else if (seg == ".") {
            trailing = true;
        } else if (!seg.empty()) {
            parts.push_back(seg);
        }
        i = j + 1;
    }
    std::string out;
    for (const auto& p : parts)
        out += "/" + p;
    // trailing covers a path that ends in "." or ".."; after a final "/" the loop sees one more,
    // empty segment that clears it, so the last character is tested too.
    if (out.empty() || trailing || (!path.empty() && path.back() == '/'))
        out += "/";
    return out;
}

std::string percentDecode(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both hex digits must lie inside the text: "%20" becomes a space, while "100%" and "%zz"
        // are copied as they stand.
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

std::string urlScheme(std::string_view address)
{
    std::size_t colon = address.find(':');
    // The text before the first colon must start with a letter and hold scheme characters only, so
    // "/a:b" has no scheme.
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0])))
        return {};
    for (std::size_t i = 0; i < colon; ++i)
        if (!isSchemeChar(address[i]))
            return {};
    return lower(address.substr(0, colon));
}

Url Url::parse(std::string_view text)
{
    Url u;
    std::string_view rest = text;
    // The fragment is cut off first, since a "?", "/" or ":" after the "#" belongs to it.
    if (std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        u.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    u.scheme = urlScheme(rest);
    // Lowering keeps the length, so the scheme's size plus one for the colon still measures the
    // original text.
    if (!u.scheme.empty())
        rest = rest.substr(u.scheme.size() + 1);
    if (rest.substr(0, 2) == "//") {
        u.hasAuthority = true;
        rest = rest.substr(2);
        std::size_t end = rest.find_first_of("/?");
        std::string_view authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        // User information is dropped up to the last "@", so toString does not write it back.
        if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
            authority = authority.substr(at + 1);
        std::size_t colon = authority.rfind(':');
        if (colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
            u.port = std::string(authority.substr(colon + 1));
            authority = authority.substr(0, colon);
        }
        u.host = lower(authority);
    }
    if (std::size_t q = rest.find('?'); q != std::string_view::npos) {
        u.query = std::string(rest.substr(q + 1));
        rest = rest.substr(0, q);
    }
    u.path = std::string(rest);
    return u;
}

std::string Url::toString() const
{
    std::string out;
    if (!scheme.empty())
        out += scheme + ":";
    if (hasAuthority) {
        out += "//" + host;
        if (!port.empty())
            out += ":" + port;
    }
    out += path;
    // An empty query or fragment loses its mark: "a?" parsed and written again is "a".
    if (!query.empty())
        out += "?" + query;
    if (!fragment.empty())
        out += "#" + fragment;
    return out;
}

std::string Url::effectivePort() const
{
    if (!port.empty())
        return port;
    if (scheme == "http")
        return "80";
    if (scheme == "https")
        return "443";
    return {};
}

std::string resolveUrl(std::string_view base, std::string_view reference)
{
    Url ref = Url::parse(reference);
    if (!ref.scheme.empty()) {
        // Only an address with an authority is normalised; for "mailto:x" normalisePath would put
        // a "/" before the x.
        if (ref.hasAuthority && !ref.path.empty())
            ref.path = normalisePath(ref.path);
        return ref.toString();
    }
    Url b = Url::parse(base);
    if (b.scheme.empty())
        return std::string(reference);
    // Starting from a copy of the base keeps its scheme, host and port unless a branch replaces
    // them. The fragment is never inherited.
    Url out = b;
    out.fragment = ref.fragment;
    if (ref.hasAuthority) {
        out.host = ref.host;
        out.port = ref.port;
        out.path = normalisePath(ref.path.empty() ? "/" : ref.path);
        out.query = ref.query;
    } else if (ref.path.empty()) {
        // A bare "?" empties the query, while an empty reference keeps the base's.
        if (!ref.query.empty() || reference.find('?') != std::string_view::npos)
            out.query = ref.query;
    } else if (ref.path[0] == '/') {
        out.path = normalisePath(ref.path);
        out.query = ref.query;
    } else {
        std::string dir = b.path.substr(0, b.path.rfind('/') == std::string::npos ? 0 : b.path.rfind('/') + 1);
        if (dir.empty())
            dir = "/";
        out.path = normalisePath(dir + ref.path);
        out.query = ref.query;
    }
    return out.toString();
}

bool sameOrigin(std::string_view a, std::string_view b)
{
    Url x = Url::parse(a), y = Url::parse(b);
    return !x.scheme.empty() && x.hasAuthority && !x.host.empty() && x.scheme == y.scheme && x.host == y.host &&
           x.effectivePort() == y.effectivePort();
}

std::string fileUrl(const std::filesystem::path& path)
{
    std::string p = std::filesystem::absolute(path).lexically_normal().generic_string();
    std::string out = "file://";
    // Reading bytes as unsigned keeps c >> 4 within 0 to 15. A space, 0x20, becomes "%20".
    for (unsigned char c : p) {
        if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    // Without the closing "/" resolveUrl would take the directory's own name for a file and drop
    // it when resolving a relative link.
    if (std::filesystem::is_directory(path) && out.back() != '/')
        out += '/';
    return out;
}

std::optional<std::filesystem::path> localPathOf(std::string_view address)
{
    Url u = Url::parse(address);
    if (u.scheme != "file" || (!u.host.empty() && u.host != "localhost"))
        return std::nullopt;
    std::string path = percentDecode(u.path);
    // Tested after decoding, so a NUL written as "%00" is refused as well.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos)
        return std::nullopt;
    return std::filesystem::path(path).lexically_normal();
}

} // namespace platform
