#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Point.h"

#include <memory>
#include <string>

namespace platform {
class MouseEvent;
class Sprite;
} // namespace platform

namespace app {

// One button of the activity wheel over its skin sprite. The skin takes presses as a whole and each
// press is passed on as a press dispatched from the button itself. The button moves by whole pixels
// with a velocity in pixels per frame that is damped after every step.
//
// Made in two steps: create() builds it and then runs init(), which starts hearing the skin.
class ScrollWheelButton : public platform::EventDispatcher, public hive::IEnablable {
public:
    explicit ScrollWheelButton(std::shared_ptr<platform::Sprite> skin);
    ~ScrollWheelButton() override;

    static std::shared_ptr<ScrollWheelButton> create(std::shared_ptr<platform::Sprite> skin)
    {
        auto button = std::make_shared<ScrollWheelButton>(std::move(skin));
        button->init();
        return button;
    }

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Back to the y the skin had when the button was made; the velocity is kept.
    void reset();
    void accumulateForce(double fx, double fy);
    // Moves by the velocity rounded to whole pixels (halves upward), then damps it.
    void update();
    // The velocity becomes zero.
    void stopMoving() { _velocity = {}; }
    void destroy();

    // The skin's instance name.
    std::string name() const;
    double x() const;
    void setX(double v);
    double y() const;
    void setY(double v);
    double width() const;
    double height() const;
    const platform::Point& velocity() const { return _velocity; }
    const std::shared_ptr<platform::Sprite>& skin() const { return _skin; }
    double startY() const { return _startY; }

protected:
    virtual void init();
    void onSkinPress(platform::MouseEvent& e);

    std::shared_ptr<platform::Sprite> _skin;
    double _startY = 0;
    bool _isEnabled = true;
    platform::Point _velocity{0, 0};
    platform::Point vDamping{0.8, 0.8};
};

} // namespace app
