/*
 * Turns presses on a skin sprite into presses of the button itself, and moves that sprite by a
 * damped velocity. The button has no position of its own: x and y are read from and written to the
 * skin. Forces add up in the velocity through accumulateForce until update takes one step. Without
 * a skin the getters give zero or an empty name and the setters do nothing.
 */
#include "app/ui/ScrollWheelButton.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

#include <cmath>

namespace app {

ScrollWheelButton::ScrollWheelButton(std::shared_ptr<platform::Sprite> skin) : _skin(std::move(skin))
{
    if (_skin)
        _startY = _skin->y();
}

ScrollWheelButton::~ScrollWheelButton() = default;

void ScrollWheelButton::init()
{
    if (!_skin)
        return;
    _skin->setMouseChildren(false);
    _skin->setCacheAsBitmap(true);
    _skin->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollWheelButton::onSkinPress);
}

void ScrollWheelButton::onSkinPress(platform::MouseEvent& e)
{
    // A fresh event carries the skin's local and stage coordinates over, so listeners on the
    // button need not know the sprite.
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN, false, false, e.localX(), e.localY(), e.stageX(),
                               e.stageY());
    dispatchEvent(press);
}

void ScrollWheelButton::enable()
{
    if (_skin)
        _skin->setMouseEnabled(true);
    _isEnabled = true;
}

void ScrollWheelButton::disable()
{
    if (_skin)
        _skin->setMouseEnabled(false);
    _isEnabled = false;
}

void ScrollWheelButton::reset()
{
    setY(_startY);
}

void ScrollWheelButton::accumulateForce(double fx, double fy)
{
    _velocity.x += fx;
    _velocity.y += fy;
}

void ScrollWheelButton::update()
{
    // Only the step is rounded, while the velocity keeps its fraction. A velocity of 1 moves four
    // single pixels (1, 0.8, 0.64, 0.512) and then stands still at 0.4096; -2.5 moves by -2.
    setX(x() + std::floor(_velocity.x + 0.5));
    setY(y() + std::floor(_velocity.y + 0.5));
    _velocity.x *= vDamping.x;
    _velocity.y *= vDamping.y;
}

void ScrollWheelButton::destroy()
{
    // The listener has to go before the skin is released, as the pointer is needed to reach it. A
    // second call finds no skin and does nothing.
    if (_skin)
        _skin->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollWheelButton::onSkinPress);
    _skin.reset();
}

std::string ScrollWheelButton::name() const
{
    return _skin ? _skin->name() : std::string();
}

double ScrollWheelButton::x() const
{
    return _skin ? _skin->x() : 0;
}

void ScrollWheelButton::setX(double v)
{
    if (_skin)
        _skin->setX(v);
}

double ScrollWheelButton::y() const
{
    return _skin ? _skin->y() : 0;
}

void ScrollWheelButton::setY(double v)
{
    if (_skin)
        _skin->setY(v);
}

double ScrollWheelButton::width() const
{
    return _skin ? _skin->width() : 0;
}

double ScrollWheelButton::height() const
{
    return _skin ? _skin->height() : 0;
}

} // namespace app
