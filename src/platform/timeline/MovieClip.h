#pragma once

#include "platform/display/Sprite.h"
#include "platform/timeline/FrameLabel.h"
#include "platform/timeline/Timeline.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A sprite with numbered frames (from 1) and frame labels, whose children come from a timeline.
//
// Children the timeline places are the same objects on every frame of their span; frame changes add
// and remove them only at span edges, and put them in depth order among themselves. Children that
// code added are never touched. A timeline child that code removes or moves elsewhere is no longer the
// timeline's: it is not put back while the playhead stays in its span (a later entry into the span
// makes a fresh one). Nor does the timeline move a child whose transform or alpha code has changed.
//
// A new clip already shows frame 1 with its named children, and plays unless its timeline is marked
// stopped. A playing clip moves one frame per loop turn while it is on the stage (advancePlayheads),
// wrapping from the last frame to the first.
class MovieClip : public Sprite {
public:
    // One empty frame.
    MovieClip();
    explicit MovieClip(std::shared_ptr<const Timeline> timeline);
    ~MovieClip() override;

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;
    // In frame order.
    const std::vector<FrameLabel>& currentLabels() const;
    // The last label at or before the current frame.
    std::optional<std::string> currentLabel() const;
    // The label on exactly the current frame.
    std::optional<std::string> currentFrameLabel() const;
    bool hasLabel(std::string_view label) const;
    // Throws UnknownFrameLabelError when there is no such label.
    int frameOfLabel(std::string_view label) const;

    // Frame numbers are clamped to 1..totalFrames; an unknown label throws UnknownFrameLabelError
    // and changes nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string_view(label)); }
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string_view(label)); }
    void play() { _playing = true; }
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    // The next frame, wrapping to 1 after the last (what playback does each turn).
    void advance();

    const std::shared_ptr<const Timeline>& timeline() const { return _timeline; }

    // Moves every playing clip that is on a stage on by one frame, in the order the clips were made.
    // The loop calls it once per turn, before the per-frame event. Clips made while it runs wait for
    // the next turn.
    static void advancePlayheads();
    // Clips alive now (for tests and diagnostics).
    static std::size_t liveClipCount();

protected:
    void childRemoved(DisplayObject& child, bool bySubclass) override;

private:
    struct Slot {
        std::shared_ptr<DisplayObject> object; // set while the timeline manages a child for the span
        bool released = false;                 // code took the child during the current stay in the span
        bool codeMoved = false;                // code changed its transform or alpha
        TimelinePlacement applied;             // what the timeline last set
        Matrix appliedMatrix;                  // and what that made of the object
        double appliedAlpha = 1;
    };

    void showFrame(int frame);
    void applyFrame(int frame);
    void place(std::size_t spanIndex, int frame);
    int insertionIndex(std::size_t spanIndex) const;

    static std::uint64_t registerClip(MovieClip* clip);
    static const std::shared_ptr<const Timeline>& emptyTimeline();

    std::shared_ptr<const Timeline> _timeline;
    std::vector<Slot> _slots; // one per span of the timeline
    int _currentFrame = 1;
    bool _playing = true;
    bool _changing = false;
    int _pendingFrame = 0;
    std::uint64_t _serial;
};

} // namespace platform
