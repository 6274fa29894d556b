/*
 * Ties three switches to the player's settings. showSettings copies the settings to the switches
 * once the skin is on the stage, and a switch's stateChanged goes back through applySwitch to the
 * player model and then to the config. Selected means off, so the mutes map directly while the
 * hint's visibility is inverted both ways. Without a config the switches still log their events,
 * but nothing is set or saved.
 */
#include "app/scene/parents/panels/OptionsPanel.h"

#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/ui/OptionsPanelToggleSwitch.h"
#include "app/utils/SkinParts.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

#include <stdexcept>

namespace app {

namespace {
std::shared_ptr<OptionsPanelToggleSwitch> makeSwitch(platform::DisplayObjectContainer& skin, const std::string& name)
{
    auto clip = std::dynamic_pointer_cast<platform::Sprite>(SkinParts::require(skin, name, "OptionsPanel", "skin"));
    if (!clip)
        throw std::runtime_error("OptionsPanel: \"" + name + "\" is not a switch");
    return OptionsPanelToggleSwitch::create<OptionsPanelToggleSwitch>(clip);
}
} // namespace

OptionsPanel::OptionsPanel(std::shared_ptr<platform::DisplayObjectContainer> skin, std::shared_ptr<Config> config)
    : Panel(std::move(skin)), config(std::move(config))
{
    // The parameter has the member's name and has been moved from, so this-> is needed to reach
    // the stored pointer.
    if (this->config)
        playerModel = this->config->playerModel();
}

OptionsPanel::~OptionsPanel() = default;

void OptionsPanel::init()
{
    Panel::init();
    hintToggleButton = makeSwitch(*_skin, "puzzle_hint_toggle");
    hintToggleButton->stateChanged.add(this, &OptionsPanel::onHintToggleStateChanged);
    sfxMuteToggleButton = makeSwitch(*_skin, "mute_sfx_toggle");
    sfxMuteToggleButton->stateChanged.add(this, &OptionsPanel::onSFXToggleStateChanged);
    musicMuteToggleButton = makeSwitch(*_skin, "mute_music_toggle");
    musicMuteToggleButton->stateChanged.add(this, &OptionsPanel::onMusicMuteToggleStateChanged);
    // A panel made on a skin that is shown already has no first arrival to wait for.
    if (_skin->stage())
        showSettings();
    else
        _skin->addEventListener(platform::Event::ADDED_TO_STAGE, this, &OptionsPanel::handleAddedToStage);
}

void OptionsPanel::onTabButtonClick()
{
    tabClicked.dispatch(NAME);
}

void OptionsPanel::handleAddedToStage(platform::Event&)
{
    // Runs once: a later return to the stage must not set the switches again.
    _skin->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &OptionsPanel::handleAddedToStage);
    showSettings();
}

void OptionsPanel::showSettings()
{
    // Without a player the switches stay as they were built.
    if (!playerModel)
        return;
    // The stateChanged listeners are already attached, so this relies on select() and unselect()
    // not raising that signal; otherwise showing the settings would log and save them.
    auto place = [](OptionsPanelToggleSwitch& s, bool selected) {
        if (selected)
            s.select();
        else
            s.unselect();
    };
    place(*sfxMuteToggleButton, playerModel->getSFXMute());
    place(*musicMuteToggleButton, playerModel->getMusicMute());
    place(*hintToggleButton, !playerModel->getJigsawHintVisible());
}

void OptionsPanel::applySwitch(const OptionsPanelToggleSwitch& toggle, const char* selectedLabel,
                               const char* unselectedLabel, void (PlayerModel::*setter)(bool), bool valueWhenSelected)
{
    const bool selected = toggle.selected();
    RemoteAnalyticsLogger2::log("parents", "tabclick", selected ? selectedLabel : unselectedLabel);
    // The comparison maps the side to the value. For the hint valueWhenSelected is false: selected
    // gives true == false, so hidden, and unselected gives false == false, so visible. For the
    // mutes it is true, so the value equals the side.
    if (playerModel)
        ((*playerModel).*setter)(selected == valueWhenSelected);
    // Comes after the setter so that the saved record holds the new value.
    if (config)
        config->saveProgress();
}

void OptionsPanel::onHintToggleStateChanged(bool)
{
    applySwitch(*hintToggleButton, "options_puzzlehintoff", "options_puzzlehinton", &PlayerModel::setJigsawHintVisible,
                false);
}

void OptionsPanel::onSFXToggleStateChanged(bool)
{
    applySwitch(*sfxMuteToggleButton, "options_soundeffoff", "options_soundeffon", &PlayerModel::setSFXMute, true);
}

void OptionsPanel::onMusicMuteToggleStateChanged(bool)
{
    applySwitch(*musicMuteToggleButton, "options_musicoff", "options_musicon", &PlayerModel::setMusicMute, true);
}

void OptionsPanel::destroy()
{
    // The listener is still attached if the skin never reached the stage. It has to go while _skin
    // is set, before Panel::destroy.
    if (_skin)
        _skin->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &OptionsPanel::handleAddedToStage);
    // Released before the switches, so a state change raised while they are destroyed finds no
    // settings to write.
    config.reset();
    playerModel.reset();
    // Pointers to the members, so that reset() clears the members themselves and not copies.
    for (auto* s : {&hintToggleButton, &sfxMuteToggleButton, &musicMuteToggleButton}) {
        if (*s)
            (*s)->destroy();
        s->reset();
    }
    Panel::destroy();
}

} // namespace app
