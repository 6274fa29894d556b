/*
 * Describes the one-to-one game to the base class, which does the asking and the display.
 */
#include "app/scene/parents/panels/OneToOnePanel.h"

namespace app {

DirectedPlayResultsPanelSpec OneToOnePanel::panelSpec()
{
    // The order matters: the base puts the first band's text in the first field, and so on.
    return {NAME,
            &LocalStatsLogging::requestOneToOneData,
            {"matching_up_to_5_text_field", "matching_up_to_10_text_field", "matching_up_to_15_text_field",
             "matching_up_to_20_text_field"}};
}

OneToOnePanel::OneToOnePanel(std::shared_ptr<platform::DisplayObjectContainer> skin)
    : DirectedPlayResultsPanel(std::move(skin), panelSpec())
{
}

} // namespace app
