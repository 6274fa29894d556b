#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObject;
class InteractiveObject;
class Sprite;
class Stage;

// Turns the backends' input (stage pixel coordinates, key codes) into events over the display list.
//
// One pointer, touch style: nothing reaches objects while no button is down (no hover). A press sends
// mouseOver/rollOver then mouseDown; moving while down sends mouseOut/rollOut and mouseOver/rollOver as
// objects are crossed, then mouseMove; a release sends mouseUp (and click when it lands on the pressed
// object), then mouseOut/rollOut for the whole chain. Every press is followed by exactly one release:
// a release outside the window reaches the stage, and a cancel (focus loss, window leave) while down
// releases at the last position.
class InputRouter {
public:
    static constexpr unsigned KEY_ENTER = 13;
    static constexpr unsigned KEY_SPACE = 32;
    static constexpr unsigned KEY_BACK = 16777238;

    explicit InputRouter(Stage& stage);
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // --- backend entry points ----------------------------------------------------------------------
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    // Focus loss or window leave: if the pointer is down, one release at the last position (no click).
    void pointerCancel();
    // The wheel turned at a stage point: MOUSE_WHEEL to the object there, whether or not a button is
    // down. Only the web view listens; nothing else in the app scrolls.
    void wheel(double x, double y, int delta);
    void focusLost() { pointerCancel(); }
    // To stage.focus, or the stage when nothing has focus. The back key is cancelable; returns false
    // when a listener prevented its default.
    bool keyDown(unsigned keyCode, unsigned charCode = 0);
    bool keyUp(unsigned keyCode, unsigned charCode = 0);

    bool isDown() const { return _down; }
    // The last known pointer position in stage pixels.
    Point position() const { return _position; }

    // The object a press at this stage point would target (the stage when nothing is hit).
    std::shared_ptr<InteractiveObject> hitTarget(double x, double y) const;

    // --- dragging (one at a time) -----------------------------------------------------------------
    void startDrag(Sprite& sprite, bool lockCenter, const std::optional<Rectangle>& bounds);
    void stopDrag(const Sprite& sprite);
    std::shared_ptr<Sprite> dragged() const;

    // --- test injection ----------------------------------------------------------------------------
    void press(double x, double y) { pointerDown(x, y); }
    void move(double x, double y) { pointerMove(x, y); }
    void release(double x, double y) { pointerUp(x, y); }
    void click(double x, double y);
    // The centre, in stage pixels, of the stage-space bounds of the object at a "/"-separated name path
    // from the stage ("menu/play"); throws std::invalid_argument when there is none.
    Point centreOf(std::string_view path) const;
    void press(std::string_view path);
    void release(std::string_view path);
    void click(std::string_view path);

    // The last pointer position any stage saw (for the mouse position of objects off stage).
    static Point lastKnownPosition();

private:
    class Step;
    using Chain = std::vector<std::weak_ptr<InteractiveObject>>;

    void setPosition(double x, double y);
    void updateDrag();
    // Moves the over-chain to the object under the pointer, sending out/over events.
    void updateOver(const std::shared_ptr<InteractiveObject>& target);
    void leaveAll();
    void sendMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, bool bubbles,
                   const std::shared_ptr<InteractiveObject>& related = nullptr, int delta = 0);
    void release(bool allowClick);

    Stage& _stage;
    bool _down = false;
    Point _position;
    std::weak_ptr<InteractiveObject> _pressed;
    InteractiveObject* _pressedRaw = nullptr; // identity, also for a stage that is not shared-owned
    std::weak_ptr<InteractiveObject> _over;   // the deepest object of the chain
    Chain _chain;                             // the objects under the pointer, outermost first
    std::weak_ptr<Sprite> _drag;
    Sprite* _dragRaw = nullptr;
    Point _dragOffset;
    std::optional<Rectangle> _dragBounds;
    std::exception_ptr _pending; // the first exception a listener threw during the current step
};

} // namespace platform
