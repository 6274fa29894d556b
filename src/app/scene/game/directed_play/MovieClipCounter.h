#pragma once

#include "platform/events/Connection.h"

#include <memory>

namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform

namespace app {

// A count shown as the frame of a timeline clip (frame k shows k - 1), each change drawing the eye
// for highlightDurationMS: the highlight clip is shown, or without one the counting clip glows.
// A change within the highlight's time extends it to one full period after the last change.
class MovieClipCounter {
public:
    static constexpr const char* COUNTER_SOUND = "sfx_directed_counter";

    explicit MovieClipCounter(std::shared_ptr<platform::MovieClip> skin,
                              std::shared_ptr<platform::DisplayObject> highlightClip = nullptr);
    ~MovieClipCounter();
    MovieClipCounter(const MovieClipCounter&) = delete;
    MovieClipCounter& operator=(const MovieClipCounter&) = delete;

    // Frame 1, highlight off, a pending un-highlight cancelled; silent.
    void reset();
    // A frame number (the games pass the count plus one), bounded to the clip's last frame. Only a
    // change is highlighted and heard.
    void showFrame(int frame);
    // One frame on / back within the clip, highlighted and silent.
    void increment();
    void decrement();
    void setVisible(bool visible);
    // Cancels the pending un-highlight and takes the glow off, then drops its references.
    void destroy();

    int currentFrame() const;
    bool isHighlighted() const { return _highlighted; }

    int highlightDurationMS = 1000;

private:
    void highlightChange();
    void unhighlight();

    std::shared_ptr<platform::MovieClip> skin;
    std::shared_ptr<platform::DisplayObject> highlightClip;
    platform::Connection pendingUnhighlight;
    bool _highlighted = false;
};

} // namespace app
