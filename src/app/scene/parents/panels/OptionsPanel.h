#pragma once

#include "app/scene/parents/panels/Panel.h"

namespace platform {
class Event;
}

namespace app {

class Config;
class OptionsPanelToggleSwitch;
class PlayerModel;

// Three sliding switches over the player's settings: the jigsaw's hint, the sound effects and the
// music. On each switch the left side ("selected") means the feature is off. Every release sends the
// switch's event, applies the setting (the mutes act on their channels at once) and saves the whole
// progress record, also when the knob ended where it was.
class OptionsPanel : public Panel {
public:
    static constexpr const char* NAME = "options";

    OptionsPanel(std::shared_ptr<platform::DisplayObjectContainer> skin, std::shared_ptr<Config> config);
    ~OptionsPanel() override;

    void destroy() override;

    std::shared_ptr<OptionsPanelToggleSwitch> hintToggleButton;
    std::shared_ptr<OptionsPanelToggleSwitch> sfxMuteToggleButton;
    std::shared_ptr<OptionsPanelToggleSwitch> musicMuteToggleButton;

protected:
    void init() override;
    void onTabButtonClick() override;
    // The first time the skin is on the stage: the switches show the settings, silently.
    void handleAddedToStage(platform::Event& e);
    void showSettings();
    void onHintToggleStateChanged(bool);
    void onSFXToggleStateChanged(bool);
    void onMusicMuteToggleStateChanged(bool);
    // The switch's event, the setter with the value for its side, then the save.
    void applySwitch(const OptionsPanelToggleSwitch& toggle, const char* selectedLabel, const char* unselectedLabel,
                     void (PlayerModel::*setter)(bool), bool valueWhenSelected);

    std::shared_ptr<Config> config;
    std::shared_ptr<PlayerModel> playerModel;
};

} // namespace app
