#pragma once

#include "app/scene/parents/panels/DirectedPlayResultsPanel.h"

namespace app {

// The one-to-one game's results by bands of five numbers.
class OneToOnePanel : public DirectedPlayResultsPanel {
public:
    static constexpr const char* NAME = "one_to_one";
    static DirectedPlayResultsPanelSpec panelSpec();

    explicit OneToOnePanel(std::shared_ptr<platform::DisplayObjectContainer> skin);
};

} // namespace app
