/*
 * Shows one game's results by band, with the spec supplying the request, the field names and the
 * tab name. The answer is turned into texts by PanelTexts and written through the base class's
 * setText.
 */
#include "app/scene/parents/panels/DirectedPlayResultsPanel.h"

#include "app/scene/parents/panels/PanelTexts.h"

namespace app {

DirectedPlayResultsPanel::DirectedPlayResultsPanel(std::shared_ptr<platform::DisplayObjectContainer> skin,
                                                   DirectedPlayResultsPanelSpec spec)
    : Panel(std::move(skin)), _spec(std::move(spec))
{
}

void DirectedPlayResultsPanel::initTextFields()
{
    // Fields stay blank until the rows arrive.
    for (const auto& name : _spec.bandFields)
        addTextField(name, "");
}

void DirectedPlayResultsPanel::requestData()
{
    requests += _spec.request([this](const std::vector<DirectedPlayItem>& rows) { onDataRetrieved(rows); });
}

void DirectedPlayResultsPanel::onTabButtonClick()
{
    tabClicked.dispatch(_spec.name);
}

void DirectedPlayResultsPanel::onDataRetrieved(const std::vector<DirectedPlayItem>& rows)
{
    const auto texts = PanelTexts::bandTexts(rows);
    // The index pairs both lists, so bandTexts may return at most four texts.
    for (std::size_t band = 0; band < texts.size(); ++band)
        setText(_spec.bandFields[band], texts[band]);
}

} // namespace app
