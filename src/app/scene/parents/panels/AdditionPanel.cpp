/*
 * Supplies what is particular to the addition game; the base class requests the rows and shows
 * them.
 */
#include "app/scene/parents/panels/AdditionPanel.h"

namespace app {

DirectedPlayResultsPanelSpec AdditionPanel::panelSpec()
{
    // Fields run from the lowest band to the highest, since they are filled by index.
    return {NAME,
            &LocalStatsLogging::requestAdditionData,
            {"addition_up_to_5_text_field", "addition_up_to_10_text_field", "addition_up_to_15_text_field",
             "addition_up_to_20_text_field"}};
}

AdditionPanel::AdditionPanel(std::shared_ptr<platform::DisplayObjectContainer> skin)
    : DirectedPlayResultsPanel(std::move(skin), panelSpec())
{
}

} // namespace app
