#pragma once

#include <cstdint>
#include <string>

namespace platform {

// How a text field's characters look. Sizes are in pixels of the field's own space.
struct TextFormat {
    enum class Align { Left, Center, Right };

    // A family name, or "_sans" (DejaVu Sans), "_serif", "_typewriter". Any family falls back to
    // DejaVu Sans for what it lacks.
    std::string font = "Comic Neue";
    double size = 12;
    std::uint32_t color = 0x000000; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    double leading = 0; // extra pixels between lines

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
