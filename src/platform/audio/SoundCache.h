#pragma once

#include "platform/audio/SoundData.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// Decodes each sound file once and hands the same PCM to every Sound made from it. Files stay
// decoded while anyone uses them; the most recently loaded ones are also kept for a while after
// their last user lets go (up to RETAIN_BYTES), because scenes fetch their music again on every
// activation and decoding a music loop costs tens of milliseconds. The bound is about two music
// loops: the scene just left and the hub's, not every round's music of a session.
class SoundCache {
public:
    static constexpr std::size_t RETAIN_BYTES = 16u << 20;

    // Throws SoundLoadError when the file cannot be decoded.
    static std::shared_ptr<const SoundData> load(const std::string& path);
    // How many files were decoded so far (tests check that a second load decodes nothing).
    static int decodeCount();
    // What is kept for files no one uses any more (within RETAIN_BYTES).
    static std::size_t retainedBytes();
    // Forgets everything (tests).
    static void clear();
};

} // namespace platform
