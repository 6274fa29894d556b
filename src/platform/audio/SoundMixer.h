#pragma once

#include "platform/audio/SoundTransform.h"

namespace platform {

// The transform over everything that plays: master volume and balance. Muting is volume 0.
// It holds whether a device runs or not, and a device started later begins with it.
class SoundMixer {
public:
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& transform);
};

} // namespace platform
