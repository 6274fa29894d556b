#pragma once

#include "app/data/ActivityItem.h"
#include "app/data/JigsawItem.h"
#include "app/scene/parents/panels/Panel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace app {

class DraggableNumberSelector;

// How often the child completed each free-play activity of one number, the number picked on the
// number strip "number_slider". The rows come once per build; when the jigsaw rows arrive the panel
// shows the number 1 as if it had been picked, analytics event included.
class NumbersPanel : public Panel {
public:
    static constexpr const char* NAME = "numbers";
    static constexpr int NUMBERS = 20;
    static constexpr const char* TRACED = "traced_text_field";
    static constexpr const char* COUNTING_GAME = "counting_game_text_field";
    static constexpr const char* HIDDEN_NUMBERS = "hidden_numbers_text_field";
    static constexpr const char* JIGSAW_6_PIECE = "jigsaw_6_piece_text_field";
    static constexpr const char* JIGSAW_9_PIECE = "jigsaw_9_piece_text_field";

    using Panel::Panel;

    void destroy() override;

    // Shows the number's figures (and sends its "numbers_<n>" event); 0 is ignored. A figure
    // whose row has not come (or never will) shows "-".
    void onNumberSelected(std::uint32_t number);

    const std::shared_ptr<DraggableNumberSelector>& numberSelector() const { return _numberSelector; }

protected:
    void initTextFields() override;
    void requestData() override;
    void onTabButtonClick() override;
    void onActivityDataRetrieved(const std::vector<ActivityItem>& rows);
    void onJigsawDataRetrieved(const std::vector<JigsawItem>& rows);
    // The index of a row's number, or none (with a debug line) outside 1 to 20.
    static std::optional<std::size_t> slotOf(std::uint32_t number, const char* what);

    std::shared_ptr<DraggableNumberSelector> _numberSelector;
    // Lists by number (index n - 1); none until the activity rows arrive.
    std::optional<std::array<std::vector<ActivityItem>, NUMBERS>> activityData;
    std::array<std::optional<JigsawItem>, NUMBERS> jigsawData;
    // The jigsaw row of the number on display.
    std::optional<JigsawItem> jigsawItem;
};

} // namespace app
