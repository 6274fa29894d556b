/*
 * Fills five text fields with the completion figures of one number. Two statistics requests store
 * their rows by number, and onNumberSelected turns the stored rows of the picked number into
 * texts. Both the number strip and the arrival of the jigsaw rows lead there, so it has to cope
 * with rows that are not there yet.
 */
#include "app/scene/parents/panels/NumbersPanel.h"

#include "app/data/LocalStatsLogging.h"
#include "app/scene/parents/panels/PanelTexts.h"
#include "app/ui/DraggableNumberSelector.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

#include <stdexcept>
#include <utility>

namespace app {

namespace {
const char* const FIELD_NAMES[] = {NumbersPanel::TRACED, NumbersPanel::COUNTING_GAME, NumbersPanel::HIDDEN_NUMBERS,
                                   NumbersPanel::JIGSAW_6_PIECE, NumbersPanel::JIGSAW_9_PIECE};

// The field that shows each free-play activity's row.
constexpr std::pair<const char*, const char*> ACTIVITY_FIELDS[] = {
    {LocalStatsLogging::ACTIVITY_TRACE, NumbersPanel::TRACED},
    {LocalStatsLogging::ACTIVITY_COLLECT_ITEMS, NumbersPanel::COUNTING_GAME},
    {LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER, NumbersPanel::HIDDEN_NUMBERS},
};
} // namespace

void NumbersPanel::initTextFields()
{
    // Checked before anything is created: a skin without the strip, or with another type under
    // that name, ends the build of the panel with an exception.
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
    // Number 1 goes to slot 0 and number 20 to slot 19. A 0 or a 21 is logged and dropped, which
    // keeps the callers' array indexes in range.
    if (number >= 1 && number <= NUMBERS)
        return number - 1;
    DebugHelper::log(std::string("NumbersPanel :: ignoring ") + what + " row for the number " + std::to_string(number));
    return std::nullopt;
}

void NumbersPanel::onActivityDataRetrieved(const std::vector<ActivityItem>& rows)
{
    // Starts from empty lists, so a repeated answer would replace the rows, not add to them. The
    // fields are not touched here; they change at the next onNumberSelected.
    activityData.emplace();
    for (const auto& row : rows)
        if (auto slot = slotOf(row.number, "an activity"))
            (*activityData)[*slot].push_back(row);
}

void NumbersPanel::onJigsawDataRetrieved(const std::vector<JigsawItem>& rows)
{
    // One row is kept per number: a later row for the same number replaces the earlier one.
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

    // A number above 20 is still logged but shows no figures; this flag also guards the number - 1
    // indexes below.
    const bool known = number <= NUMBERS;
    for (const auto& [activity, field] : ACTIVITY_FIELDS) {
        std::string text = PanelTexts::NO_FIGURE;
        // If several rows of the number carry the same activity, the last one decides the text; if
        // none does, the "no figure" text stays.
        if (known && activityData)
            for (const auto& row : (*activityData)[number - 1])
                if (row.name == activity)
                    text = PanelTexts::completionText(row.numTimesSelected, row.numTimesSuccessfullyCompleted);
        setText(field, text);
    }

    // One row holds both puzzle sizes, so the two fields below get their figures together or not
    // at all.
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
    // The selector sits on a sprite of the skin, so it is taken down before Panel::destroy lets go
    // of the skin.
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
