#pragma once

#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Event;
class MouseEvent;
class MovieClip;
class Stage;
class Timer;
} // namespace platform

namespace hive {

// Turns a timeline clip placed in a skin into a button without changing how the skin looks: the
// button takes the clip's place and transform in its parent, holds the clip, and shows its states as
// frame labels of the clip (frame 1 where the clip lacks a label).
//
// A press on the clip shows the pressed label and plays the click sound; the click comes on the next
// release anywhere on the stage, heard in the capture phase, even when the button was disabled in
// between. onClick may destroy the button (or park its whole scene): the button stays in memory
// until the release handler returns and touches nothing after the call.
//
// Made in two steps: create() builds the object and then runs init(), which subclasses extend
// (their press listeners are set up there).
class MobileMovieClipButton : public platform::Sprite, public IEnablable {
public:
    using ClickParams = std::vector<std::any>;
    using ClickHandler = std::function<void(const ClickParams&)>;

    // Class-wide labels, read each time a state is shown. The app sets "up" and "over" at start-up.
    static inline std::string defaultEnabledLabel = "_up";
    static inline std::string overLabel = "_over";
    static inline std::string disabledLabel = "disabled";
    static inline std::string highlightedLabel = "highlight";

    static constexpr int PULSE_INTERVAL = 300;
    static constexpr int PULSE_NUMBER = 4;

    MobileMovieClipButton(std::shared_ptr<platform::MovieClip> clip, ClickHandler onClick = nullptr,
                          ClickParams onClickParams = {});
    ~MobileMovieClipButton() override;

    template <class T = MobileMovieClipButton, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto button = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<MobileMovieClipButton&>(*button).init();
        return button;
    }

    // Drops the callback, its arguments and the sound id, stops listening (a pending release too),
    // stops and drops the pulse timer, and takes the clip out; the empty button stays in its parent.
    virtual void destroy();

    void enable() override;
    // Also ends a highlight.
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }

    // A pulse of PULSE_NUMBER ticks between frame 1 and the highlight label, ending on the label.
    virtual void highlightOn();
    virtual void highlightOff();

    const std::shared_ptr<platform::MovieClip>& clip() const { return _clip; }

    ClickHandler onClick;
    ClickParams onClickParams;
    // Played on the effects channel at a press, when registered with the sound manager.
    std::string onClickSoundRef = "default_button_sound_click";
    std::shared_ptr<platform::Timer> highlightPulseTimer;
    bool isHighlit = false;

protected:
    // Wraps the clip in place, listens for presses, enables the button and makes the pulse timer.
    virtual void init();

    virtual void addClipEventListeners();
    // The press listener and a pending release listener on the stage.
    virtual void removeClipEventListeners();

    void showDefaultEnabledState();
    void showEnabledOverState();
    void showDisabledState();
    // The label, or frame 1 when the clip has no such label.
    void showLabel(const std::string& label);

    virtual void handleTimerComplete(platform::Event& e);
    virtual void handlePulseTimerTick(platform::Event& e);
    virtual void handleMouseDown(platform::MouseEvent& e);
    virtual void handleMouseUp(platform::MouseEvent& e);

    // Plays onClickSoundRef on the effects channel when it is registered.
    void playClickSound();

    std::shared_ptr<platform::MovieClip> _clip;
    bool _isEnabled = true;
    // The stage a pending release is awaited on.
    std::weak_ptr<platform::Stage> _releaseStage;
};

} // namespace hive
