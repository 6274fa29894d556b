#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace platform {
class DisplayObject;
class MouseEvent;
class Sprite;
class Stage;
} // namespace platform

namespace app {

// A vertical sliding switch over a skin with the children "draggable_toggle" (the knob) and
// "movement_marker" (the track, its origin at the middle of the travel). The knob follows the finger
// along the track; on release it springs to the end it is nearer to: up is on. A tap (a release
// with the knob moved less than TAP_TRAVEL) flips the switch instead. stateChanged carries true for
// on.
//
// Made in two steps: create() builds the object and then runs init(), which subclasses replace.
class KobbleToggleSwitch : public platform::EventDispatcher, public hive::IEnablable {
public:
    static constexpr double TWEEN_SECONDS = 0.2;
    // Below this travel of the finger (in the skin's units) a press and release is a tap.
    static constexpr double TAP_TRAVEL = 6;

    explicit KobbleToggleSwitch(std::shared_ptr<platform::Sprite> skin);
    ~KobbleToggleSwitch() override;

    template <class T = KobbleToggleSwitch, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto s = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<KobbleToggleSwitch&>(*s).init();
        return s;
    }

    // Pointer events on or off; the knob does not move.
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Stops the knob's tweens and a drag, removes every listener of stateChanged, stops listening and
    // drops the skin.
    virtual void destroy();

    platform::Signal<bool> stateChanged;

protected:
    virtual void init();
    virtual void addClipEventListeners();
    virtual void removeClipEventListeners();
    // Springs the knob to the end for the state and announces it.
    virtual void switchState(bool isOn);
    virtual void handleMouseDown(platform::MouseEvent& e);
    virtual void handleMouseUp(platform::MouseEvent& e);

    // Finds the knob and the track; false when the skin lacks one of them.
    bool findParts();
    // The release: stops listening for it and stops the drag; false once destroyed.
    bool endDrag();
    // Springs the knob to a place on one axis.
    void tweenKnob(const char* property, double to);
    // Whether the finger travelled less than TAP_TRAVEL between the press and this release.
    bool wasTap(const platform::MouseEvent& release) const;

    std::shared_ptr<platform::Sprite> skin;
    std::shared_ptr<platform::Sprite> draggableToggle;
    // Where the knob may be dragged, in the skin's space.
    platform::Rectangle draggableRect;
    std::shared_ptr<platform::DisplayObject> movementMarker;
    bool _isEnabled = true;
    // Half the knob's free travel.
    double yVal = 0;
    // Where the finger (in the skin's space) and the knob stood at the press.
    platform::Point pressedAt;
    platform::Point knobAtPress;

private:
    std::weak_ptr<platform::Stage> _releaseStage;
};

} // namespace app
