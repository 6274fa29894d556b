#pragma once

#include "platform/signals/Signal.h"

#include <memory>

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform

namespace app {

class Config;
class DropDownPanel;
class NavigationSignal;
class NumberDropDownPanel;
class PlayerModel;
class ScrollWheel;

// The hub's two controls, the number panel and the activity wheel, shared with every activity
// through Config. The panel's state is the app's pause flag: fully down sets it, back up clears it.
// A chosen number becomes the free-play number and is announced on numberChanged.
class GameRootUIManager {
public:
    static constexpr int PANEL_RETRACTED_Y = -800;
    // Never reached: the panel always shows fully.
    static constexpr int PANEL_PARTIALLY_SHOWN_Y = -625;
    static constexpr int PANEL_FULLY_SHOWN_Y = 0;

    // The panel starts fully down, so the pause flag is set to match at once.
    GameRootUIManager(std::shared_ptr<platform::Sprite> dropDownPanelSkin,
                      std::shared_ptr<platform::MovieClip> activitySelectorSkin, std::shared_ptr<Config> config,
                      std::shared_ptr<NavigationSignal> navigationSignal);
    ~GameRootUIManager();
    GameRootUIManager(const GameRootUIManager&) = delete;
    GameRootUIManager& operator=(const GameRootUIManager&) = delete;

    void enable();
    void disable();
    // The wheel's step, once a frame.
    void update();
    void destroy();

    std::shared_ptr<DropDownPanel> dropDownPanel() const;
    const std::shared_ptr<NumberDropDownPanel>& numberDropDownPanel() const { return _dropDownPanel; }
    const std::shared_ptr<ScrollWheel>& activitySelectorWheel() const { return _activitySelectorWheel; }

    // The chosen number, once the model holds it as the free-play number.
    platform::Signal<unsigned> numberChanged;

private:
    void onPanelSummonBegin();
    void onPanelStateChanged(bool fullyShown);
    void onNumberSelected(unsigned number);

    std::shared_ptr<Config> config;
    std::shared_ptr<NavigationSignal> navigationSignal;
    std::shared_ptr<PlayerModel> playerModel;
    std::shared_ptr<NumberDropDownPanel> _dropDownPanel;
    std::shared_ptr<ScrollWheel> _activitySelectorWheel;
};

} // namespace app
