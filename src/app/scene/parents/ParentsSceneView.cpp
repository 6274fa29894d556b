/*
 * Builds the view of the parents' area from its skin and reacts to its buttons. init() looks up
 * the skin's parts, creates the panels and connects each panel's tabClicked to onTabButtonClick,
 * which turns a panel name into a change of stacking order. The lock button's selected state is
 * the one record of the gate: gateOpen() reads it, and the store button has to be enabled or
 * disabled to match. A press on the store button leaves the view through navigationSignal.
 */
#include "app/scene/parents/ParentsSceneView.h"

#include "app/scene/parents/panels/AdditionPanel.h"
#include "app/scene/parents/panels/NumbersPanel.h"
#include "app/scene/parents/panels/OneToOnePanel.h"
#include "app/scene/parents/panels/OptionsPanel.h"
#include "app/scene/parents/panels/SubtractionPanel.h"
#include "app/scene/parents/panels/SummaryPanel.h"
#include "app/ui/DelayedActionMobileToggleButtonWithProgress.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/SkinParts.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

ParentsSceneView::~ParentsSceneView() = default;

template <class T>
std::shared_ptr<T> ParentsSceneView::requireChild(const std::string& name) const
{
    const std::string skinName = "skin " + sceneSkinID;
    if (!sceneSkin)
        throw std::runtime_error("ParentsSceneView: the " + skinName + " has no \"" + name + "\"");
    // The cast adds a type check to the lookup: a child of that name that is not a T throws below,
    // so init() can use the result without a null check.
    auto child = std::dynamic_pointer_cast<T>(SkinParts::require(*sceneSkin, name, "ParentsSceneView", skinName));
    if (!child)
        throw std::runtime_error("ParentsSceneView: the " + skinName + " has no \"" + name + "\"");
    return child;
}

void ParentsSceneView::init()
{
    KobbleSceneView::init();

    auto lockClip = requireChild<platform::MovieClip>("store_lock_button");
    storeLockButton = MobileToggleButton::create<DelayedActionMobileToggleButtonWithProgress>(
        lockClip, LOCK_HOLD_SECONDS, [this](const MobileToggleButton::ClickParams&) { onStoreLockButtonClicked(); });
    pushButton(storeLockButton);

    auto storeClip = requireChild<platform::MovieClip>("app_store");
    appStoreButton = hive::MobileMovieClipButton::create(
        storeClip, [this](const hive::MobileMovieClipButton::ClickParams&) { onAppStoreButtonClicked(); });
    // The gate starts closed. enable() has to repeat this after the base class has run, because
    // the button is pushed to the base like the lock.
    appStoreButton->disable();
    pushButton(appStoreButton);

    using C = platform::DisplayObjectContainer;
    summaryPanel = Panel::create<SummaryPanel>(requireChild<C>("summary_panel"));
    summaryPanel->tabClicked.add(this, &ParentsSceneView::onTabButtonClick);
    numbersPanel = Panel::create<NumbersPanel>(requireChild<C>("numbers_panel"));
    numbersPanel->tabClicked.add(this, &ParentsSceneView::onTabButtonClick);
    optionsPanel = Panel::create<OptionsPanel>(requireChild<C>("options_panel"), config);
    optionsPanel->tabClicked.add(this, &ParentsSceneView::onTabButtonClick);
    oneToOnePanel = Panel::create<OneToOnePanel>(requireChild<C>("one_to_one_panel"));
    oneToOnePanel->tabClicked.add(this, &ParentsSceneView::onTabButtonClick);
    additionPanel = Panel::create<AdditionPanel>(requireChild<C>("addition_panel"));
    additionPanel->tabClicked.add(this, &ParentsSceneView::onTabButtonClick);
    subtractionPanel = Panel::create<SubtractionPanel>(requireChild<C>("subtraction_panel"));
    subtractionPanel->tabClicked.add(this, &ParentsSceneView::onTabButtonClick);

    // Only records the order, nothing is moved: the skin itself has to stack the summary in front,
    // or the first swap would not bring the chosen panel to the top.
    topmostPanel = summaryPanel;

    fitToScreenWidth();
    ScreenPositioningHelper::alignToScreenEdge(lockClip, ScreenPositioningHelper::BOUNDS_RIGHT, LOCK_EDGE_OFFSET);
    ScreenPositioningHelper::alignToScreenEdge(appStoreButton, ScreenPositioningHelper::BOUNDS_RIGHT,
                                               STORE_EDGE_OFFSET);
}

void ParentsSceneView::fitToScreenWidth()
{
    using SPH = ScreenPositioningHelper;
    // Design units across the screen; NaN (and so no change) before the screen is known.
    const double shown = SPH::appWidth + 2 * SPH::pillarBoxWidth / SPH::scaleFactor;
    // The negated test also catches NaN, for which every comparison is false. A negative
    // pillarBoxWidth is what gets past it: with appWidth 1000, scaleFactor 2 and pillarBoxWidth
    // -100, shown is 900 and k is 0.9.
    if (!(shown < SPH::appWidth))
        return;
    const double k = shown / SPH::appWidth;
    const double pivotX = SPH::appWidth / 2;
    const double pivotY = SPH::appHeight;
    for (const char* name : {"summary_panel", "numbers_panel", "options_panel", "one_to_one_panel", "addition_panel",
                             "subtraction_panel", "heading"}) {
        // A part missing here is skipped, unlike in requireChild.
        auto part = sceneSkin ? sceneSkin->getChildByName(name) : nullptr;
        if (!part)
            continue;
        // Scale and position are multiplied in place, so a second run on the same skin would
        // shrink the parts again.
        part->setScaleX(part->scaleX() * k);
        part->setScaleY(part->scaleY() * k);
        // Moves the part toward the pivot by the same ratio, which keeps the gaps in proportion.
        // With appWidth 1000 and k 0.9, an x of 200 becomes 500 - 300 * 0.9 = 230.
        part->setX(pivotX + (part->x() - pivotX) * k);
        part->setY(pivotY + (part->y() - pivotY) * k);
    }
}

bool ParentsSceneView::gateOpen() const
{
    return storeLockButton && storeLockButton->selected();
}

void ParentsSceneView::enable()
{
    KobbleSceneView::enable();
    // Must come after the base call, which would otherwise leave the store button enabled behind a
    // closed gate.
    if (appStoreButton && !gateOpen())
        appStoreButton->disable();
}

std::shared_ptr<Panel> ParentsSceneView::panelNamed(const std::string& name, std::string& label) const
{
    struct Tab {
        const char* name;
        const char* label;
        std::shared_ptr<Panel> panel;
    };
    // Built on each call, so it holds the current pointers; after destroy() a known name yields a
    // null panel. The analytics label can differ from the panel's name: "one_to_one" is logged as
    // "1:1".
    const Tab tabs[] = {
        {SummaryPanel::NAME, "summary", summaryPanel},    {NumbersPanel::NAME, "numbers", numbersPanel},
        {OptionsPanel::NAME, "options", optionsPanel},    {OneToOnePanel::NAME, "1:1", oneToOnePanel},
        {AdditionPanel::NAME, "addition", additionPanel}, {SubtractionPanel::NAME, "subtraction", subtractionPanel},
    };
    for (const auto& tab : tabs) {
        if (name == tab.name) {
            label = tab.label;
            return tab.panel;
        }
    }
    return nullptr;
}

void ParentsSceneView::onTabButtonClick(std::string name)
{
    std::string label;
    auto panel = panelNamed(name, label);
    if (!panel || !sceneSkin)
        return;
    // Only two panels change places. From the summary on top, a click on numbers puts numbers in
    // front and the summary in numbers' old slot; the others stay put. A click on the top panel's
    // own tab swaps nothing but is still logged.
    if (panel != topmostPanel && topmostPanel && panel->skin() && topmostPanel->skin())
        sceneSkin->swapChildren(*panel->skin(), *topmostPanel->skin());
    topmostPanel = panel;
    RemoteAnalyticsLogger2::log("parents", "tabclick", label);
}

void ParentsSceneView::onStoreLockButtonClicked()
{
    if (!storeLockButton || !appStoreButton)
        return;
    // gateOpen() reads the switch that this method flips, so it is asked once, before select() or
    // unselect(). Each branch changes the lock and the store button together to keep them in step.
    if (!gateOpen()) {
        RemoteAnalyticsLogger2::log("parents", "buttonclick", "shoplockoff");
        storeLockButton->select();
        appStoreButton->enable();
    } else {
        RemoteAnalyticsLogger2::log("parents", "buttonclick", "shoplockon");
        storeLockButton->unselect();
        appStoreButton->disable();
    }
}

void ParentsSceneView::onAppStoreButtonClicked()
{
    RemoteAnalyticsLogger2::log("parents", "buttonclick", "shoppingcart");
    // The gate is not asked here; it acts through the button's enabled state. Without a signal the
    // press is only logged.
    if (navigationSignal)
        navigationSignal->dispatch(STORE_KEY);
}

void ParentsSceneView::destroy()
{
    if (appStoreButton)
        appStoreButton->destroy();
    std::shared_ptr<Panel> panels[] = {summaryPanel,  numbersPanel,  optionsPanel,
                                       oneToOnePanel, additionPanel, subtractionPanel};
    // The array holds copies typed as Panel, so the virtual destroy() runs for each one; the
    // members still have to be reset separately.
    for (const auto& panel : panels)
        if (panel)
            panel->destroy();
    summaryPanel.reset();
    numbersPanel.reset();
    optionsPanel.reset();
    oneToOnePanel.reset();
    additionPanel.reset();
    subtractionPanel.reset();
    // A second reference to one of the panels, which would keep that panel alive if it stayed.
    topmostPanel.reset();
    KobbleSceneView::destroy();
    appStoreButton.reset();
    storeLockButton.reset();
}

} // namespace app
