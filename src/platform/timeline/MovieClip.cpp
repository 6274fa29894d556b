/*
 * Plays a timeline by keeping the clip's children in step with the current frame. Playhead moves,
 * whether from a goto call, advance() or the constructor, go through showFrame(), which runs
 * applyFrame() for one move at a time; that drops children whose span does not cover the frame and
 * has place() create or update the others. One slot per span remembers the child and what the
 * timeline last gave it, so changes made by code are noticed and left alone. A process-wide
 * registry lets advancePlayheads() step the playing clips in creation order.
 */
#include "platform/timeline/MovieClip.h"

#include "platform/timeline/UnknownFrameLabelError.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

// Never destroyed: clips held by other statics may outlive any ordinary static.
std::map<std::uint64_t, MovieClip*>& registry()
{
    static auto* clips = new std::map<std::uint64_t, MovieClip*>;
    return *clips;
}

// Serials start at 1 so that the cursor value 0 in advancePlayheads() lies before the first clip.
std::uint64_t g_nextSerial = 1;

} // namespace

const std::shared_ptr<const Timeline>& MovieClip::emptyTimeline()
{
    static const auto* empty = new std::shared_ptr<const Timeline>(
        std::make_shared<const Timeline>(std::string(), std::vector<TimelineLayer>{}, std::vector<FrameLabel>{}));
    return *empty;
}

std::uint64_t MovieClip::registerClip(MovieClip* clip)
{
    std::uint64_t serial = g_nextSerial++;
    registry().emplace(serial, clip);
    return serial;
}

MovieClip::MovieClip() : MovieClip(nullptr) {}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline)
    : _timeline(timeline ? std::move(timeline) : emptyTimeline()), _serial(registerClip(this))
{
    // The slots must exist before showFrame(1), which indexes them by span.
    _slots.resize(_timeline->spans().size());
    _playing = !_timeline->stopped();
    showFrame(1);
}

MovieClip::~MovieClip()
{
    registry().erase(_serial);
}

std::size_t MovieClip::liveClipCount()
{
    return registry().size();
}

int MovieClip::totalFrames() const
{
    return _timeline->totalFrames();
}

const std::vector<FrameLabel>& MovieClip::currentLabels() const
{
    return _timeline->labels();
}

std::optional<std::string> MovieClip::currentLabel() const
{
    const FrameLabel* found = nullptr;
    for (const auto& l : _timeline->labels()) {
        // Relies on labels sorted by frame: with labels at 1, 5 and 10, frame 7 gives the one at
        // 5. If two share a frame, the later in the list wins.
        if (l.frame > _currentFrame)
            break;
        found = &l;
    }
    if (!found)
        return std::nullopt;
    return found->name;
}

std::optional<std::string> MovieClip::currentFrameLabel() const
{
    for (const auto& l : _timeline->labels())
        if (l.frame == _currentFrame)
            return l.name;
    return std::nullopt;
}

bool MovieClip::hasLabel(std::string_view label) const
{
    return _timeline->labelFrame(label) > 0;
}

int MovieClip::frameOfLabel(std::string_view label) const
{
    int f = _timeline->labelFrame(label);
    if (f <= 0)
        throw UnknownFrameLabelError(std::string(label), _timeline->name());
    return f;
}

void MovieClip::gotoAndStop(int frame)
{
    _playing = false;
    showFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndStop(std::string_view label)
{
    // Looked up first, so an unknown label throws before the playing state or the frame has
    // changed.
    int f = frameOfLabel(label);
    _playing = false;
    showFrame(f);
}

void MovieClip::gotoAndPlay(int frame)
{
    _playing = true;
    showFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndPlay(std::string_view label)
{
    int f = frameOfLabel(label);
    _playing = true;
    showFrame(f);
}

void MovieClip::advance()
{
    showFrame(_currentFrame >= totalFrames() ? 1 : _currentFrame + 1);
}

void MovieClip::advancePlayheads()
{
    auto& clips = registry();
    const std::uint64_t last = g_nextSerial - 1; // clips made from here on wait for the next turn
    std::uint64_t cursor = 0;
    for (;;) {
        // Searching afresh by serial, instead of holding an iterator, lets listeners create or
        // destroy clips during the loop.
        auto it = clips.upper_bound(cursor);
        if (it == clips.end() || it->first > last)
            break;
        cursor = it->first;
        MovieClip* clip = it->second;
        if (!clip->_playing || clip->totalFrames() <= 1 || !clip->stage())
            continue;
        auto keep = clip->weak_from_this().lock();
        clip->advance();
    }
}

void MovieClip::showFrame(int frame)
{
    // A listener that a frame change wakes may itself move the playhead; that move runs once this
    // one is done, so the children are never half updated.
    if (_changing) {
        // Only the latest request is kept: if listeners ask for 5 and then 8 during one change, 8
        // alone is applied.
        _pendingFrame = frame;
        return;
    }
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_changing};
    _changing = true;
    auto keep = weak_from_this().lock();
    applyFrame(frame);
    while (_pendingFrame > 0) {
        int next = _pendingFrame;
        _pendingFrame = 0;
        applyFrame(next);
    }
}

void MovieClip::applyFrame(int frame)
{
    _currentFrame = frame;
    const auto& spans = _timeline->spans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (frame >= spans[i].first && frame <= spans[i].last)
            continue;
        Slot& slot = _slots[i];
        // Leaving the span forgets what code did to the child, so the next entry makes a fresh one
        // under timeline control.
        slot.released = false;
        slot.codeMoved = false;
        if (auto object = std::move(slot.object); object && object->parent() == this)
            removeOwnChild(*object);
    }
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (frame >= spans[i].first && frame <= spans[i].last)
            place(i, frame);
}

void MovieClip::place(std::size_t spanIndex, int frame)
{
    const auto& span = _timeline->spans()[spanIndex];
    Slot& slot = _slots[spanIndex];
    if (slot.object) {
        DisplayObject& object = *slot.object;
        if (slot.codeMoved)
            return;
        // A transform or alpha other than the one last recorded means code changed it; the
        // timeline then leaves the child's placement alone until the playhead leaves the span.
        if (object.transform() != slot.appliedMatrix || object.alpha() != slot.appliedAlpha) {
            slot.codeMoved = true;
            return;
        }
        TimelinePlacement p = span.placementAt(frame);
        if (p == slot.applied)
            return;
        p.applyTo(object);
        slot.applied = p;
        // Read back from the object, not taken from p, so the next check compares like with like.
        slot.appliedMatrix = object.transform();
        slot.appliedAlpha = object.alpha();
        return;
    }
    if (slot.released)
        return;

    auto object = span.element->create();
    if (!object)
        return;
    if (!span.element->name.empty())
        object->setName(span.element->name);
    TimelinePlacement p = span.placementAt(frame);
    p.applyTo(*object);
    int index = insertionIndex(spanIndex);
    // Set before inserting, so a listener that takes the child away during the insertion is seen.
    Slot& s = _slots[spanIndex];
    s.object = object;
    s.applied = p;
    s.appliedMatrix = object->transform();
    s.appliedAlpha = object->alpha();
    insertOwnChild(object, std::min(index, numChildren()));
}

int MovieClip::insertionIndex(std::size_t spanIndex) const
{
    // The nearest lower span with a child here decides: if that child is at index 3, the new one
    // goes to 4. Failing that, the new child takes the index of the nearest higher span's child,
    // pushing it up.
    for (std::size_t j = spanIndex; j-- > 0;) {
        const auto& o = _slots[j].object;
        if (o && o->parent() == this)
            return getChildIndex(*o) + 1;
    }
    for (std::size_t j = spanIndex + 1; j < _slots.size(); ++j) {
        const auto& o = _slots[j].object;
        if (o && o->parent() == this)
            return getChildIndex(*o);
    }
    return 0;
}

void MovieClip::childRemoved(DisplayObject& child, bool bySubclass)
{
    Sprite::childRemoved(child, bySubclass);
    if (bySubclass)
        return;
    // A removal not flagged bySubclass marks the slot released, so place() does not recreate the
    // child while the playhead stays in the span.
    for (auto& slot : _slots) {
        if (slot.object.get() == &child) {
            slot.object.reset();
            slot.released = true;
        }
    }
}

} // namespace platform
