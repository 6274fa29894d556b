#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class MouseEvent;
class MovieClip;
class Stage;
class Timer;
} // namespace platform

namespace app {

// A two-state button over a skin clip. A press shows the pressed face; the next release anywhere on
// the stage (heard in the capture phase) plays the click sound and calls onClick, and goes no
// further. The button never changes its own state: its owner calls select or unselect, and until it
// does the pressed face stays.
//
// Made in two steps: create() builds the object and then runs init(), which subclasses replace.
class MobileToggleButton : public platform::EventDispatcher, public hive::IEnablable {
public:
    using ClickParams = std::vector<std::any>;
    using ClickHandler = std::function<void(const ClickParams&)>;

    // Class-wide labels, changeable for all toggle buttons at once.
    static inline std::string unselectedHighlightLabel = "_unselected_highlight";
    static inline std::string unselectedUnhighlightLabel = "_unselected";
    static inline std::string selectedHighlightLabel = "_selected_over";
    static inline std::string selectedUnhighlightLabel = "_selected";
    // The pair the highlight pulse alternates between: class-wide too, set by every highlightOn.
    static inline std::string highlightLabel;
    static inline std::string unHighlightLabel;

    static constexpr const char* SELECTED_LABEL = "_selected";
    static constexpr const char* UNSELECTED_LABEL = "_unselected";
    static constexpr const char* SELECTED_OVER_LABEL = "_selected_over";
    static constexpr const char* UNSELECTED_OVER_LABEL = "_unselected_over";
    static constexpr const char* DISABLED_LABEL = "_disabled";

    static constexpr int PULSE_INTERVAL = 300;
    static constexpr int PULSE_NUMBER = 4;

    MobileToggleButton(std::shared_ptr<platform::MovieClip> skin, ClickHandler onClick = nullptr,
                       ClickParams onClickParams = {});
    ~MobileToggleButton() override;

    template <class T = MobileToggleButton, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto button = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<MobileToggleButton&>(*button).init();
        return button;
    }

    const std::shared_ptr<platform::MovieClip>& skin() const { return _skin; }

    // Pointer events on and the resting face of the current state.
    void enable() override;
    // Pointer events off and the disabled face; a running pulse goes on.
    void disable() override;
    // Stops listening (a pending release too), stops the pulse and drops the skin and the callback.
    virtual void destroy();

    // Each acts only on a change of state; neither stops a pulse.
    void select();
    virtual void unselect();
    void show();
    void hide();

    void highlightOn();
    void highlightOff();

    bool isEnabled() const override { return _isEnabled; }
    bool selected() const { return _selected; }

    ClickHandler onClick;
    ClickParams onClickParams;
    // Nothing plays it.
    std::string onOverSoundRef = "default_button_sound_over";
    // Played on the effects channel at the click, when registered with the sound manager.
    std::string onClickSoundRef = "default_button_sound_click";
    std::shared_ptr<platform::Timer> pulseTimer;
    bool isHighlit = false;

protected:
    // The skin's children take no pointer events; unselect, the press listener, enable, the pulse timer.
    virtual void init();
    virtual void addClipEventListeners();
    virtual void removeClipEventListeners();
    void showDisabledState();
    void showDefaultEnabledState();
    virtual void handleTimerComplete(platform::Event& e);
    virtual void handlePulseTimerTick(platform::Event& e);
    virtual void handleMouseDown(platform::MouseEvent& e);
    virtual void handleMouseUp(platform::MouseEvent& e);

    // Waits for the next release on the stage the skin is on.
    void listenForRelease(bool useCapture);
    void stopListeningForRelease();
    // The label when the skin has it, otherwise frame 1.
    void showLabel(const std::string& label);
    void playClickSound();

    std::shared_ptr<platform::MovieClip> _skin;
    bool _selected = false;
    bool _isEnabled = false;

private:
    std::weak_ptr<platform::Stage> _releaseStage;
    bool _releaseCapture = true;
};

} // namespace app
