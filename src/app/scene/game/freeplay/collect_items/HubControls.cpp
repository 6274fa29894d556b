/*
 * Switches two controls of the hub on or off by following a chain of lookups from the config. Each
 * link may be null, and then the call does nothing and is not remembered, so a caller has to
 * repeat it once the control exists.
 */
#include "app/scene/game/freeplay/collect_items/HubControls.h"

#include "app/model/Config.h"
#include "app/scene/game/DropDownPanel.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/ui/MobileToggleButton.h"

namespace app {

void HubControls::setPanelEnabled(const Config* config, bool on)
{
    // The conditional yields a temporary, which this reference keeps alive until the function
    // returns.
    const auto& ui = config ? config->gameRootUIManager() : nullptr;
    auto panel = ui ? ui->dropDownPanel() : nullptr;
    if (!panel)
        return;
    if (on)
        panel->enable();
    else
        panel->disable();
}

void HubControls::setDropDownButtonEnabled(const Config* config, bool on)
{
    const auto& ui = config ? config->gameRootUIManager() : nullptr;
    auto panel = ui ? ui->numberDropDownPanel() : nullptr;
    auto button = panel ? panel->dropDownButton() : nullptr;
    if (!button)
        return;
    if (on)
        button->enable();
    else
        button->disable();
}

} // namespace app
