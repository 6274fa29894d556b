#pragma once

#include <string>

namespace platform {

// A named frame of a timeline clip. Frames count from 1.
struct FrameLabel {
    std::string name;
    int frame = 1;
    bool operator==(const FrameLabel&) const = default;
};

} // namespace platform
