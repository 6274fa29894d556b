/*
 * Records play events in a local SQLite-style set of tables and answers questions about them. Init
 * queues the open, the schema check and the first reads on one connection; after that each event
 * updates a count, and most also move the end time of the current session. A timer moves that end
 * time between events, until the game ends or the app is deactivated. Requests go to the table
 * concerned and come back through an answer that the requester can cancel by its handle. All of it
 * works on one shared state.
 */
#include "app/data/LocalStatsLogging.h"

#include "app/data/ActivityDataTable.h"
#include "app/data/AdditionDataTable.h"
#include "app/data/JigsawDataTable.h"
#include "app/data/NumberDataTable.h"
#include "app/data/OneToOneDataTable.h"
#include "app/data/SessionDataTable.h"
#include "app/data/SubtractionDataTable.h"
#include "app/utils/DebugHelper.h"
#include "platform/application/NativeApplication.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"
#include "utils/LocalDateTime.h"

namespace app {

namespace {

constexpr const char* DATABASE_FILE = "Zimzam.db";
// Raised whenever the tables or their seed rows change shape.
constexpr int SCHEMA_VERSION = 1;
// The largest signed 32-bit value, so in practice the ticks go on until the timer is stopped.
constexpr int TICK_REPEAT_COUNT = 2147483647;

// The wait of one read: the handle that the requester keeps, and the one-shot delivery.
template <class... Args>
struct Answer : platform::ListenerSlot {
    std::function<void(Args...)> callback;
};

// Pairs a callback with a handle that can call it off. The delivery owns the slot and the handle
// refers to it only weakly, so the slot lives as long as the delivery is still held somewhere, and
// a handle kept for longer does not keep the callback alive.
template <class... Args>
std::pair<platform::Connection, std::function<void(Args...)>> answerOnce(std::function<void(Args...)> callback)
{
    auto slot = std::make_shared<Answer<Args...>>();
    slot->callback = std::move(callback);
    platform::Connection handle{std::weak_ptr<platform::ListenerSlot>(slot)};
    std::function<void(Args...)> deliver = [slot](Args... args) {
        if (!slot->active)
            return;
        // The slot is closed and emptied before the call, so a second delivery, even one made from
        // inside the callback, finds nothing to run. Whatever the callback captured is released
        // when this call ends.
        slot->active = false;
        auto cb = std::move(slot->callback);
        slot->callback = nullptr;
        if (cb)
            cb(args...);
    };
    return {std::move(handle), std::move(deliver)};
}

// The empty answer, on a later turn like every other answer.
template <class F, class... Values>
void answerEmpty(F deliver, Values... values)
{
    platform::postToMain([deliver = std::move(deliver), values...] { deliver(values...); });
}

} // namespace

// The connection marks that init has run, while open says whether events and requests are
// accepted. The two differ after a failed open: the tables and the connection are still there
// until destroy, but they are passed over.
struct LocalStatsLogging::State {
    std::shared_ptr<platform::SqlConnection> connection;
    // From init until destroy, unless the open failed.
    bool open = false;
    // The file was missing at init.
    bool createTable = false;
    // Held weakly by the open's and the creation's answers, so that a later init ignores them.
    std::shared_ptr<int> run;

    std::shared_ptr<SessionDataTable> sessionDataTable;
    std::shared_ptr<NumberDataTable> numberDataTable;
    std::shared_ptr<ActivityDataTable> activityDataTable;
    std::shared_ptr<JigsawDataTable> jigsawDataTable;
    std::shared_ptr<OneToOneDataTable> oneToOneDataTable;
    std::shared_ptr<AdditionDataTable> additionDataTable;
    std::shared_ptr<SubtractionDataTable> subtractionDataTable;
    // The same seven tables under their base type, for the steps that treat them all alike:
    // schema, first read and destroy.
    std::vector<std::shared_ptr<GameDataTable>> gameDataTables;

    // Created by init but started only by a GameStart event.
    std::shared_ptr<platform::Timer> activityTimer;
    // From a deactivation until the next "game.start": events still count but move no end time.
    bool away = false;
    platform::Connection tickListener;
    platform::Connection deactivateListener;
};

LocalStatsLogging::State& LocalStatsLogging::state()
{
    static State s;
    return s;
}

bool LocalStatsLogging::isOpen()
{
    return state().open;
}

void LocalStatsLogging::init()
{
    auto& s = state();
    // A second init without a destroy in between changes nothing.
    if (s.connection)
        return;
    const auto path = platform::PrivateDirectory::join(DATABASE_FILE);
    // Asked before the open, because opening can itself make the file.
    s.createTable = !platform::PrivateDirectory::exists(DATABASE_FILE);
    if (s.createTable)
        DebugHelper::log("Database not found!");
    s.run = std::make_shared<int>(0);
    std::weak_ptr<int> run = s.run;
    s.connection = platform::SqlConnection::openAsync(path, [run, path](const platform::SqlConnection::OpenResult& r) {
        // The token is gone after destroy, so a late answer cannot change the state of a later
        // run.
        if (!run.lock())
            return;
        if (r.setAsideAs)
            platform::trace("The statistics file was no database; it was kept as " + r.setAsideAs->string() +
                            " and a new one was made");
        if (r.readOnly)
            platform::trace("The statistics file " + path.string() +
                            " can only be read: its figures show, but nothing new is kept");
        if (!r.opened) {
            platform::trace("The statistics file " + path.string() + " could not be opened: " + r.error.message +
                            " (" + r.error.details + ")");
            GameDataTable::logSQLError(r.error);
            state().open = false;
        }
    });
    // Set without waiting for the open, so that events and requests can queue behind it at once.
    // If the open fails, its answer sets this back to false.
    s.open = true;

    // Everything below is queued behind the open, in this order: the creation (when the schema
    // version says the file is new), each table's select-all, then whatever is logged or asked.
    s.sessionDataTable = std::make_shared<SessionDataTable>(s.connection);
    s.numberDataTable = std::make_shared<NumberDataTable>(s.connection);
    s.activityDataTable = std::make_shared<ActivityDataTable>(s.connection);
    s.jigsawDataTable = std::make_shared<JigsawDataTable>(s.connection);
    s.oneToOneDataTable = std::make_shared<OneToOneDataTable>(s.connection);
    s.additionDataTable = std::make_shared<AdditionDataTable>(s.connection);
    s.subtractionDataTable = std::make_shared<SubtractionDataTable>(s.connection);
    s.gameDataTables = {s.sessionDataTable,  s.numberDataTable,   s.activityDataTable,   s.jigsawDataTable,
                        s.oneToOneDataTable, s.additionDataTable, s.subtractionDataTable};
    std::vector<platform::SqlConnection::TableSpec> schema;
    // Each table describes itself, so a new table needs only its place in the list above to be
    // checked and created with the others.
    for (const auto& t : s.gameDataTables)
        schema.push_back(t->schemaTable());
    s.connection->ensureTables(
        SCHEMA_VERSION, std::move(schema),
        [run](const platform::SqlConnection::SchemaOutcome& o) {
            if (!run.lock())
                return;
            if (o.setAsideAs)
                platform::trace("The statistics file could not be used: " + o.setAsideReason + "; it was kept as " +
                                o.setAsideAs->string() + " and a new one was made");
            if (o.created)
                DebugHelper::log("Database created");
            else if (o.adopted)
                DebugHelper::log("Database adopted: its tables and rows are kept");
        },
        [run](const platform::SqlError& e) {
            if (!run.lock())
                return;
            // After a failed open the reason has already been traced, so here only the debug lines
            // are added.
            if (state().open)
                platform::trace("The statistics tables could not be checked: " + e.message + " (" + e.details + ")");
            GameDataTable::logSQLError(e);
        });
    for (const auto& t : s.gameDataTables)
        t->init();

    s.activityTimer = platform::Timer::create(SESSION_TICK_MS, TICK_REPEAT_COUNT);
    s.tickListener = s.activityTimer->addEventListener(platform::TimerEvent::TIMER, [](platform::Event&) { onTick(); });
    s.deactivateListener = platform::NativeApplication::instance().addEventListener(
        platform::Event::DEACTIVATE, [](platform::Event&) { onDeactivate(); });
}

// The order matters: the listeners and the timer go first, so that no tick or deactivation meets a
// missing table, then the tables let go of the connection, and only then is it closed. Dropping
// the run token makes answers still under way from the open and the schema check do nothing.
// Afterwards init can start afresh.
void LocalStatsLogging::destroy()
{
    auto& s = state();
    s.tickListener.disconnect();
    s.deactivateListener.disconnect();
    if (s.activityTimer)
        s.activityTimer->stop();
    s.activityTimer.reset();
    for (const auto& t : s.gameDataTables)
        t->destroy();
    s.gameDataTables.clear();
    s.sessionDataTable.reset();
    s.numberDataTable.reset();
    s.activityDataTable.reset();
    s.jigsawDataTable.reset();
    s.oneToOneDataTable.reset();
    s.additionDataTable.reset();
    s.subtractionDataTable.reset();
    // Long enough for a slow disk to take the last few events, short enough that quitting never hangs.
    if (s.connection)
        s.connection->close(std::chrono::seconds(5));
    s.connection.reset();
    s.open = false;
    s.away = false;
    s.run.reset();
    _gameStarted = false;
}

namespace {

std::string statsTraceLine(const std::string& activity, const std::string& eventType, int number)
{
    return "params obj id = " + activity + " " + eventType + " " + activity + " " + std::to_string(number);
}

} // namespace

// The trace is written even while the database is closed; only apply checks for that.
void LocalStatsLogging::log(const StatsRecord& record)
{
    platform::trace(statsTraceLine(StatsNames::of(record.activity), StatsNames::of(record.event), record.number));
    apply(record);
}

void LocalStatsLogging::log(const std::string& eventType, const LoggingParams& params)
{
    // The trace names the caller's own texts, even those the table does not know.
    platform::trace(statsTraceLine(params.activity, eventType, params.number));
    if (auto record = params.toRecord(eventType))
        apply(*record);
    else if (isOpen())
        // An event the statistics do not count still moves the session's end time.
        addEndTime(eventTime(params.timeStamp));
}

// A time stamp that cannot be parsed is replaced by the current system time in milliseconds, so
// each event has a time to store.
std::int64_t LocalStatsLogging::eventTime(const std::string& timeStamp)
{
    return utils::LocalDateTime::parse(timeStamp).value_or(platform::systemTimeMs());
}

// Sends one event to the table that counts it. The start and the end of a game return from within
// the switch, because they treat the session's times in their own way; the other events leave it
// by break and reach the shared addEndTime at the end, whether or not they changed a count.
void LocalStatsLogging::apply(const StatsRecord& r)
{
    if (!isOpen())
        return;
    auto& s = state();
    const std::int64_t time = eventTime(r.timeStamp);
    // An activity the statistics do not know changes no row.
    const bool named = r.activity != StatsActivity::None;
    const std::string activity = StatsNames::of(r.activity);
    const bool sixPiece = r.activity == StatsActivity::JigsawSixPiece;
    switch (r.event) {
    case StatsEvent::GameStart:
        s.sessionDataTable->addStartTime(time);
        // Cleared here only, apart from destroy, so after a deactivation the end time stays put
        // until a game starts again.
        s.away = false;
        _gameStarted = true;
        // The reset makes the ticks begin anew with this session, whatever an earlier one left
        // behind.
        s.activityTimer->reset();
        s.activityTimer->start();
        return;
    case StatsEvent::GameEnd:
        // While the app is away this writes nothing, so an end that arrives after a deactivation
        // keeps the end time stored at the deactivation.
        addEndTime(time);
        s.activityTimer->stop();
        return;
    case StatsEvent::NumberChosen:
        s.numberDataTable->incrementNumTimesSelectedForNumber(r.number);
        break;
    case StatsEvent::ActivityChosen:
        if (named)
            s.activityDataTable->incrementNumTimesSelectedForActivityAndNumber(activity, r.number);
        break;
    case StatsEvent::ActivityCompleted:
        if (named)
            s.activityDataTable->incrementNumTimesCompletedForActivityAndNumber(activity, r.number);
        break;
    case StatsEvent::JigsawChosen:
        // The six-piece activity is the one tested for; any other activity in a jigsaw event is
        // counted as nine-piece.
        if (sixPiece)
            s.jigsawDataTable->incrementNumTimesSixPieceSelectedForNumber(r.number);
        else
            s.jigsawDataTable->incrementNumTimesNinePieceSelectedForNumber(r.number);
        break;
    case StatsEvent::JigsawCompleted:
        if (sixPiece)
            s.jigsawDataTable->incrementNumTimesSixPieceCompletedForNumber(r.number);
        else
            s.jigsawDataTable->incrementNumTimesNinePieceCompletedForNumber(r.number);
        break;
    case StatsEvent::Answer:
        logAnswer(r);
        break;
    default:
        break;
    }
    addEndTime(time);
}

// The three games share one base class, so choosing the table is all that differs between them. An
// activity that is no directed-play game is logged and changes no count, though the caller still
// moves the end time.
void LocalStatsLogging::logAnswer(const StatsRecord& r)
{
    auto& s = state();
    DirectedPlayDataTable* table = nullptr;
    switch (r.activity) {
    case StatsActivity::OneToOne:
        table = s.oneToOneDataTable.get();
        break;
    case StatsActivity::Addition:
        table = s.additionDataTable.get();
        break;
    case StatsActivity::Subtraction:
        table = s.subtractionDataTable.get();
        break;
    default:
        DebugHelper::log("**** Something has been incorrectly logged ****");
        return;
    }
    // An outcome that is neither correct nor incorrect leaves both counts and the number of
    // attempts as they are.
    if (r.outcome == StatsOutcome::Correct)
        table->incrementNumCorrectForNumber(r.number);
    else if (r.outcome == StatsOutcome::Incorrect)
        table->incrementNumIncorrectForNumber(r.number);
    if (r.activity == StatsActivity::OneToOne)
        DebugHelper::log("logging one to one");
}

// Events, ticks and the deactivation all pass through here, so the away check holds for each of
// them. The session table exists only between init and destroy, so callers must check isOpen
// first.
void LocalStatsLogging::addEndTime(std::int64_t time)
{
    if (!state().away)
        state().sessionDataTable->addEndTime(time);
}

// Keeps the stored end time at most about one tick old while a game runs, so a session that is cut
// off without a GameEnd still has a usable length.
void LocalStatsLogging::onTick()
{
    if (isOpen())
        addEndTime(platform::systemTimeMs());
}

void LocalStatsLogging::onDeactivate()
{
    auto& s = state();
    if (!isOpen())
        return;
    // Timed prompts go on in the background and log events; they must not stretch the session.
    if (s.activityTimer && s.activityTimer->running()) {
        // Has to come before away is set, since addEndTime ignores every call after that. This
        // stores the moment of leaving as the end of the session.
        addEndTime(platform::systemTimeMs());
        s.activityTimer->stop();
    }
    // Set even when the timer was not running, so that events arriving before the next game start
    // do not move the end time of a finished session.
    s.away = true;
}

// The reads. Each goes to its table while the database is usable, and is otherwise answered empty.

namespace {
// The common path of the requests: it wraps the callback for a single delivery, then either hands
// the delivery to ask or posts the empty values. Those values must fit the callback's parameters
// in number and type. Since ask is run before this returns, it may refer to the caller's locals.
template <class F, class Ask, class... Empty>
platform::Connection request(F callback, bool open, Ask ask, Empty... empty)
{
    auto [handle, deliver] = answerOnce(std::move(callback));
    if (open)
        ask(std::move(deliver));
    else
        answerEmpty(std::move(deliver), empty...);
    // The move is spelled out because handle names a part of the pair, not a local object of its
    // own that a return would move by itself.
    return std::move(handle);
}
} // namespace

// While the database is closed the answer is (0, 0).
platform::Connection LocalStatsLogging::requestFavouriteNumber(FavouriteNumberCallback callback)
{
    return request(
        std::move(callback), isOpen(), [](auto d) { state().numberDataTable->requestFavouriteNumber(std::move(d)); },
        0u, 0u);
}

platform::Connection LocalStatsLogging::requestFavouriteActivity(FavouriteActivityCallback callback)
{
    return request(
        std::move(callback), isOpen(),
        [](auto d) { state().activityDataTable->requestFavouriteActivity(std::move(d)); }, std::string(), 0u);
}

platform::Connection LocalStatsLogging::requestLastTimePlayed(LastTimePlayedCallback callback)
{
    return request(
        std::move(callback), isOpen(), [](auto d) { state().sessionDataTable->requestLastTimePlayed(std::move(d)); },
        std::int64_t{0});
}

platform::Connection LocalStatsLogging::requestAverageTimePlayed(AverageTimePlayedCallback callback)
{
    return request(
        std::move(callback), isOpen(), [](auto d) { state().sessionDataTable->requestAverageTimePlayed(std::move(d)); },
        0.0);
}

// The closed answer, 0 attempts and 0.0 percent, is the same as for a game not yet played, so a
// requester should look at the attempts before showing the percentage.
platform::Connection LocalStatsLogging::requestOneToOnePercentCorrect(PercentCorrectCallback callback)
{
    return request(
        std::move(callback), isOpen(),
        [](auto d) { state().oneToOneDataTable->requestPercentCorrectOverall(std::move(d)); }, 0u, 0.0);
}

platform::Connection LocalStatsLogging::requestAdditionPercentCorrect(PercentCorrectCallback callback)
{
    return request(
        std::move(callback), isOpen(),
        [](auto d) { state().additionDataTable->requestPercentCorrectOverall(std::move(d)); }, 0u, 0.0);
}

platform::Connection LocalStatsLogging::requestSubtractionPercentCorrect(PercentCorrectCallback callback)
{
    return request(
        std::move(callback), isOpen(),
        [](auto d) { state().subtractionDataTable->requestPercentCorrectOverall(std::move(d)); }, 0u, 0.0);
}

platform::Connection LocalStatsLogging::requestActivityData(ActivityItemsCallback callback)
{
    return request(
        std::move(callback), isOpen(), [](auto d) { state().activityDataTable->requestActivityData(std::move(d)); },
        std::vector<ActivityItem>());
}

platform::Connection LocalStatsLogging::requestActivityDataByActivity(const std::string& activity, int number,
                                                                      ActivityItemsCallback callback)
{
    // The lambda holds activity and number by reference, which is sound only because request calls
    // it at once and does not keep it.
    return request(
        std::move(callback), isOpen(),
        [&](auto d) { state().activityDataTable->requestActivityDataByActivity(activity, number, std::move(d)); },
        std::vector<ActivityItem>());
}

platform::Connection LocalStatsLogging::requestNumTimesJigsawCompletedBreakdown(JigsawItemsCallback callback)
{
    return request(
        std::move(callback), isOpen(),
        [](auto d) { state().jigsawDataTable->requestNumTimesCompletedBreakdown(std::move(d)); },
        std::vector<JigsawItem>());
}

platform::Connection LocalStatsLogging::requestOneToOneData(DirectedPlayItemsCallback callback)
{
    return request(
        std::move(callback), isOpen(), [](auto d) { state().oneToOneDataTable->requestOneToOneData(std::move(d)); },
        std::vector<DirectedPlayItem>());
}

// An empty list may stand for a closed database, a failed read or a table without rows; the
// callback cannot tell which.
platform::Connection LocalStatsLogging::requestAdditionData(DirectedPlayItemsCallback callback)
{
    return request(
        std::move(callback), isOpen(), [](auto d) { state().additionDataTable->requestAdditionData(std::move(d)); },
        std::vector<DirectedPlayItem>());
}

platform::Connection LocalStatsLogging::requestSubtractionData(DirectedPlayItemsCallback callback)
{
    return request(
        std::move(callback), isOpen(),
        [](auto d) { state().subtractionDataTable->requestSubtractionData(std::move(d)); },
        std::vector<DirectedPlayItem>());
}

} // namespace app
