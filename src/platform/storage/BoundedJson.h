#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bounds for JSON the app reads from files. The JSON library recurses once per level when it writes
// or copies a value, so a deeply nested document would overflow the stack long after it was read;
// such documents, and huge ones, are refused up front. No record or frame list comes near these.
struct JsonLimits {
    std::size_t maxBytes = 1024 * 1024;
    int maxDepth = 32;
};

// The parsed document, or nothing with the reason in problem (too large, too deep, malformed).
// Never throws.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& problem, JsonLimits limits = {});

} // namespace platform
