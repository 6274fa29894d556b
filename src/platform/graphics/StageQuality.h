#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The stage's rendering quality. Every quality antialiases vector art; they differ in how bitmaps
// are filtered when they are scaled or rotated, in how many blur passes a glow may use, and in
// whether text glyphs keep their subpixel positions.
enum class StageQuality { Low, Medium, High, Best };

// "low", "medium", "high", "best".
std::string_view toString(StageQuality q);
// Accepts the four names in any letter case; anything else gives nothing.
std::optional<StageQuality> parseStageQuality(std::string_view name);

} // namespace platform
