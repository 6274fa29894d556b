#pragma once

#include "app/scene/parents/panels/DirectedPlayResultsPanel.h"

namespace app {

// The addition game's results by bands of five numbers.
class AdditionPanel : public DirectedPlayResultsPanel {
public:
    static constexpr const char* NAME = "addition";
    static DirectedPlayResultsPanelSpec panelSpec();

    explicit AdditionPanel(std::shared_ptr<platform::DisplayObjectContainer> skin);
};

} // namespace app
