#pragma once

#include <optional>
#include <string_view>

namespace platform {

// What a library symbol makes: a timeline clip, a sprite, a shape, bitmap data, a sound or a text field.
enum class SymbolKind { Clip, Sprite, Shape, Bitmap, Sound, Text };

// "clip", "sprite", "shape", "bitmap", "sound", "text".
std::string_view toString(SymbolKind kind);
std::optional<SymbolKind> parseSymbolKind(std::string_view name);

} // namespace platform
