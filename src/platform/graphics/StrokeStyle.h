/*
 * Describes a stroke as plain values compared field by field; a default one is 1 wide, black,
 * opaque and mitred.
 */
#pragma once

#include <cstdint>

namespace platform {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
    double width = 1;
    std::uint32_t color = 0; // 0xRRGGBB
    double alpha = 1;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    double miterLimit = 4;
    bool operator==(const StrokeStyle&) const = default;
};

} // namespace platform
