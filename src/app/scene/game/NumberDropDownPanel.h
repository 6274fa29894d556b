#pragma once

#include "app/data/StatsRecord.h"
#include "app/scene/game/DropDownPanel.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class KobbleMobileMovieClipButton;
class MobileToggleButton;

// The hub's number panel: twenty number buttons and the Pibbet button on its number area, the
// parents' button, and the toggle that pulls the panel down and sends it back up: on the strip that
// stays on screen while the panel is up, at the panel's foot while it is down. A number press
// announces the number (the hub starts free play on it) and the panel goes up; Pibbet sends "pibbet"
// and the panel snaps up; the parents' button sends "parents_info". The skin must hold
// "panel_toggle", "parentsButton", "number_panel" (with "pibbet_button" and the buttons "number_1"
// to "number_20"), "leftEdgeBorder" and "rightEdgeBorder".
class NumberDropDownPanel : public DropDownPanel {
public:
    static constexpr int FIRST_NUMBER = 1;
    static constexpr int LAST_NUMBER = 20;

    using DropDownPanel::DropDownPanel;

    // The base's, then every button; the toggle shows whether the panel is (coming) down.
    void enable() override;
    void disable() override;
    // The number area shows again, then the base's show.
    void show(bool snap = false) override;
    void retract(bool snap = false) override;
    // The base's mode, then the toggle: shown in MODE_DROP_DOWN, hidden in MODE_OVERLAY.
    void mode(unsigned value) override;
    void destroy() override;

    const std::shared_ptr<KobbleMobileMovieClipButton>& pibbetButton() const { return _pibbetButton; }
    const std::vector<std::shared_ptr<KobbleMobileMovieClipButton>>& numberButtons() const { return _numberButtons; }
    const std::shared_ptr<MobileToggleButton>& dropDownButton() const { return panelToggleButton; }
    const std::shared_ptr<KobbleMobileMovieClipButton>& parents() const { return parentsButton; }
    const std::shared_ptr<platform::Sprite>& numberArea() const { return numberPanelSkin; }

    // The number a button's instance name ends in ("number_7" is 7); 0 when the last "_"-part is not
    // a whole number from 1 to 20.
    static int numberFromButtonName(const std::string& name);

    // The number the child chose.
    platform::Signal<unsigned> numberSelected;

protected:
    // The buttons, the edge placement, then fully shown at once and enabled.
    void init() override;
    // Retracted: the number area hides and the toggle unselects; fully shown: the toggle selects.
    void onTweenComplete() override;

    // A number button's press, with the number its name gave when the panel was built.
    void onNumberPressed(int number);
    void onParentsPressed();
    void onPibbetPressed();
    void onTogglePressed();
    // The toggle on the strip (panel up) or at the panel's foot (panel down).
    void placeToggle(bool down);

    std::shared_ptr<MobileToggleButton> panelToggleButton;
    std::shared_ptr<KobbleMobileMovieClipButton> parentsButton;
    std::shared_ptr<platform::Sprite> numberPanelSkin;
    std::shared_ptr<KobbleMobileMovieClipButton> _pibbetButton;
    std::vector<std::shared_ptr<KobbleMobileMovieClipButton>> _numberButtons;
    double _toggleUpY = 0;
    double _toggleDownY = 0;
    // The last "NUMBER_CHOSEN" record.
    StatsRecord statsParams;
    std::string date;
};

} // namespace app
