/*
 * Owns the panel and the wheel and passes the panel's signals on to Config and the player model.
 * The constructor makes the panel, connects to it, and then reports its state by hand once; after
 * that the signals keep the pause flag in step. A number travels from the panel into the model and
 * then out through numberChanged. After destroy() the two controls are gone, and enable(),
 * disable() and update() do nothing.
 */
#include "app/scene/game/GameRootUIManager.h"

#include "app/model/Config.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/signals/NavigationSignal.h"
#include "app/ui/ScrollWheel.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace app {

// The playerModel initialiser reads the member config, not the parameter that was moved from. This
// works because config is declared before playerModel in the class; keep that order.
GameRootUIManager::GameRootUIManager(std::shared_ptr<platform::Sprite> dropDownPanelSkin,
                                     std::shared_ptr<platform::MovieClip> activitySelectorSkin,
                                     std::shared_ptr<Config> config_,
                                     std::shared_ptr<NavigationSignal> navigationSignal_)
    : config(std::move(config_)), navigationSignal(std::move(navigationSignal_)),
      playerModel(config ? config->playerModel() : nullptr)
{
    _dropDownPanel =
        DropDownPanel::create<NumberDropDownPanel>(config, std::move(dropDownPanelSkin), PANEL_RETRACTED_Y,
                                                   PANEL_PARTIALLY_SHOWN_Y, PANEL_FULLY_SHOWN_Y, navigationSignal);
    _dropDownPanel->onSummonBegin.add(this, &GameRootUIManager::onPanelSummonBegin);
    _dropDownPanel->stateChanged.add(this, &GameRootUIManager::onPanelStateChanged);
    _dropDownPanel->numberSelected.add(this, &GameRootUIManager::onNumberSelected);
    // The new panel came down without telling anyone; a hub rebuilt while the flag was clear would
    // otherwise sit under a lowered panel unpaused.
    onPanelStateChanged(_dropDownPanel->currentState() == DropDownPanel::STATE_FULLY_ON_SCREEN);
    _activitySelectorWheel = ScrollWheel::create(std::move(activitySelectorSkin), navigationSignal);
}

GameRootUIManager::~GameRootUIManager() = default;

// Defined here because turning the pointer into one to the base class needs the full panel type,
// which the header only declares.
std::shared_ptr<DropDownPanel> GameRootUIManager::dropDownPanel() const
{
    return _dropDownPanel;
}

void GameRootUIManager::enable()
{
    if (_dropDownPanel)
        _dropDownPanel->enable();
    if (_activitySelectorWheel)
        _activitySelectorWheel->enable();
}

void GameRootUIManager::disable()
{
    if (_dropDownPanel)
        _dropDownPanel->disable();
    if (_activitySelectorWheel)
        _activitySelectorWheel->disable();
}

void GameRootUIManager::update()
{
    if (_activitySelectorWheel)
        _activitySelectorWheel->update();
}

void GameRootUIManager::destroy()
{
    // Outside listeners go first, then this object's own connections to the panel, and only then
    // the panel itself. Its tear-down therefore cannot change the pause flag or announce a number.
    numberChanged.removeAll();
    if (_dropDownPanel) {
        _dropDownPanel->onSummonBegin.remove(this, &GameRootUIManager::onPanelSummonBegin);
        _dropDownPanel->stateChanged.remove(this, &GameRootUIManager::onPanelStateChanged);
        _dropDownPanel->numberSelected.remove(this, &GameRootUIManager::onNumberSelected);
        _dropDownPanel->destroy();
        _dropDownPanel.reset();
    }
    if (_activitySelectorWheel) {
        _activitySelectorWheel->destroy();
        _activitySelectorWheel.reset();
    }
    playerModel.reset();
    navigationSignal.reset();
    config.reset();
}

void GameRootUIManager::onPanelSummonBegin()
{
    if (config)
        config->onPanelSummonBegin();
}

// Two outcomes only: fully down pauses, and any other state reported here un-pauses.
void GameRootUIManager::onPanelStateChanged(bool fullyShown)
{
    if (!config)
        return;
    if (fullyShown)
        config->pauseOn();
    else
        config->pauseOff();
}

void GameRootUIManager::onNumberSelected(unsigned number)
{
    // The model is set before the signal goes out, so a listener that reads the free-play number
    // gets the new one: after a press on 7 it finds 7 in both places. Without a model the number
    // is still announced.
    if (playerModel)
        playerModel->setCurrentFreePlayNumber(number);
    numberChanged.dispatch(number);
}

} // namespace app
