/*
 * Fills the summary figures from separate statistics requests and turns clicks into panel names
 * sent through tabClicked. Text fields start empty; requestData then sends every request, and each
 * answer goes through a PanelTexts function before setText writes it. The handlers share no
 * intermediate values, so no answer has to wait for another. The arrow buttons made in init stay
 * owned here until destroy lets them go.
 */
#include "app/scene/parents/panels/SummaryPanel.h"

#include "app/data/LocalStatsLogging.h"
#include "app/scene/parents/panels/PanelTexts.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/ui/MobileMovieClipButton.h"

#include <map>

namespace app {

namespace {
const char* const FIELD_NAMES[] = {
    SummaryPanel::FAVOURITE_NUMBER,    SummaryPanel::FAVOURITE_NUMBER_SELECTED,
    SummaryPanel::FAVOURITE_ACTIVITY,  SummaryPanel::FAVOURITE_ACTIVITY_SELECTED,
    SummaryPanel::LAST_DATE_PLAYED,    SummaryPanel::LAST_TIME_PLAYED,
    SummaryPanel::AVERAGE_TIME_PLAYED, SummaryPanel::ONE_TO_ONE_OVERALL,
    SummaryPanel::ADDITION_OVERALL,    SummaryPanel::SUBTRACTION_OVERALL,
};
} // namespace

void SummaryPanel::init()
{
    Panel::init();
    oneToOneButton = makeButton("one_to_one_button", [this] { onButtonClick("one_to_one"); });
    additionButton = makeButton("addition_button", [this] { onButtonClick("addition"); });
    subtractionButton = makeButton("subtraction_button", [this] { onButtonClick("subtraction"); });
}

void SummaryPanel::initTextFields()
{
    for (const char* name : FIELD_NAMES)
        addTextField(name, "");
}

// The callbacks capture a bare this, so none of them may run once the panel is gone.
void SummaryPanel::requestData()
{
    using L = LocalStatsLogging;
    requests += L::requestFavouriteNumber([this](unsigned n, unsigned c) { onFavouriteNumber(n, c); });
    requests += L::requestFavouriteActivity([this](const std::string& a, unsigned c) { onFavouriteActivity(a, c); });
    requests += L::requestLastTimePlayed([this](std::int64_t ms) { onLastTimePlayed(ms); });
    requests += L::requestAverageTimePlayed([this](double ms) { onAverageTimePlayed(ms); });
    requests += L::requestOneToOnePercentCorrect([this](unsigned attempts, double percent) {
        setText(ONE_TO_ONE_OVERALL, PanelTexts::overallPercentText(attempts, percent));
    });
    requests += L::requestAdditionPercentCorrect([this](unsigned attempts, double percent) {
        setText(ADDITION_OVERALL, PanelTexts::overallPercentText(attempts, percent));
    });
    requests += L::requestSubtractionPercentCorrect([this](unsigned attempts, double percent) {
        setText(SUBTRACTION_OVERALL, PanelTexts::overallPercentText(attempts, percent));
    });
}

void SummaryPanel::onTabButtonClick()
{
    tabClicked.dispatch(NAME);
}

// The name is both the key for the analytics label and the panel name that is dispatched:
// "addition" logs "summary_addarrow", then sends "addition". A name missing from the map is
// neither logged nor dispatched.
void SummaryPanel::onButtonClick(const std::string& name)
{
    static const std::map<std::string, std::string> LABELS = {
        {"one_to_one", "summary_1:1arrow"},
        {"addition", "summary_addarrow"},
        {"subtraction", "summary_subtractionarrow"},
    };
    auto it = LABELS.find(name);
    if (it == LABELS.end())
        return;
    RemoteAnalyticsLogger2::log("parents", "tabclick", it->second);
    tabClicked.dispatch(name);
}

void SummaryPanel::onFavouriteNumber(unsigned number, unsigned count)
{
    // Both fields are written on every answer, so number 0 also blanks the count line instead of
    // leaving an earlier text there.
    auto [main, selected] = PanelTexts::favouriteNumberTexts(number, count);
    setText(FAVOURITE_NUMBER, main);
    setText(FAVOURITE_NUMBER_SELECTED, selected);
}

void SummaryPanel::onFavouriteActivity(const std::string& activity, unsigned count)
{
    auto [main, selected] = PanelTexts::favouriteActivityTexts(activity, count);
    setText(FAVOURITE_ACTIVITY, main);
    setText(FAVOURITE_ACTIVITY_SELECTED, selected);
}

void SummaryPanel::onLastTimePlayed(std::int64_t ms)
{
    // For 0 ms the placeholder goes into the date field and the time field is emptied.
    auto [date, time] = PanelTexts::lastPlayedTexts(ms);
    setText(LAST_DATE_PLAYED, date);
    setText(LAST_TIME_PLAYED, time);
}

void SummaryPanel::onAverageTimePlayed(double ms)
{
    setText(AVERAGE_TIME_PLAYED, PanelTexts::averageTimeText(ms));
}

void SummaryPanel::destroy()
{
    // The loop goes over pointers to the members, so reset clears the members themselves and not
    // copies. The null check lets this run when a button was never made or has already been
    // released.
    for (auto* button : {&oneToOneButton, &additionButton, &subtractionButton}) {
        if (*button)
            (*button)->destroy();
        button->reset();
    }
    Panel::destroy();
}

} // namespace app
