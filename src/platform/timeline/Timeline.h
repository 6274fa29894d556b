#pragma once

#include "platform/timeline/FrameLabel.h"
#include "platform/timeline/TimelinePlacement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObject;

// One object a keyframe places.
struct TimelineElement {
    // Makes a fresh object each time the playhead enters the element's span.
    std::function<std::shared_ptr<DisplayObject>()> create;
    std::string name;
    // Elements at the same position of consecutive keyframes of a layer, with the same identity and
    // name, are one object that lives on across both keyframes (only its placement changes).
    std::string identity;
    TimelinePlacement placement;
};

struct TimelineKeyframe {
    int frame = 1;
    // How many frames it shows; 0 means up to the next keyframe of its layer (or the last frame).
    int span = 0;
    // Moves each element towards its continuation in the next keyframe, which must follow directly.
    bool motionTween = false;
    std::vector<TimelineElement> elements;
};

// Layers draw in order: the first one at the bottom. Within a keyframe, later elements draw on top.
struct TimelineLayer {
    std::string name;
    std::vector<TimelineKeyframe> keyframes;
};

// The immutable description of a clip's frames, shared by every instance of its symbol. Built and
// checked once; a bad description throws std::invalid_argument saying what is wrong.
class Timeline {
public:
    // A run of frames over which one object stays on the clip.
    struct Span {
        int first = 1;
        int last = 1;
        int depth = 0;                            // drawing order among all spans (unique per layer slot)
        const TimelineElement* element = nullptr; // the element that creates the object
        struct Segment {
            int first = 1;
            int last = 1;
            TimelinePlacement from;
            TimelinePlacement to; // equal to from unless tweened
            int toFrame = 1;      // frame at which `to` is reached
        };
        std::vector<Segment> segments;
        TimelinePlacement placementAt(int frame) const;
    };

    // name is used in messages (the symbol's linkage name). minFrames lengthens the timeline beyond
    // its last keyframe or label. A label extends the timeline to its frame.
    Timeline(std::string name, std::vector<TimelineLayer> layers, std::vector<FrameLabel> labels, bool stopped = false,
             int minFrames = 1);
    // Spans point into the layers, so a timeline stays where it was made (share it by pointer).
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    const std::string& name() const { return _name; }
    int totalFrames() const { return _totalFrames; }
    bool stopped() const { return _stopped; }
    // In frame order.
    const std::vector<FrameLabel>& labels() const { return _labels; }
    // The label's frame, or 0 when there is none of that name.
    int labelFrame(std::string_view label) const;
    const std::vector<TimelineLayer>& layers() const { return _layers; }
    // In depth order.
    const std::vector<Span>& spans() const { return _spans; }

private:
    void checkLabels();
    void compile();

    std::string _name;
    std::vector<TimelineLayer> _layers;
    std::vector<FrameLabel> _labels;
    bool _stopped;
    int _totalFrames = 1;
    std::vector<Span> _spans;
};

} // namespace platform
