/*
 * Turns four clips of the panel skin into buttons and their clicks into analytics events followed
 * by an action. Play is passed on through playSignal, Parents and Privacy go out on the navigation
 * signal, and the back arrow calls show. The buttons call back through a plain pointer to the
 * panel, so destroy takes them down before the base.
 */
#include "app/scene/root/TitleDropDownPanel.h"

#include "app/signals/NavigationSignal.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/SkinParts.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "app/utils/logging/RemoteAnalyticsLogging.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>
#include <string>

namespace app {

namespace {

std::shared_ptr<platform::DisplayObject> requirePart(const platform::Sprite& skin, const std::string& name)
{
    return SkinParts::require(skin, name, "TitleDropDownPanel", "panel skin");
}

std::shared_ptr<KobbleMobileMovieClipButton> makeButton(const platform::Sprite& skin, const std::string& name,
                                                        std::function<void()> action)
{
    auto clip = SkinParts::requireClip(skin, name, "TitleDropDownPanel", "panel skin");
    return hive::MobileMovieClipButton::create<KobbleMobileMovieClipButton>(
        clip, [action = std::move(action)](const hive::MobileMovieClipButton::ClickParams&) { action(); });
}

} // namespace

void TitleDropDownPanel::init()
{
    DropDownPanel::init();
    using SPH = ScreenPositioningHelper;
    playButton = makeButton(*skin, "playButton", [this] { onPlayClick(); });
    playButton->onClickSoundRef = "sfx_title_play_button";
    parentsButton = makeButton(*skin, "parentsButton", [this] { onParentsClick(); });
    parentsButton->onClickSoundRef = "sfx_title_parent_menu";
    // These two keep the default click sound id, which nothing registers: they play no sound.
    privacyPolicyButton = makeButton(*skin, "privacyPolicy", [this] { onPrivacyClick(); });
    SPH::alignToScreenEdge(privacyPolicyButton, SPH::BOUNDS_LEFT, 33, 0);
    // Calls the override below with snap false, so a press is logged before the panel moves.
    showButton = makeButton(*skin, "showButton", [this] { show(); });
    SPH::alignToScreenEdge(showButton, SPH::BOUNDS_LEFT, 14, 0);
    // The borders are only placed, never used again, so no field keeps them.
    SPH::alignToScreenEdge(requirePart(*skin, "leftEdgeBorder"), SPH::BOUNDS_LEFT);
    SPH::alignToScreenEdge(requirePart(*skin, "rightEdgeBorder"), SPH::BOUNDS_RIGHT);
}

void TitleDropDownPanel::show(bool snap)
{
    RemoteAnalyticsLogger2::log("parents", "utilityclick", "backbutton");
    RemoteAnalyticsLogging::log("parents/click/backarrow");
    DropDownPanel::show(snap);
}

void TitleDropDownPanel::onPlayClick()
{
    // Logging comes first because the dispatch can end in RootSceneView::onTitlePlay, which
    // destroys this panel. Nothing of the panel may be used after it.
    RemoteAnalyticsLogger2::log("numbers", "buttonclick", "enter");
    RemoteAnalyticsLogging::log("homescreen/click/play");
    playSignal.dispatch();
}

void TitleDropDownPanel::onParentsClick()
{
    RemoteAnalyticsLogger2::log("parents", "buttonclick", "parentsbutton");
    RemoteAnalyticsLogging::log("homescreen/click/parents");
    // The parents' scene is asked for before the panel starts up and uncovers what lies beneath.
    // The panel retracts even without a navigation signal.
    if (navigationSignal)
        navigationSignal->dispatch("parents_info");
    retract();
}

void TitleDropDownPanel::onPrivacyClick()
{
    RemoteAnalyticsLogger2::log("numbers", "buttonclick", "privacy");
    RemoteAnalyticsLogging::log("homescreen/click/privacy");
    // Unlike Parents, this leaves the panel where it is.
    if (navigationSignal)
        navigationSignal->dispatch("privacy_policy");
}

void TitleDropDownPanel::destroy()
{
    playSignal.removeAll();
    // The arrow sits on the strip that stays visible after a retract, so it has to be hidden
    // separately.
    if (showButton)
        showButton->setVisible(false);
    retract(true);
    // The buttons listen on the stage while pressed; they go with the panel.
    for (auto* b : {&playButton, &parentsButton, &privacyPolicyButton, &showButton}) {
        // b points at the field itself, so the reset below empties the member; a button that was
        // never made is passed over.
        if (*b)
            (*b)->destroy();
        b->reset();
    }
    DropDownPanel::destroy();
}

} // namespace app
