#pragma once

#include "app/data/DirectedPlayItem.h"
#include "app/data/LocalStatsLogging.h"
#include "app/scene/parents/panels/Panel.h"

#include <array>
#include <string>
#include <vector>

namespace app {

// What tells one directed-play game's results panel from another: its name, the read of its game's
// rows and its four text fields, for the numbers 1-5, 6-10, 11-15 and 16-20.
struct DirectedPlayResultsPanelSpec {
    std::string name;
    platform::Connection (*request)(LocalStatsLogging::DirectedPlayItemsCallback);
    std::array<std::string, 4> bandFields;
};

// The results panel of a directed-play game: the share of correct answers in each band of five
// numbers, filled once when the game's rows arrive ("-" for a band without attempts).
class DirectedPlayResultsPanel : public Panel {
public:
    DirectedPlayResultsPanel(std::shared_ptr<platform::DisplayObjectContainer> skin, DirectedPlayResultsPanelSpec spec);

    const DirectedPlayResultsPanelSpec& spec() const { return _spec; }

protected:
    void initTextFields() override;
    void requestData() override;
    void onTabButtonClick() override;
    void onDataRetrieved(const std::vector<DirectedPlayItem>& rows);

    DirectedPlayResultsPanelSpec _spec;
};

} // namespace app
