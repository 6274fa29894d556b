#pragma once

#include "app/scene/core/view/KobbleSceneView.h"

#include <array>
#include <memory>
#include <string>

namespace app {

class AdditionPanel;
class DelayedActionMobileToggleButtonWithProgress;
class NumbersPanel;
class OneToOnePanel;
class OptionsPanel;
class Panel;
class SubtractionPanel;
class SummaryPanel;

// The parents' area: six tab panels stacked in the skin, summary on top, any of them brought up by
// its tab (the chosen panel and the top one trade places), and the store button behind a gate that
// opens, and closes again, after a 3 s hold on the lock. The gate lives only in the view: every
// new view starts locked.
class ParentsSceneView : public KobbleSceneView {
public:
    static constexpr double LOCK_HOLD_SECONDS = 3;
    static constexpr double LOCK_EDGE_OFFSET = -340;
    static constexpr double STORE_EDGE_OFFSET = -76;
    static constexpr const char* STORE_KEY = "app_store_click_unlocked";

    using KobbleSceneView::KobbleSceneView;
    ~ParentsSceneView() override;

    // Every button of the view, but the store button only while the gate is open.
    void enable() override;
    void destroy() override;

    bool gateOpen() const;

    std::shared_ptr<DelayedActionMobileToggleButtonWithProgress> storeLockButton;
    std::shared_ptr<hive::MobileMovieClipButton> appStoreButton;
    std::shared_ptr<SummaryPanel> summaryPanel;
    std::shared_ptr<NumbersPanel> numbersPanel;
    std::shared_ptr<OptionsPanel> optionsPanel;
    std::shared_ptr<OneToOnePanel> oneToOnePanel;
    std::shared_ptr<AdditionPanel> additionPanel;
    std::shared_ptr<SubtractionPanel> subtractionPanel;
    std::shared_ptr<Panel> topmostPanel;

protected:
    void init() override;
    // A panel's name from its tab (or the summary's arrows): it and the top panel trade places.
    void onTabButtonClick(std::string name);
    void onStoreLockButtonClicked();
    void onAppStoreButtonClicked();

    // A direct child of the skin; without it the skin is faulty and the build stops.
    template <class T>
    std::shared_ptr<T> requireChild(const std::string& name) const;
    // On a screen that shows less than the design's width (4:3), the panels and the heading shrink
    // about the bottom middle so that none of their texts is cut at the sides.
    void fitToScreenWidth();
    // The panel of a tab name with its analytics label; none for another name.
    std::shared_ptr<Panel> panelNamed(const std::string& name, std::string& label) const;
};

} // namespace app
