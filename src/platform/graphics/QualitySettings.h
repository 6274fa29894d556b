#pragma once

#include "platform/graphics/StageQuality.h"

#include <cairo.h>

namespace platform {

// What a stage quality means to the drawing code. Only the platform's drawing sources include this.
struct QualitySettings {
    cairo_antialias_t antialias;
    cairo_filter_t filter;
    int maxGlowPasses;
    bool subpixelText;
};

QualitySettings qualitySettings(StageQuality q);

} // namespace platform
