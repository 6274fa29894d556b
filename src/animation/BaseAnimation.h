#pragma once

#include "platform/display/Sprite.h"
#include "platform/timeline/FrameLabel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MovieClip;
}

namespace animation {

// Stands for a timeline clip drawn in the library (the subject) and plays it plainly, in loops, or
// padded: after the last pass the end is held for a number of frames before "AnimationEvent.COMPLETE"
// is sent.
//
// The wrapper hears the runtime's per-frame event itself, from construction to destroy(), shown or
// not, outside the scenes' update chain. The subject's playhead has already moved for the frame when
// the wrapper looks at it.
class BaseAnimation : public platform::Sprite {
public:
    static constexpr const char* STATE_IDLE = "BaseAnimation.STATE_IDLE";
    static constexpr const char* STATE_PLAYBACK = "BaseAnimation.STATE_PLAYBACK";
    static constexpr const char* STATE_LOOPING_PLAYBACK = "BaseAnimation.STATE_LOOPING_PLAYBACK";
    static constexpr const char* STATE_PADDING = "BaseAnimation.STATE_PADDING";

    // The subject goes to frame 1 and stops and its labels are captured; with thiscontain it
    // becomes this wrapper's child.
    explicit BaseAnimation(std::shared_ptr<platform::MovieClip> subjectclip, bool thiscontain = true);
    ~BaseAnimation() override;

    int totalFrames() const;
    int currentFrame() const;
    std::optional<std::string> currentLabel() const;
    const std::vector<platform::FrameLabel>& currentLabels() const;
    std::optional<std::string> currentFrameLabel() const;
    bool isPlaying() const { return _isPlaying; }
    const std::string& currentState() const { return _currentState; }
    const std::shared_ptr<platform::MovieClip>& subjectClip() const { return _subjectClip; }

    virtual void stop();
    void play();
    // num passes of the whole clip from frame 1 (0 ends on the first frame event), then padding.
    void loop(unsigned num = 0, unsigned padding = 0);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string_view(label)); }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string_view(label)); }

    // The first captured label of that name.
    std::optional<platform::FrameLabel> getLabelObj(std::string_view label) const;
    // Frames up to the next label (to the end for the last); the frame count for a name no label
    // has; 0 when the subject has no labels.
    int getLengthOfLabel(std::string_view label) const;
    // The labels of that name on consecutive frames, from the first one.
    std::vector<platform::FrameLabel> getFramesByLabel(std::string_view label) const;
    // -1 when no label has the name.
    int getFrameLabelStart(std::string_view label) const;
    int getFrameLabelEnd(std::string_view label) const;

    // Stops hearing the frame event and drops the labels and the subject, which is neither stopped
    // nor taken off its parent. Every call after it does nothing; the accessors report no frames.
    virtual void destroy();

protected:
    // Every call that moves the subject starts here, returning to idle first. False after destroy:
    // with no subject left, the call does nothing.
    bool restart();
    // One frame event, by state.
    virtual void frameStep();
    // The pass is over: hold the end while padding is left, else end the animation.
    void endPass();
    // stop(), then "AnimationEvent.COMPLETE".
    virtual void endAnimation();
    void sendEvent(const char* type);

    std::shared_ptr<platform::MovieClip> _subjectClip;
    std::vector<platform::FrameLabel> _animLabels;
    bool _isPlaying = false;
    unsigned loopCounter = 0;
    unsigned paddingCounter = 0;
    std::string _currentState = STATE_IDLE;
    bool _destroyed = false;

private:
    void onEnterFrame(platform::Event& e);
};

} // namespace animation
