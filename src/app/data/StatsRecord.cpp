/*
 * Translates between the typed events, activities and outcomes and their texts. Each kind has one
 * constant table, which nameIn searches by key and keyIn by text, so both directions stay in step.
 * A new enum value needs a row here, or it reads as an empty name and its text is not recognised.
 */
#include "app/data/StatsRecord.h"

#include "app/data/LocalStatsLogging.h"
#include "utils/LocalDateTime.h"

#include <array>
#include <utility>

namespace app {

namespace {

// The one table of names, in the facade's own constants. "vo.play" stands for both the intro and
// the instructions.
using L = LocalStatsLogging;

// The size is written out and must grow with the rows. Too many rows do not compile, but too few
// leave pairs with a null name, which keyIn must not compare with a text.
constexpr std::array<std::pair<StatsEvent, const char*>, 17> EVENTS = {{
    {StatsEvent::GameStart, L::EVENT_GAME_START},
    {StatsEvent::GameEnd, L::EVENT_GAME_END},
    {StatsEvent::RoundStart, L::EVENT_ROUND_START},
    {StatsEvent::RoundEnd, L::EVENT_ROUND_END},
    {StatsEvent::ObjectSelected, L::EVENT_OBJECT_SELECTED},
    {StatsEvent::ObjectPickUp, L::EVENT_OBJECT_PICKUP},
    {StatsEvent::ObjectDrop, L::EVENT_OBJECT_DROP},
    {StatsEvent::PayoffStart, L::EVENT_PAYOFF_START},
    {StatsEvent::Answer, L::EVENT_ANSWER},
    {StatsEvent::NumberChosen, L::EVENT_NUMBER_CHOSEN},
    {StatsEvent::ActivityChosen, L::EVENT_ACTIVITY_CHOSEN},
    {StatsEvent::ActivityCompleted, L::EVENT_ACTIVITY_COMPLETED},
    {StatsEvent::JigsawChosen, L::EVENT_JIGSAW_CHOSEN},
    {StatsEvent::JigsawCompleted, L::EVENT_JIGSAW_COMPLETED},
    {StatsEvent::VoxPlay, L::EVENT_VOX_INTRO},
    {StatsEvent::VoxTimeout, L::EVENT_VOX_TIMEOUT},
    {StatsEvent::VoxPauseOn, L::EVENT_VOX_PAUSE_ON},
}};

// The empty text is a name of its own here: it finds None, while an unknown text finds no entry at
// all. LoggingParams::toRecord turns both into None.
constexpr std::array<std::pair<StatsActivity, const char*>, 12> ACTIVITIES = {{
    {StatsActivity::None, ""},
    {StatsActivity::Video, L::ACTIVITY_VIDEO},
    {StatsActivity::Colouring, L::ACTIVITY_COLOURING},
    {StatsActivity::CollectItems, L::ACTIVITY_COLLECT_ITEMS},
    {StatsActivity::HiddenNumber, L::ACTIVITY_HIDDEN_NUMBER},
    {StatsActivity::Jigsaw, L::ACTIVITY_JIGSAW},
    {StatsActivity::JigsawSixPiece, L::ACTIVITY_JIGSAW_SIX_PIECE},
    {StatsActivity::JigsawNinePiece, L::ACTIVITY_JIGSAW_NINE_PIECE},
    {StatsActivity::Trace, L::ACTIVITY_TRACE},
    {StatsActivity::OneToOne, L::ACTIVITY_ONE_TO_ONE},
    {StatsActivity::Addition, L::ACTIVITY_ADDITION},
    {StatsActivity::Subtraction, L::ACTIVITY_SUBTRACTION},
}};

constexpr std::array<std::pair<StatsOutcome, const char*>, 3> OUTCOMES = {{
    {StatsOutcome::None, ""},
    {StatsOutcome::Correct, L::ANSWER_CORRECT},
    {StatsOutcome::Incorrect, L::ANSWER_INCORRECT},
}};

// Returns a string literal, so the pointer stays valid for the whole run, and a key without a row
// gives "" rather than null.
template <class Table, class Key>
const char* nameIn(const Table& table, Key key)
{
    for (const auto& [k, name] : table)
        if (k == key)
            return name;
    return "";
}

// The match is exact, including case: "Video" is found, "video" is not. The first row wins, so two
// keys sharing one text would both read back as the earlier. The return type follows the table's
// key type, which lets one template serve all three tables.
template <class Table>
auto keyIn(const Table& table, std::string_view name) -> std::optional<typename Table::value_type::first_type>
{
    for (const auto& [k, n] : table)
        if (name == n)
            return k;
    return std::nullopt;
}

} // namespace

// The time is taken here, so a record logged later keeps the moment it was made. The outcome stays
// None and the narrative and vo stay empty until the caller sets them.
StatsRecord StatsRecord::now(StatsEvent event, StatsActivity activity, int number)
{
    StatsRecord r;
    r.event = event;
    r.activity = activity;
    r.number = number;
    r.timeStamp = utils::LocalDateTime::now();
    return r;
}

const char* StatsNames::of(StatsEvent event)
{
    return nameIn(EVENTS, event);
}
const char* StatsNames::of(StatsActivity activity)
{
    return nameIn(ACTIVITIES, activity);
}
const char* StatsNames::of(StatsOutcome outcome)
{
    return nameIn(OUTCOMES, outcome);
}
std::optional<StatsEvent> StatsNames::event(std::string_view name)
{
    return keyIn(EVENTS, name);
}
std::optional<StatsActivity> StatsNames::activity(std::string_view name)
{
    return keyIn(ACTIVITIES, name);
}
std::optional<StatsOutcome> StatsNames::outcome(std::string_view name)
{
    return keyIn(OUTCOMES, name);
}

} // namespace app
