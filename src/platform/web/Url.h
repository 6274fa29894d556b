#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The parts of an address the web view needs: "scheme://authority/path?query#fragment". Not a full
// parser: enough to resolve a page's links and tell whose host an address is on.
struct Url {
    std::string scheme;   // lower case, without ":"; empty for a relative reference
    std::string host;     // lower case, without user or port
    std::string port;     // empty when not given
    std::string path;     // "/..." for hierarchical addresses; the rest for others ("mailto:" keeps the address)
    std::string query;    // without "?"
    std::string fragment; // without "#"
    bool hasAuthority = false;

    static Url parse(std::string_view text);
    std::string toString() const;

    // The scheme's port when none is given ("80" for http, "443" for https).
    std::string effectivePort() const;
};

// A reference resolved against a base address, as a page's links and images are. A reference that
// has a scheme stands alone.
std::string resolveUrl(std::string_view base, std::string_view reference);

// The lower-case scheme of an address, empty when it has none.
std::string urlScheme(std::string_view address);

// Same scheme, host and port.
bool sameOrigin(std::string_view a, std::string_view b);

// A file: address for a local path, and back (nothing when the address is not a local file's).
std::string fileUrl(const std::filesystem::path& path);
std::optional<std::filesystem::path> localPathOf(std::string_view address);

} // namespace platform
