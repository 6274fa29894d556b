#pragma once

#include "app/scene/parents/panels/Panel.h"

#include <cstdint>
#include <string>

namespace app {

// The panel on top when the parents' area opens: the favourite number and activity, when the app
// was last played, the average session and the share of correct answers in each directed-play game,
// with an arrow to each of those games' panels. Each figure fills when its answer comes, in any order.
class SummaryPanel : public Panel {
public:
    static constexpr const char* NAME = "summary";
    static constexpr const char* FAVOURITE_NUMBER = "favourite_number_text_field";
    static constexpr const char* FAVOURITE_NUMBER_SELECTED = "favourite_number_selected_text_field";
    static constexpr const char* FAVOURITE_ACTIVITY = "favourite_activity_text_field";
    static constexpr const char* FAVOURITE_ACTIVITY_SELECTED = "favourite_activity_selected_text_field";
    static constexpr const char* LAST_DATE_PLAYED = "last_date_played_text_field";
    static constexpr const char* LAST_TIME_PLAYED = "last_time_played_text_field";
    static constexpr const char* AVERAGE_TIME_PLAYED = "average_time_played_text_field";
    static constexpr const char* ONE_TO_ONE_OVERALL = "one_to_one_overall_text_field";
    static constexpr const char* ADDITION_OVERALL = "addition_overall_text_field";
    static constexpr const char* SUBTRACTION_OVERALL = "subtraction_overall_text_field";

    using Panel::Panel;

    void destroy() override;

    std::shared_ptr<hive::MobileMovieClipButton> oneToOneButton;
    std::shared_ptr<hive::MobileMovieClipButton> additionButton;
    std::shared_ptr<hive::MobileMovieClipButton> subtractionButton;

protected:
    void init() override;
    void initTextFields() override;
    void requestData() override;
    void onTabButtonClick() override;
    // An arrow: its own "tabclick" event, then the game's panel name.
    void onButtonClick(const std::string& name);

    void onFavouriteNumber(unsigned number, unsigned count);
    void onFavouriteActivity(const std::string& activity, unsigned count);
    void onLastTimePlayed(std::int64_t ms);
    void onAverageTimePlayed(double ms);
};

} // namespace app
