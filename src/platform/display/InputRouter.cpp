#include "platform/display/InputRouter.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

Point g_lastKnown;

// A shared handle for dispatching; an object that is not shared-owned (a stage on the stack in a
// tool) gets a non-owning one, since it outlives the call anyway.
std::shared_ptr<InteractiveObject> handleOf(InteractiveObject* o)
{
    if (!o)
        return nullptr;
    if (auto s = o->weak_from_this().lock())
        return std::static_pointer_cast<InteractiveObject>(std::static_pointer_cast<DisplayObject>(s));
    return std::shared_ptr<InteractiveObject>(std::shared_ptr<void>(), o);
}

} // namespace

// The hit rule. Only visible content that no mask clips out is hit, topmost first. The target is the
// interactive object owning the hit content (a shape's or bitmap's parent; a sprite for its own
// graphics), or the outermost ancestor with mouseChildren off. A target with mouseEnabled off is
// skipped and the search goes on below it, so the hit falls through to whatever lies underneath.
struct HitFinder {
    Point root;

    InteractiveObject* find(const DisplayObject& o, const Point& local, InteractiveObject* forced) const
    {
        if (!o.maskCovers(root))
            return nullptr;
        InteractiveObject* owner = nullptr;
        if (const DisplayObjectContainer* container = o.asContainer()) {
            const auto& c = *container;
            InteractiveObject* f =
                forced ? forced : (!c.mouseChildren() ? const_cast<DisplayObjectContainer*>(&c) : nullptr);
            const auto& kids = c.children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                const DisplayObject& child = **it;
                if (!child.visible() || child.isMask())
                    continue;
                Point cl;
                if (!child.transform().toLocal(local, cl))
                    continue;
                if (InteractiveObject* t = find(child, cl, f))
                    return t;
            }
            if (!o.hitContent(local))
                return nullptr;
            owner = f ? f : const_cast<DisplayObjectContainer*>(&c);
        } else {
            if (!o.hitContent(local))
                return nullptr;
            if (forced)
                owner = forced;
            else if (o.isInteractive())
                owner = static_cast<InteractiveObject*>(const_cast<DisplayObject*>(&o));
            else
                owner = o.parent();
        }
        if (!owner || !owner->mouseEnabled())
            return nullptr;
        return owner;
    }
};

InputRouter::InputRouter(Stage& stage) : _stage(stage) {}

Point InputRouter::lastKnownPosition()
{
    return g_lastKnown;
}

void InputRouter::setPosition(double x, double y)
{
    _position = {x, y};
    g_lastKnown = _position;
}

std::shared_ptr<InteractiveObject> InputRouter::hitTarget(double x, double y) const
{
    // Outside the window (a captured release) nothing but the stage is under the pointer.
    bool sized = _stage.stageWidth() > 0 && _stage.stageHeight() > 0;
    if (sized && (x < 0 || y < 0 || x >= _stage.stageWidth() || y >= _stage.stageHeight()))
        return handleOf(&_stage);
    HitFinder finder{{x, y}};
    Point local;
    InteractiveObject* t = nullptr;
    if (_stage.transform().toLocal({x, y}, local))
        t = finder.find(_stage, local, nullptr);
    return handleOf(t ? t : &_stage);
}

// A pointer step sends several events. A listener that throws must not cut the sequence short (a lost
// rollOut leaves a button lit, a lost mouseUp leaves a hold running), so the rest still goes out and
// the first exception is rethrown when the step is done, for the loop to report.
class InputRouter::Step {
public:
    explicit Step(InputRouter& r) : _router(r), _saved(std::exchange(r._pending, nullptr)) {}
    ~Step() noexcept(false)
    {
        auto e = std::exchange(_router._pending, _saved);
        if (e && std::uncaught_exceptions() == 0)
            std::rethrow_exception(e);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    InputRouter& _router;
    std::exception_ptr _saved;
};

void InputRouter::sendMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, bool bubbles,
                            const std::shared_ptr<InteractiveObject>& related, int delta)
{
    if (!target)
        return;
    try {
        Point local = target->globalToLocal(_position);
        MouseEvent e(type, bubbles, false, local.x, local.y, _position.x, _position.y, related, _down, delta);
        target->dispatchEvent(e);
    } catch (...) {
        if (!_pending)
            _pending = std::current_exception();
    }
}

void InputRouter::updateOver(const std::shared_ptr<InteractiveObject>& target)
{
    auto old = _over.lock();
    InteractiveObject* deep = target.get() == &_stage ? nullptr : target.get();
    if (old.get() == deep && (deep || _chain.empty()))
        return;

    // The new chain: the target and its ancestors below the stage, outermost first.
    std::vector<std::shared_ptr<InteractiveObject>> fresh;
    for (DisplayObject* p = deep; p && p != &_stage; p = p->parent())
        if (p->isInteractive() && static_cast<InteractiveObject*>(p)->mouseEnabled())
            fresh.push_back(handleOf(static_cast<InteractiveObject*>(p)));
    std::reverse(fresh.begin(), fresh.end());

    std::vector<std::shared_ptr<InteractiveObject>> before;
    for (auto& w : _chain)
        if (auto s = w.lock())
            before.push_back(s);
    auto in = [](const std::vector<std::shared_ptr<InteractiveObject>>& v, const InteractiveObject* o) {
        return std::any_of(v.begin(), v.end(), [o](const auto& s) { return s.get() == o; });
    };
    std::shared_ptr<InteractiveObject> next = deep ? target : nullptr;

    _over = next;
    _chain.clear();
    for (auto& s : fresh)
        _chain.push_back(s);

    if (old)
        sendMouse(old, MouseEvent::MOUSE_OUT, true, next);
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        if (!in(fresh, it->get()))
            sendMouse(*it, MouseEvent::ROLL_OUT, false, next);
    if (next)
        sendMouse(next, MouseEvent::MOUSE_OVER, true, old);
    for (auto& s : fresh)
        if (!in(before, s.get()))
            sendMouse(s, MouseEvent::ROLL_OVER, false, old);
}

void InputRouter::leaveAll()
{
    auto old = _over.lock();
    std::vector<std::shared_ptr<InteractiveObject>> before;
    for (auto& w : _chain)
        if (auto s = w.lock())
            before.push_back(s);
    _over.reset();
    _chain.clear();
    if (old)
        sendMouse(old, MouseEvent::MOUSE_OUT, true, nullptr);
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        sendMouse(*it, MouseEvent::ROLL_OUT, false, nullptr);
}

void InputRouter::pointerDown(double x, double y)
{
    Step step(*this);
    // A press while already down means we never heard the release: give it now, so that every press
    // has exactly one release.
    if (_down)
        release(false);
    setPosition(x, y);
    _down = true;
    updateDrag();
    auto target = hitTarget(x, y);
    _pressed = target;
    _pressedRaw = target.get();
    updateOver(target);
    sendMouse(target, MouseEvent::MOUSE_DOWN, true);
}

void InputRouter::pointerMove(double x, double y)
{
    setPosition(x, y);
    if (!_down)
        return;
    Step step(*this);
    updateDrag();
    auto target = hitTarget(x, y);
    updateOver(target);
    sendMouse(target, MouseEvent::MOUSE_MOVE, true);
}

void InputRouter::pointerUp(double x, double y)
{
    setPosition(x, y);
    if (!_down)
        return;
    Step step(*this);
    updateDrag();
    release(true);
}

void InputRouter::pointerCancel()
{
    if (!_down)
        return;
    Step step(*this);
    release(false);
}

void InputRouter::wheel(double x, double y, int delta)
{
    Step step(*this);
    setPosition(x, y);
    sendMouse(hitTarget(x, y), MouseEvent::MOUSE_WHEEL, true, nullptr, delta);
}

void InputRouter::release(bool allowClick)
{
    _down = false;
    auto target = hitTarget(_position.x, _position.y);
    updateOver(target);
    sendMouse(target, MouseEvent::MOUSE_UP, true);
    auto pressed = _pressed.lock();
    bool samePressed = _pressedRaw == target.get() && (pressed || _pressedRaw == &_stage);
    _pressed.reset();
    _pressedRaw = nullptr;
    if (allowClick && samePressed)
        sendMouse(target, MouseEvent::CLICK, true);
    leaveAll();
}

bool InputRouter::keyDown(unsigned keyCode, unsigned charCode)
{
    auto focus = _stage.focus();
    auto target = focus && focus->stage() == &_stage ? focus : handleOf(&_stage);
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode, keyCode == KEY_BACK);
    return target->dispatchEvent(e);
}

bool InputRouter::keyUp(unsigned keyCode, unsigned charCode)
{
    auto focus = _stage.focus();
    auto target = focus && focus->stage() == &_stage ? focus : handleOf(&_stage);
    KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode, false);
    return target->dispatchEvent(e);
}

// --- dragging --------------------------------------------------------------------------------------

void InputRouter::startDrag(Sprite& sprite, bool lockCenter, const std::optional<Rectangle>& bounds)
{
    auto handle = std::static_pointer_cast<Sprite>(handleOf(&sprite));
    _drag = handle;
    _dragRaw = &sprite;
    _dragBounds = bounds;
    if (_dragBounds) {
        // A box given with a negative size still means the same area.
        Rectangle& r = *_dragBounds;
        if (r.width < 0) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0) {
            r.y += r.height;
            r.height = -r.height;
        }
    }
    Point p = sprite.parent() ? sprite.parent()->globalToLocal(_position) : _position;
    _dragOffset = lockCenter ? Point{} : Point{sprite.x() - p.x, sprite.y() - p.y};
    updateDrag();
}

void InputRouter::stopDrag(const Sprite& sprite)
{
    if (_dragRaw == &sprite) {
        _drag.reset();
        _dragRaw = nullptr;
    }
}

std::shared_ptr<Sprite> InputRouter::dragged() const
{
    auto s = _drag.lock();
    return s && s.get() == _dragRaw ? s : nullptr;
}

void InputRouter::updateDrag()
{
    auto s = dragged();
    if (!s || s->stage() != &_stage)
        return;
    Point p = s->parent() ? s->parent()->globalToLocal(_position) : _position;
    double nx = p.x + _dragOffset.x;
    double ny = p.y + _dragOffset.y;
    if (_dragBounds) {
        nx = std::clamp(nx, _dragBounds->left(), _dragBounds->right());
        ny = std::clamp(ny, _dragBounds->top(), _dragBounds->bottom());
    }
    s->setX(nx);
    s->setY(ny);
}

// --- test injection ----------------------------------------------------------------------------------

void InputRouter::click(double x, double y)
{
    pointerDown(x, y);
    pointerUp(x, y);
}

Point InputRouter::centreOf(std::string_view path) const
{
    auto o = _stage.getChildByPath(path);
    if (!o)
        throw std::invalid_argument("no display object at \"" + std::string(path) + "\"");
    Rectangle b = o->getBounds(_stage);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void InputRouter::press(std::string_view path)
{
    Point c = centreOf(path);
    pointerDown(c.x, c.y);
}

void InputRouter::release(std::string_view path)
{
    Point c = centreOf(path);
    pointerUp(c.x, c.y);
}

void InputRouter::click(std::string_view path)
{
    Point c = centreOf(path);
    click(c.x, c.y);
}

} // namespace platform
