/*
 * Turns a clip's layers and labels into checked spans in depth order. The constructor does all the
 * work: checkLabels goes first, since a label can lengthen the timeline, then compile settles the
 * length and cuts each layer's keyframes into spans of one object each. After that nothing
 * changes, and labelFrame and placementAt only read. A bad description throws out of the
 * constructor, so no half-built timeline is ever seen.
 */
#include "platform/timeline/Timeline.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace platform {

namespace {

std::string layerWhere(const TimelineLayer& layer, std::size_t index)
{
    return layer.name.empty() ? "layer " + std::to_string(index + 1) : "layer \"" + layer.name + "\"";
}

} // namespace

// Finds the segment that holds the frame and works out the placement there; the segments are in
// frame order and do not overlap.
TimelinePlacement Timeline::Span::placementAt(int frame) const
{
    for (const auto& s : segments) {
        if (frame < s.first || frame > s.last)
            continue;
        // Without a tween, or without a distance to divide by, the start placement holds for the
        // whole segment.
        if (s.from == s.to || s.toFrame <= s.first)
            return s.from;
        // A tween from frame 1 to a keyframe on frame 11 has t = (6 - 1) / (11 - 1) = 0.5 on frame
        // 6 and 0.9 on frame 10. Frame 11 belongs to the next segment, which starts exactly on the
        // end placement.
        double t = double(frame - s.first) / double(s.toFrame - s.first);
        return TimelinePlacement::interpolate(s.from, s.to, t);
    }
    // A frame outside the segments gets the last placement, and a span without segments the
    // default one.
    return segments.empty() ? TimelinePlacement{} : segments.back().to;
}

// There is at least one frame, even when minFrames is 0 or negative.
Timeline::Timeline(std::string name, std::vector<TimelineLayer> layers, std::vector<FrameLabel> labels, bool stopped,
                   int minFrames)
    : _name(std::move(name)), _layers(std::move(layers)), _labels(std::move(labels)), _stopped(stopped),
      _totalFrames(std::max(1, minFrames))
{
    checkLabels();
    compile();
}

// Names are unique after checkLabels, so the first match is the only one. 0 cannot be mistaken for
// a real frame, as labels below frame 1 are refused.
int Timeline::labelFrame(std::string_view label) const
{
    for (const auto& l : _labels)
        if (l.name == label)
            return l.frame;
    return 0;
}

void Timeline::checkLabels()
{
    std::set<std::string> names;
    std::map<int, std::string> frames;
    for (const auto& l : _labels) {
        if (l.name.empty())
            throw std::invalid_argument("a frame label has no name");
        if (l.frame < 1)
            throw std::invalid_argument("label \"" + l.name + "\" is on frame " + std::to_string(l.frame) +
                                        "; frames count from 1");
        if (!names.insert(l.name).second)
            throw std::invalid_argument("label \"" + l.name + "\" is given twice");
        // emplace leaves an existing entry alone, so on a clash the iterator still gives the
        // earlier label for the message.
        auto [it, fresh] = frames.emplace(l.frame, l.name);
        if (!fresh)
            throw std::invalid_argument("labels \"" + it->second + "\" and \"" + l.name + "\" are both on frame " +
                                        std::to_string(l.frame));
        _totalFrames = std::max(_totalFrames, l.frame);
    }
    std::stable_sort(_labels.begin(), _labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

// Needs two passes: an open-ended last keyframe runs to the end of the whole timeline, which is
// known only once all layers have been measured.
void Timeline::compile()
{
    // Pass 1: check keyframe order and find the length.
    for (std::size_t li = 0; li < _layers.size(); ++li) {
        const auto& layer = _layers[li];
        int previous = 0;
        for (const auto& k : layer.keyframes) {
            if (k.frame < 1)
                throw std::invalid_argument(layerWhere(layer, li) + ": keyframe on frame " + std::to_string(k.frame) +
                                            "; frames count from 1");
            // previous starts at 0, so the first keyframe passes on any frame from 1; later ones
            // must strictly increase.
            if (k.frame <= previous)
                throw std::invalid_argument(layerWhere(layer, li) + ": keyframe on frame " + std::to_string(k.frame) +
                                            " does not come after the one on frame " + std::to_string(previous));
            if (k.span < 0)
                throw std::invalid_argument(layerWhere(layer, li) + ": keyframe on frame " + std::to_string(k.frame) +
                                            " has a negative span");
            for (const auto& e : k.elements)
                if (!e.create)
                    throw std::invalid_argument(layerWhere(layer, li) + ": keyframe on frame " +
                                                std::to_string(k.frame) + " has an element that makes nothing");
            previous = k.frame;
            // A keyframe on frame 5 with span 3 shows on 5, 6 and 7, so it needs 7 frames. Span 0
            // counts as its own frame here.
            _totalFrames = std::max(_totalFrames, k.frame + std::max(0, k.span - 1));
        }
    }

    // Pass 2: spans, layer by layer. Each layer gets a block of depths as wide as its fullest keyframe.
    int depthBase = 0;
    for (std::size_t li = 0; li < _layers.size(); ++li) {
        const auto& layer = _layers[li];
        const auto& keys = layer.keyframes;
        std::size_t width = 0;
        for (const auto& k : keys)
            width = std::max(width, k.elements.size());

        // The last frame of each keyframe, worked out first because the loop below also looks at
        // the keyframe before.
        std::vector<int> ends(keys.size());
        for (std::size_t ki = 0; ki < keys.size(); ++ki) {
            const auto& k = keys[ki];
            int nextFrame = ki + 1 < keys.size() ? keys[ki + 1].frame : _totalFrames + 1;
            // An open keyframe ends just before the next one; for the last keyframe nextFrame is
            // one past the timeline, so it ends on the final frame.
            ends[ki] = k.span > 0 ? k.frame + k.span - 1 : nextFrame - 1;
            if (ends[ki] >= nextFrame)
                throw std::invalid_argument(layerWhere(layer, li) + ": keyframe on frame " + std::to_string(k.frame) +
                                            " spans into the keyframe on frame " + std::to_string(nextFrame));
        }

        std::vector<int> open(width, -1); // element slot -> index in _spans, or -1
        for (std::size_t ki = 0; ki < keys.size(); ++ki) {
            const auto& k = keys[ki];
            // After a gap the object has left the clip, so what follows is a new span even when
            // identity and name match.
            bool adjacent = ki > 0 && ends[ki - 1] + 1 == k.frame;
            const TimelineKeyframe* next = ki + 1 < keys.size() ? &keys[ki + 1] : nullptr;
            // A tween takes its end placement from the following keyframe, so a gap or a missing
            // keyframe leaves it without a goal. Without elements there is nothing to move and the
            // flag is harmless.
            if (k.motionTween && !k.elements.empty() && (!next || ends[ki] + 1 != next->frame))
                throw std::invalid_argument(layerWhere(layer, li) + ": the tween on frame " + std::to_string(k.frame) +
                                            " has no keyframe right after it to move towards");
            for (std::size_t ei = 0; ei < width; ++ei) {
                if (ei >= k.elements.size()) {
                    // This keyframe leaves the position empty, which closes its span; an element
                    // there later starts a new one.
                    open[ei] = -1;
                    continue;
                }
                const auto& e = k.elements[ei];
                // The object lives on only if the same position of the directly preceding keyframe
                // held the same identity and name.
                bool continues = adjacent && open[ei] >= 0 && ei < keys[ki - 1].elements.size() &&
                                 keys[ki - 1].elements[ei].identity == e.identity &&
                                 keys[ki - 1].elements[ei].name == e.name;
                if (!continues) {
                    Span s;
                    s.first = k.frame;
                    s.depth = depthBase + int(ei);
                    // Points into _layers, which must not change from here on.
                    s.element = &e;
                    _spans.push_back(s);
                    open[ei] = int(_spans.size()) - 1;
                }
                // Looked up by index after the push_back, since growing _spans may move its
                // elements.
                Span& s = _spans[open[ei]];
                s.last = ends[ki];
                Span::Segment seg{k.frame, ends[ki], e.placement, e.placement, k.frame};
                if (k.motionTween) {
                    if (ei >= next->elements.size() || next->elements[ei].identity != e.identity ||
                        next->elements[ei].name != e.name)
                        throw std::invalid_argument(
                            layerWhere(layer, li) + ": the tween on frame " + std::to_string(k.frame) +
                            " moves element " + std::to_string(ei + 1) + ", but the keyframe on frame " +
                            std::to_string(next->frame) + " has no matching element in that place");
                    // toFrame is one past this segment's last frame, so the end placement is
                    // reached on the next keyframe and not before it.
                    seg.to = next->elements[ei].placement;
                    seg.toFrame = next->frame;
                }
                s.segments.push_back(seg);
            }
        }
        // Layers with widths 2 and 3 get depths 0 to 1 and 2 to 4, so a higher layer is above all
        // of a lower one.
        depthBase += int(width);
    }
    // Sorted last, because open holds indexes into _spans while the layers are built. Spans
    // sharing a depth follow one another in time, so first orders them.
    std::stable_sort(_spans.begin(), _spans.end(), [](const Span& a, const Span& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.first < b.first;
    });
}

} // namespace platform
