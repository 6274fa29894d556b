#pragma once

#include "app/ui/KobbleToggleSwitch.h"

namespace platform {
class MovieClip;
}

namespace app {

// The horizontal switch of the options panel. Besides the knob and the track (hidden here) its skin
// has "button_state_skin", a clip that shows the side; it and the knob carry the labels "_selected"
// and "_unselected". Left is selected. A tap flips the side; a slide ends on the side the knob is
// nearer to. Every release sends stateChanged, also when a slide leaves the side as it was; its
// argument is the new selected flag, and listeners read selected().
class OptionsPanelToggleSwitch : public KobbleToggleSwitch {
public:
    explicit OptionsPanelToggleSwitch(std::shared_ptr<platform::Sprite> skin);

    // Neither sends stateChanged. The knob is placed at its end unless it is springing there.
    void select();
    void unselect();
    bool selected() const { return _selected; }

    void destroy() override;

protected:
    void init() override;
    void switchState(bool isOn) override;
    void handleMouseUp(platform::MouseEvent& e) override;

    void showSide(const char* label);

    std::shared_ptr<platform::MovieClip> buttonStateClip;
    bool _selected = false;
    // Half the knob's free travel.
    double xVal = 0;
};

} // namespace app
