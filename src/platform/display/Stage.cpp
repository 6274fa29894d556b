/*
 * Keeps stage-wide state and announces its changes. The size, display state, quality, colour and
 * focus setters return early on an equal value, and otherwise store before they notify, so a
 * listener reads the new state. Focus is held weakly and lapses when its object dies.
 */
#include "platform/display/Stage.h"

#include "platform/display/FocusEvent.h"

namespace platform {

Stage::Stage(int width, int height) : _width(width), _height(height), _input(*this)
{
    _isStage = true;
}

Stage::~Stage() = default;

void Stage::setStageSize(int width, int height)
{
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    invalidate();
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFullScreenSize(int width, int height)
{
    _fullScreenWidth = width;
    _fullScreenHeight = height;
}

void Stage::setDisplayState(std::string state)
{
    if (state == _displayState)
        return;
    _displayState = std::move(state);
    if (_displayStateHandler)
        _displayStateHandler(_displayState);
}

void Stage::setDisplayStateHandler(std::function<void(const std::string&)> handler)
{
    _displayStateHandler = std::move(handler);
}

void Stage::setQuality(StageQuality q)
{
    if (q == _quality)
        return;
    _quality = q;
    invalidate();
}

bool Stage::setQuality(std::string_view name)
{
    auto q = parseStageQuality(name);
    if (!q)
        return false;
    setQuality(*q);
    return true;
}

void Stage::setColor(std::uint32_t rgb)
{
    // Masked before the comparison, so 0xFF112233 equals a stored 0x112233 and causes no
    // invalidation.
    rgb &= 0xFFFFFF;
    if (rgb == _color)
        return;
    _color = rgb;
    invalidate();
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& object)
{
    auto old = _focus.lock();
    if (old == object)
        return;
    // Stored before focusOut goes out, so a listener already sees the new focus and may set
    // another. The strong reference in old keeps the losing object alive through both events.
    _focus = object;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT, object);
        old->dispatchEvent(out);
    }
    // A focusOut handler may have moved the focus on already; then that change sent its own focusIn.
    if (object && _focus.lock() == object) {
        FocusEvent in(FocusEvent::FOCUS_IN, old);
        object->dispatchEvent(in);
    }
}

void Stage::dropFocusWithin(const DisplayObject& subtree)
{
    auto f = _focus.lock();
    if (!f || f.get() == this)
        return;
    // Climbing from the focused object also matches when it is the subtree's root itself.
    for (const DisplayObject* p = f.get(); p; p = p->parent())
        if (p == &subtree) {
            setFocus(nullptr);
            return;
        }
}

} // namespace platform
