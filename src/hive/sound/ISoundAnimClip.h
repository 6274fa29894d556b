#pragma once

namespace hive {

// The timeline clip a sound-driven animation moves: frames numbered from 1.
class ISoundAnimClip {
public:
    virtual ~ISoundAnimClip() = default;
    virtual void gotoAndStop(int frame) = 0;
    virtual int totalFrames() const = 0;
    // The stage's frame rate while the clip is on a stage; 0 or less while it is not.
    virtual double stageFrameRate() const = 0;
};

} // namespace hive
