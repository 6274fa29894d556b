#include "app/scene/parents/panels/NumbersPanel.h"

#include "app/data/LocalStatsLogging.h"
#include "app/scene/parents/panels/PanelTexts.h"
#include "app/ui/DraggableNumberSelector.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

#include <stdexcept>

namespace app {

namespace {
const char* const FIELD_NAMES[] = {NumbersPanel::TRACED, NumbersPanel::COUNTING_GAME, NumbersPanel::HIDDEN_NUMBERS,
                                   NumbersPanel::JIGSAW_6_PIECE, NumbersPanel::JIGSAW_9_PIECE};
} // namespace

void NumbersPanel::initTextFields()
{
    auto strip = std::dynamic_pointer_cast<platform::Sprite>(_skin->getChildByName("number_slider"));
    if (!strip)
        throw std::runtime_error("NumbersPanel: the skin has no number strip \"number_slider\"");
    _numberSelector = DraggableNumberSelector::create(strip);
    _numberSelector->numberSelected.add(this, &NumbersPanel::onNumberSelected);
    for (const char* name : FIELD_NAMES)
        addTextField(name, PanelTexts::NO_FIGURE);
}

void NumbersPanel::requestData()
{
    requests += LocalStatsLogging::requestActivityData(
        [this](const std::vector<ActivityItem>& rows) { onActivityDataRetrieved(rows); });
    requests += LocalStatsLogging::requestNumTimesJigsawCompletedBreakdown(
        [this](const std::vector<JigsawItem>& rows) { onJigsawDataRetrieved(rows); });
}

void NumbersPanel::onTabButtonClick()
{
    tabClicked.dispatch(NAME);
}

std::optional<std::size_t> NumbersPanel::slotOf(std::uint32_t number, const char* what)
{
    if (number >= 1 && number <= NUMBERS)
        return number - 1;
    DebugHelper::log(std::string("NumbersPanel :: ignoring ") + what + " row for the number " + std::to_string(number));
    return std::nullopt;
}

void NumbersPanel::onActivityDataRetrieved(const std::vector<ActivityItem>& rows)
{
    activityData.emplace();
    for (const auto& row : rows)
        if (auto slot = slotOf(row.number, "an activity"))
            (*activityData)[*slot].push_back(row);
}

void NumbersPanel::onJigsawDataRetrieved(const std::vector<JigsawItem>& rows)
{
    for (const auto& row : rows)
        if (auto slot = slotOf(row.number, "a jigsaw"))
            jigsawData[*slot] = row;
    onNumberSelected(1);
}

void NumbersPanel::onNumberSelected(std::uint32_t number)
{
    if (number == 0)
        return;
    RemoteAnalyticsLogger2::log("parents", "tabclick", "numbers_" + std::to_string(number));

    const bool known = number <= NUMBERS;
    std::string traced = PanelTexts::NO_FIGURE;
    std::string counting = PanelTexts::NO_FIGURE;
    std::string hidden = PanelTexts::NO_FIGURE;
    if (known && activityData) {
        for (const auto& row : (*activityData)[number - 1]) {
            const std::string text =
                PanelTexts::completionText(row.numTimesSelected, row.numTimesSuccessfullyCompleted);
            if (row.name == LocalStatsLogging::ACTIVITY_TRACE)
                traced = text;
            else if (row.name == LocalStatsLogging::ACTIVITY_COLLECT_ITEMS)
                counting = text;
            else if (row.name == LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER)
                hidden = text;
        }
    }
    setText(TRACED, traced);
    setText(COUNTING_GAME, counting);
    setText(HIDDEN_NUMBERS, hidden);

    jigsawItem = known ? jigsawData[number - 1] : std::nullopt;
    setText(JIGSAW_6_PIECE, jigsawItem ? PanelTexts::completionText(jigsawItem->numTimesSixPieceSelected,
                                                                    jigsawItem->numTimesSixPieceCompleted)
                                       : PanelTexts::NO_FIGURE);
    setText(JIGSAW_9_PIECE, jigsawItem ? PanelTexts::completionText(jigsawItem->numTimesNinePieceSelected,
                                                                    jigsawItem->numTimesNinePieceCompleted)
                                       : PanelTexts::NO_FIGURE);
}

void NumbersPanel::destroy()
{
    if (_numberSelector) {
        _numberSelector->destroy();
        _numberSelector.reset();
    }
    activityData.reset();
    jigsawData = {};
    jigsawItem.reset();
    Panel::destroy();
}

} // namespace app
