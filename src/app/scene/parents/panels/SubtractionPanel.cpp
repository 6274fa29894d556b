/*
 * Sets up the shared directed-play results panel for subtraction with a name, a statistics request
 * and four text fields, listed in the ascending order of PanelTexts::bandOf.
 */
#include "app/scene/parents/panels/SubtractionPanel.h"

namespace app {

DirectedPlayResultsPanelSpec SubtractionPanel::panelSpec()
{
    return {NAME,
            &LocalStatsLogging::requestSubtractionData,
            {"subtraction_up_to_5_text_field", "subtraction_up_to_10_text_field", "subtraction_up_to_15_text_field",
             "subtraction_up_to_20_text_field"}};
}

SubtractionPanel::SubtractionPanel(std::shared_ptr<platform::DisplayObjectContainer> skin)
    : DirectedPlayResultsPanel(std::move(skin), panelSpec())
{
}

} // namespace app
