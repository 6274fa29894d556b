#pragma once

#include "platform/graphics/StageQuality.h"

namespace platform {

// What a content hook needs to know about the draw it is part of.
struct RenderOptions {
    StageQuality quality = StageQuality::High;
};

} // namespace platform
