#pragma once

#include "app/scene/parents/panels/DirectedPlayResultsPanel.h"

namespace app {

// The subtraction game's results by bands of five numbers.
class SubtractionPanel : public DirectedPlayResultsPanel {
public:
    static constexpr const char* NAME = "subtraction";
    static DirectedPlayResultsPanelSpec panelSpec();

    explicit SubtractionPanel(std::shared_ptr<platform::DisplayObjectContainer> skin);
};

} // namespace app
