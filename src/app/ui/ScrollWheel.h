#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Event;
class MouseEvent;
class MovieClip;
class Sprite;
class Stage;
class Timer;
} // namespace platform

namespace app {

class NavigationSignal;
class ScrollWheelButton;

// The activity wheel: a vertical wheel of buttons over a skin, moved by springs and momentum, whose
// buttons come back at one end when they leave at the other. When it comes to rest on a button other
// than the one chosen last, that button's instance name goes out as a navigation key.
//
// Skin parts: "button_container" (every child a button; the centre line is its y = 0), "maskClip"
// (masks the container and gives the wrap band), "upperTouchRegion" and "lowerTouchRegion" (only
// their bounds count), and the frame label "highlight". The owner steps it with update() once a
// frame; all motion is in whole pixels per frame.
//
// Made in two steps: create() stores the arguments and then runs init().
class ScrollWheel : public platform::EventDispatcher, public hive::IEnablable {
public:
    static inline std::string highlightedLabel = "highlight";
    static constexpr int PULSE_INTERVAL = 300;
    static constexpr int PULSE_NUMBER = 4;
    static constexpr const char* SFX_BUTTON_SELECT = "sfx_wheel_button_select";
    static constexpr const char* SFX_TURN = "sfx_wheel_turn";

    // The skin is stopped at once.
    ScrollWheel(std::shared_ptr<platform::MovieClip> skin, std::shared_ptr<NavigationSignal> navigationSignal);
    ~ScrollWheel() override;

    template <class T = ScrollWheel, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto wheel = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<ScrollWheel&>(*wheel).init();
        return wheel;
    }

    // The highlighted look, pulsing PULSE_NUMBER times, then steady until highlightOff. A skin without
    // the label shows frame 1 and stays unhighlighted.
    void highlightOn();
    void highlightOff();
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Every button back where the skin placed it and at rest, any hold let go; the button nearest the
    // centre line becomes the selection without being sent; a glow on the skin goes.
    void reset();
    // One physics step; nothing while disabled or hidden.
    void update();
    void destroy();

    const std::shared_ptr<platform::MovieClip>& skin() const { return _skin; }
    void visible(bool value);

    // Read access for the owner and tests.
    const std::vector<std::shared_ptr<ScrollWheelButton>>& buttons() const { return registeredButtons; }
    const std::shared_ptr<ScrollWheelButton>& selection() const { return currentSelection; }
    const std::shared_ptr<ScrollWheelButton>& heldButton() const { return dragObject; }
    bool highlighted() const { return isHighlit; }
    double top() const { return wheelTop; }
    double bottom() const { return wheelBottom; }

protected:
    virtual void init();
    void registerButton(const std::shared_ptr<platform::Sprite>& buttonSkin);
    std::shared_ptr<ScrollWheelButton> getClosestButtonToCentre() const;
    void addEventListeners();
    void removeEventListeners();
    void setCurrentSelection(const std::shared_ptr<ScrollWheelButton>& button, bool send = true);
    // Ends the finger's hold, and with it the wait for its release.
    void dropItem();
    void kickWheel(double force);

    void onButtonPress(platform::MouseEvent& e);
    void onStageRelease(platform::MouseEvent& e);
    void onPulseTick(platform::Event& e);
    void onPulseComplete(platform::Event& e);
    // The label, or frame 1 when the skin has none of that name.
    void showLabel(const std::string& label);
    bool running() const;

    std::shared_ptr<platform::MovieClip> _skin;
    std::shared_ptr<NavigationSignal> navigationSignal;
    std::shared_ptr<platform::DisplayObjectContainer> buttonContainer;
    double wheelTop = 0;
    double wheelBottom = 0;
    double userInteractionSpringStrength = 0.3;
    double centreSpringStrength = 0.2;
    std::shared_ptr<ScrollWheelButton> dragObject;
    std::shared_ptr<ScrollWheelButton> previousSelection;
    std::shared_ptr<ScrollWheelButton> currentSelection;
    double touchKickMag = 26;
    platform::Rectangle upperTouchRegion;
    platform::Rectangle lowerTouchRegion;
    bool _isEnabled = true;
    bool isHighlit = false;
    std::shared_ptr<platform::Timer> highlightPulseTimer;
    std::vector<std::shared_ptr<ScrollWheelButton>> registeredButtons;
    platform::Point centrePoint{0, 0};
    platform::Point dragObjectOffset;
    platform::Point mouseDownLoc;

private:
    std::weak_ptr<platform::Stage> _releaseStage;
};

} // namespace app
