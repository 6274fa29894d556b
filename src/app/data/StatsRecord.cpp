#include "app/data/StatsRecord.h"

#include "utils/LocalDateTime.h"

#include <array>
#include <utility>

namespace app {

namespace {

// The one table of names. "vo.play" stands for both the intro and the instructions.
constexpr std::array<std::pair<StatsEvent, const char*>, 17> EVENTS = {{
    {StatsEvent::GameStart, "game.start"},
    {StatsEvent::GameEnd, "game.end"},
    {StatsEvent::RoundStart, "round.start"},
    {StatsEvent::RoundEnd, "round.end"},
    {StatsEvent::ObjectSelected, "object.selected"},
    {StatsEvent::ObjectPickUp, "object.pickup"},
    {StatsEvent::ObjectDrop, "object.drop"},
    {StatsEvent::PayoffStart, "payoff.start"},
    {StatsEvent::Answer, "answer.selected"},
    {StatsEvent::NumberChosen, "NUMBER_CHOSEN"},
    {StatsEvent::ActivityChosen, "ACTIVITY_CHOSEN"},
    {StatsEvent::ActivityCompleted, "ACTIVITY_COMPLETED"},
    {StatsEvent::JigsawChosen, "EVENT_JIGSAW_CHOSEN"},
    {StatsEvent::JigsawCompleted, "JIGSAW_COMPLETED"},
    {StatsEvent::VoxPlay, "vo.play"},
    {StatsEvent::VoxTimeout, "timeout"},
    {StatsEvent::VoxPauseOn, "object.pauseon"},
}};

constexpr std::array<std::pair<StatsActivity, const char*>, 12> ACTIVITIES = {{
    {StatsActivity::None, ""},
    {StatsActivity::Video, "Video"},
    {StatsActivity::Colouring, "Coloring"},
    {StatsActivity::CollectItems, "Counting game"},
    {StatsActivity::HiddenNumber, "Hidden numbers game"},
    {StatsActivity::Jigsaw, "Jigsaw"},
    {StatsActivity::JigsawSixPiece, "ACTIVITY_JIGSAW_SIX_PIECE"},
    {StatsActivity::JigsawNinePiece, "ACTIVITY_JIGSAW_NINE_PIECE"},
    {StatsActivity::Trace, "Trace"},
    {StatsActivity::OneToOne, "One-to-One Correspondence"},
    {StatsActivity::Addition, "Addition"},
    {StatsActivity::Subtraction, "Subtraction"},
}};

constexpr std::array<std::pair<StatsOutcome, const char*>, 3> OUTCOMES = {{
    {StatsOutcome::None, ""},
    {StatsOutcome::Correct, "answer correct"},
    {StatsOutcome::Incorrect, "answer incorrect"},
}};

template <class Table, class Key>
const char* nameIn(const Table& table, Key key)
{
    for (const auto& [k, name] : table)
        if (k == key)
            return name;
    return "";
}

template <class Table>
auto keyIn(const Table& table, std::string_view name) -> std::optional<typename Table::value_type::first_type>
{
    for (const auto& [k, n] : table)
        if (name == n)
            return k;
    return std::nullopt;
}

} // namespace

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
