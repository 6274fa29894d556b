#pragma once

#include "animation/BaseAnimation.h"

#include <functional>

namespace animation {

// Adds label playback: a label runs from its frame to the frame before the next label (the last
// label up to the frame before the first), is played a number of times, its end held for a number
// of frames, and then "AnimationEvent.COMPLETE" is sent and the completion callback called once.
// The callback may start the next playback at once.
class SuperMovieClip : public BaseAnimation {
public:
    static constexpr const char* STATE_LABEL_PLAYBACK = "CharacterAnimation.STATE_LABEL_PLAYBACK";
    using Callback = std::function<void()>;

    explicit SuperMovieClip(std::shared_ptr<platform::MovieClip> subjectclip, bool thiscontain = true);

    // An empty label, or a subject with at most one label, plays the whole clip. loop 0 or 1 plays
    // the label once, n above 1 plays it n times with "AnimationEvent.LOOP_COMPLETE" after each pass
    // but the last.
    void playLabel(std::string_view plabel = {}, unsigned loop = 0, unsigned padding = 0,
                   Callback callbackoncomplete = {});
    // The same, starting offset frames into the label.
    void playLabelWithOffset(std::string_view plabel = {}, int offset = 0, unsigned loop = 0, unsigned padding = 0,
                             Callback callbackoncomplete = {});
    // Also drops the completion callback.
    void stop() override;

    unsigned startFrame() const { return _startFrame; }
    unsigned endFrame() const { return _endFrame; }

protected:
    void frameStep() override;
    void endAnimation() override;

    unsigned _startFrame = 0;
    unsigned _endFrame = 0;
    Callback callbackOnComplete;

private:
    void setRange(std::string_view label);
};

} // namespace animation
