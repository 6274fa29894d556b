#pragma once

#include <string>

namespace app {

// A run of frames of a sprite sheet played under one name; frames count from 1, both ends included.
struct SpriteSheetFrameLabel {
    std::string name;
    int startFrame = 1;
    int endFrame = 1;

    // "name: idle start frame: 1 end frame: 12"
    std::string toString() const
    {
        return "name: " + name + " start frame: " + std::to_string(startFrame) +
               " end frame: " + std::to_string(endFrame);
    }

    bool operator==(const SpriteSheetFrameLabel&) const = default;
};

} // namespace app
