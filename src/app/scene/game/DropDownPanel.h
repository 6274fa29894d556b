#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace platform {
class Bitmap;
class Sprite;
} // namespace platform

namespace app {

class Config;
class NavigationSignal;

// A full-width panel drawn in a skin clip that slides down over its scene from above the screen and
// back up. While it slides, a still picture of the panel moves in the skin's place and the live skin
// stays hidden where it was, so its buttons never move frame by frame. The state is the destination
// of the last move and is set when the move starts; the skin's y and the completion signals follow
// when the slide ends. A move that interrupts a slide takes the same picture on from where it is,
// and the interrupted move sends none of its completion signals.
//
// Made in two steps: create() stores the arguments and then runs init(), where subclasses make their
// buttons.
class DropDownPanel : public platform::EventDispatcher, public hive::IEnablable {
public:
    static constexpr unsigned MODE_NULL = 0;
    static constexpr unsigned MODE_DROP_DOWN = 1;
    static constexpr unsigned MODE_HIDDEN = 2;
    static constexpr unsigned MODE_OVERLAY = 3;

    static constexpr unsigned STATE_NULL = 0;
    static constexpr unsigned STATE_RETRACTED = 1;
    static constexpr unsigned STATE_PARTIALLY_ON_SCREEN = 2;
    static constexpr unsigned STATE_FULLY_ON_SCREEN = 3;

    // The skin keeps its authored place; the state is STATE_NULL until the first move.
    DropDownPanel(std::shared_ptr<Config> config, std::shared_ptr<platform::Sprite> skin, int retractedY,
                  int partiallyOnScreenY, int fullyOnScreenY, std::shared_ptr<NavigationSignal> navigationSignal);
    ~DropDownPanel() override;

    template <class T = DropDownPanel, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto panel = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<DropDownPanel&>(*panel).init();
        return panel;
    }

    // Only the skin's own pointer input; subclasses switch their buttons themselves.
    void enable() override;
    void disable() override;
    // Stops a slide, removes the picture, empties the signals and takes the skin out of its parent.
    virtual void destroy();
    // retract(true).
    virtual void reset();
    virtual void retract(bool snap = false);
    // Always sends onSummonBegin, also when nothing moves afterwards.
    virtual void show(bool snap = false);

    bool isEnabled() const override { return _isEnabled; }
    // Full showing (true) or partial; only MODE_OVERLAY sets it (to true), and it starts true.
    void showAll(bool value) { _showAll = value; }
    // MODE_OVERLAY shows the panel fully at once; the others move nothing. The skin is visible
    // unless the mode is MODE_HIDDEN.
    virtual void mode(unsigned value);
    void visible(bool value);

    // true when a move ends fully shown, false when it ends retracted.
    platform::Signal<bool> stateChanged;
    platform::Signal<> onSummonBegin;
    platform::Signal<> onSummonComplete;
    platform::Signal<> onUnsummonBegin;
    platform::Signal<> onUnsummonComplete;

    // Read access for the owning scene and tests.
    unsigned currentState() const { return state; }
    unsigned currentMode() const { return _mode; }
    bool tweening() const { return isTweening; }
    const std::shared_ptr<platform::Sprite>& panelSkin() const { return skin; }
    const std::shared_ptr<platform::Bitmap>& picture() const { return rasterisedContentView; }

protected:
    // Subclasses make their buttons here.
    virtual void init();
    // Makes (true) or removes (false) the picture that stands in for the skin while it slides.
    void setBitmapView(bool on);
    // A fresh picture in place of the one shown, if any.
    void updateBitmapView();
    void bitmapModeOff();
    void bitmapModeOn();
    void setHigherStageQualityForFullScreenState();
    // The end of a move: the skin takes its new place, the picture goes, the state is announced.
    virtual void onTweenComplete();

    std::shared_ptr<platform::Sprite> skin;
    int retractedY;
    int partiallyOnScreenY;
    int fullyOnScreenY;
    std::shared_ptr<NavigationSignal> navigationSignal;
    std::shared_ptr<Config> config;
    unsigned state = STATE_NULL;
    unsigned _mode = MODE_NULL;
    int targetY = 0;
    std::shared_ptr<platform::Bitmap> rasterisedContentView;
    // The band above the skin's origin that the picture holds at least.
    int rViewYPadding = 100;
    double tweenDuration = 1;
    bool isTweening = false;
    bool _isEnabled = true;
    bool _showAll = true;

private:
    // Starts the move to targetY: at once with snap, else as a slide of the picture.
    void moveToTarget(bool snap);
    void stopSlide();

    // Where the picture lies relative to the skin, in the skin's parent's space.
    double _pictureOffsetY = 0;
    // What visible() and mode() last asked for the panel.
    bool _skinShown = true;
    platform::TweenHandle _slide;
};

} // namespace app
