/*
 * Builds the panel's buttons from its skin and turns presses into signals, statistics and slides.
 * init() wraps the clips, works out the two places of the toggle, shows the panel and enables it.
 * The state kept by the base class decides the toggle's face, and that face in turn decides
 * whether a press on the toggle retracts or shows the panel. The number, parents and Pibbet
 * presses first announce themselves and then retract, but only if the panel has outlived its
 * listeners.
 */
#include "app/scene/game/NumberDropDownPanel.h"

#include "app/data/LocalStatsLogging.h"
#include "app/signals/NavigationSignal.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/ui/MobileToggleButton.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/SkinParts.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "utils/LocalDateTime.h"

#include <any>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace app {

namespace {

constexpr const char* SFX_TOGGLE = "sfx_arrow_select";
constexpr const char* SFX_PARENTS = "sfx_title_parent_menu";
constexpr const char* SFX_NUMBER = "sfx_number_select";
constexpr const char* SFX_PIBBET = "sfx_pibbetkobble_toggle";
constexpr double TOGGLE_EDGE_OFFSET = 14;
// Stands in for the screen height while that is still not a number.
constexpr double DESIGN_HEIGHT = 800;

std::shared_ptr<platform::DisplayObject> requirePart(const platform::DisplayObjectContainer& skin,
                                                     const std::string& name)
{
    return SkinParts::require(skin, name, "NumberDropDownPanel", "panel skin");
}

std::shared_ptr<platform::MovieClip> requireClip(const platform::DisplayObjectContainer& skin, const std::string& name)
{
    return SkinParts::requireClip(skin, name, "NumberDropDownPanel", "panel skin");
}

std::shared_ptr<KobbleMobileMovieClipButton> makeButton(std::shared_ptr<platform::MovieClip> clip,
                                                        hive::MobileMovieClipButton::ClickHandler onClick,
                                                        const char* sound)
{
    auto button = hive::MobileMovieClipButton::create<KobbleMobileMovieClipButton>(std::move(clip), std::move(onClick));
    button->onClickSoundRef = sound;
    return button;
}

} // namespace

// Reads the digits after the last underscore, or the whole name if it has none. "number_12" gives
// 12; "number_21", "number_5a" and "number_" all give 0, which means no number.
int NumberDropDownPanel::numberFromButtonName(const std::string& name)
{
    const auto cut = name.rfind('_');
    const std::string_view last =
        cut == std::string::npos ? std::string_view(name) : std::string_view(name).substr(cut + 1);
    int n = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), n);
    // Parsing must use up the whole text; otherwise "5a" would pass as 5.
    if (error != std::errc() || end != last.data() + last.size() || last.empty())
        return 0;
    return n >= FIRST_NUMBER && n <= LAST_NUMBER ? n : 0;
}

void NumberDropDownPanel::init()
{
    DropDownPanel::init();
    if (!skin)
        throw std::invalid_argument("NumberDropDownPanel: no skin");
    using SPH = ScreenPositioningHelper;

    panelToggleButton = MobileToggleButton::create(
        requireClip(*skin, "panel_toggle"), [this](const MobileToggleButton::ClickParams&) { onTogglePressed(); });
    panelToggleButton->onClickSoundRef = SFX_TOGGLE;

    parentsButton = makeButton(
        requireClip(*skin, "parentsButton"),
        [this](const hive::MobileMovieClipButton::ClickParams&) { onParentsPressed(); }, SFX_PARENTS);

    numberPanelSkin = std::dynamic_pointer_cast<platform::Sprite>(requirePart(*skin, "number_panel"));
    if (!numberPanelSkin)
        throw std::runtime_error("NumberDropDownPanel: \"number_panel\" is not a container");
    // Collected first: wrapping a clip in a button changes the area's children.
    std::vector<std::shared_ptr<platform::MovieClip>> numberClips;
    // Runs from the last child to the first, so _numberButtons holds the buttons in the reverse of
    // their display order. Children with another name, or that are not clips, are left out without
    // a message.
    for (int i = numberPanelSkin->numChildren() - 1; i >= 0; --i) {
        auto child = numberPanelSkin->getChildAt(i);
        if (child && child->name().find("number_") != std::string::npos)
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child))
                numberClips.push_back(std::move(clip));
    }
    // Each button's number is read from its name once, here; a press hands on the number itself.
    for (auto& clip : numberClips) {
        const int number = numberFromButtonName(clip->name());
        // The button is still made, with 0 as its number, so it looks and sounds like the others;
        // onNumberPressed() stops such a press.
        if (number == 0)
            platform::trace("NumberDropDownPanel: the button \"" + clip->name() + "\" names no number from 1 to 20");
        _numberButtons.push_back(makeButton(
            std::move(clip),
            [this, number](const hive::MobileMovieClipButton::ClickParams&) { onNumberPressed(number); }, SFX_NUMBER));
    }
    // Lies inside the number area, so it is hidden and shown together with the number buttons.
    _pibbetButton = makeButton(
        requireClip(*numberPanelSkin, "pibbet_button"),
        [this](const hive::MobileMovieClipButton::ClickParams&) { onPibbetPressed(); }, SFX_PIBBET);

    SPH::alignToScreenEdge(requirePart(*skin, "leftEdgeBorder"), SPH::BOUNDS_LEFT);
    SPH::alignToScreenEdge(requirePart(*skin, "rightEdgeBorder"), SPH::BOUNDS_RIGHT);
    SPH::alignToScreenEdge(panelToggleButton->skin(), SPH::BOUNDS_LEFT, TOGGLE_EDGE_OFFSET);
    // The toggle stands on the strip while the panel is up and as far above the screen's bottom while
    // it is down, so the child can always put the panel back.
    const double screenHeight = std::isnan(SPH::appHeight) ? DESIGN_HEIGHT : SPH::appHeight;
    // Both places are measured inside the skin, which itself moves. With a height of 800, a
    // retracted y of -800 and an authored y of 850, the toggle stands at 50 on the screen while
    // the panel is up; down, with the skin at 0, it gets 800 - 0 - 50 = 750, again 50 from an
    // edge.
    _toggleUpY = panelToggleButton->skin()->y();
    _toggleDownY = screenHeight - fullyOnScreenY - (_toggleUpY + retractedY);
    // The parents' button keeps its authored distance from the design's right edge on every screen.
    SPH::alignToScreenEdge(parentsButton, SPH::BOUNDS_RIGHT, parentsButton->x() - SPH::appWidth);

    // Shown before it is enabled, because enable() takes the toggle's face from the state that
    // show() sets.
    show(true);
    enable();
}

void NumberDropDownPanel::enable()
{
    DropDownPanel::enable();
    for (auto& b : _numberButtons)
        b->enable();
    if (_pibbetButton)
        _pibbetButton->enable();
    if (parentsButton)
        parentsButton->enable();
    if (panelToggleButton) {
        panelToggleButton->enable();
        // The selected face stands for a panel that is not retracted. onTogglePressed() relies on
        // this, so the face must be set again whenever the buttons are enabled.
        if (state == STATE_RETRACTED)
            panelToggleButton->unselect();
        else
            panelToggleButton->select();
    }
}

void NumberDropDownPanel::disable()
{
    DropDownPanel::disable();
    for (auto& b : _numberButtons)
        b->disable();
    if (_pibbetButton)
        _pibbetButton->disable();
    if (parentsButton)
        parentsButton->disable();
    if (panelToggleButton)
        panelToggleButton->disable();
}

void NumberDropDownPanel::show(bool snap)
{
    // The number area was hidden at the end of the last retraction, so it has to be visible again
    // before the panel moves.
    if (numberPanelSkin)
        numberPanelSkin->setVisible(true);
    // Placed before the slide's picture is taken, so it rides down at the panel's foot.
    placeToggle(true);
    DropDownPanel::show(snap);
}

void NumberDropDownPanel::retract(bool snap)
{
    // The toggle goes back to its upper place before the slide begins; a panel that is already up
    // leaves it alone.
    if (state != STATE_RETRACTED)
        placeToggle(false);
    DropDownPanel::retract(snap);
}

void NumberDropDownPanel::placeToggle(bool down)
{
    if (panelToggleButton && panelToggleButton->skin())
        panelToggleButton->skin()->setY(down ? _toggleDownY : _toggleUpY);
}

void NumberDropDownPanel::mode(unsigned value)
{
    DropDownPanel::mode(value);
    if (!panelToggleButton)
        return;
    // Any other mode leaves the toggle as it is.
    if (value == MODE_DROP_DOWN)
        panelToggleButton->show();
    else if (value == MODE_OVERLAY)
        panelToggleButton->hide();
}

void NumberDropDownPanel::destroy()
{
    numberSelected.removeAll();
    for (auto& b : _numberButtons)
        b->destroy();
    _numberButtons.clear();
    // Goes through the addresses of the two members, so that reset() empties the members
    // themselves and not copies.
    for (auto* b : {&_pibbetButton, &parentsButton}) {
        if (*b)
            (*b)->destroy();
        b->reset();
    }
    if (panelToggleButton)
        panelToggleButton->destroy();
    panelToggleButton.reset();
    numberPanelSkin.reset();
    DropDownPanel::destroy();
}

// Runs at the end of a slide. The number area is hidden only now, so it stays in view on the way
// up, and the toggle's face changes when the panel has arrived; the base is told last.
void NumberDropDownPanel::onTweenComplete()
{
    if (state == STATE_RETRACTED) {
        if (numberPanelSkin)
            numberPanelSkin->setVisible(false);
        if (panelToggleButton)
            panelToggleButton->unselect();
    } else if (state == STATE_FULLY_ON_SCREEN) {
        if (panelToggleButton)
            panelToggleButton->select();
    }
    DropDownPanel::onTweenComplete();
}

void NumberDropDownPanel::onNumberPressed(int n)
{
    // The host may have lit all the number buttons at once, so a press darkens every one, not just
    // its own.
    for (auto& b : _numberButtons)
        b->highlightOff();
    if (n < FIRST_NUMBER || n > LAST_NUMBER) {
        platform::trace("NumberDropDownPanel: a button that names no number from 1 to 20 was pressed");
        return;
    }
    // The panel may be destroyed by the navigation the number starts; it lives until this returns.
    auto self = shared_from_this();
    RemoteAnalyticsLogger2::log("numbers", "launch", std::to_string(n));
    // Listeners run inside this call, so the model already holds the number when the statistics
    // are written below.
    numberSelected.dispatch(static_cast<unsigned>(n));
    statsParams = StatsRecord::now(StatsEvent::NumberChosen, StatsActivity::None, n);
    date = statsParams.timeStamp;
    LocalStatsLogging::log(statsParams);
    if (skin)
        retract();
}

// The same pattern as a number press: keep the panel alive, announce, then retract if the skin is
// still there.
void NumberDropDownPanel::onParentsPressed()
{
    auto self = shared_from_this();
    RemoteAnalyticsLogger2::log("parents", "buttonclick", "parentsbutton");
    if (navigationSignal)
        navigationSignal->dispatch("parents_info");
    if (skin)
        retract();
}

void NumberDropDownPanel::onPibbetPressed()
{
    // Ignored during a slide, unlike the number and parents' buttons, which have no such check.
    if (isTweening)
        return;
    auto self = shared_from_this();
    RemoteAnalyticsLogger2::log("directplay", "pibbet", "enter");
    if (navigationSignal)
        navigationSignal->dispatch("pibbet");
    // Passes the snap flag, where a number or parents' press lets the panel retract in the default
    // way.
    if (skin)
        retract(true);
}

void NumberDropDownPanel::onTogglePressed()
{
    if (isTweening || !panelToggleButton)
        return;
    panelToggleButton->highlightOff();
    // Selected means the panel is down, so the press sends it up; otherwise it comes down. Presses
    // during a slide were turned away above, since the face is brought up to date only at its end.
    if (panelToggleButton->selected())
        retract();
    else
        show();
}

} // namespace app
