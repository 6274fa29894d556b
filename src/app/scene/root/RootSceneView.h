#pragma once

#include "app/scene/core/view/KobbleSceneView.h"

#include <memory>

namespace app {

class KobbleSceneManager;
class TitleDropDownPanel;

// The title screen: the root skin with the title panel over the root's child scenes. While the panel
// comes down over a child scene a still snapshot of that scene stands in for it; when the panel is
// fully down the child scene is cleared and the title alone shows. Play ends the panel for the run.
class RootSceneView : public KobbleSceneView {
public:
    static constexpr int PANEL_RETRACTED_Y = -800;
    static constexpr int PANEL_PARTIALLY_SHOWN_Y = 0;
    static constexpr int PANEL_FULLY_SHOWN_Y = 0;

    RootSceneView(Args args, std::shared_ptr<KobbleSceneManager> sceneManager);
    ~RootSceneView() override;

    // Shows the panel fully at once, then starts listening to it.
    void activate() override;
    void destroy() override;

    // None after Play.
    const std::shared_ptr<TitleDropDownPanel>& titleDropDownPanel() const { return _dropDownTitlePanel; }

    // How far the child-scene snapshot is shifted right: the left side band, in design units.
    const double bBoundsOffset;

protected:
    // The base's navigation buttons, then the panel.
    void init() override;

    void onPanelUnsummonComplete();
    void onPanelSummonBegin();
    void onPanelSummonComplete();

    std::shared_ptr<platform::Bitmap> factoryRasterisedView() override;
    void addRasterisedView(std::shared_ptr<platform::Bitmap> bitmap) override;
    void removeRasterisedView() override;

    void onTitlePlay();
    void destroyDropDownPanel();

    std::shared_ptr<KobbleSceneManager> sceneManager;
    std::shared_ptr<TitleDropDownPanel> _dropDownTitlePanel;
};

} // namespace app
