/*
 * Gives the statistics tests a private directory, short ways to log events and a way to read the
 * file back in SQL. Reads go through one connection, separate from the log's own, and wait for
 * pending work before they run. The count tables are flattened into one map from key to value,
 * which tests can look up or compare as snapshots.
 */
#include "StatsFixture.h"

#include "platform/core/MainQueue.h"
#include "platform/storage/PrivateDirectory.h"
#include "utils/LocalDateTime.h"

#include "DatabaseSettle.h"

namespace stats_testing {

using app::LocalStatsLogging;

void settle()
{
    testing_support::settleDatabase();
}

void StatsTest::SetUp()
{
    // Has to be in force before a test calls init(), or the log would not use the temporary
    // directory.
    platform::PrivateDirectory::setOverride(dir.path());
}

void StatsTest::TearDown()
{
    // Closes the log, then the test's connection, and lets both finish while the override still
    // stands.
    LocalStatsLogging::destroy();
    _probe.reset();
    settle();
    platform::PrivateDirectory::clearOverride();
}

std::vector<platform::SqlRow> StatsTest::rows(const std::string& sql)
{
    settle(); // the test's connection has a worker of its own: let the facade's work land first
    // Opened at the first read and then kept until TearDown(), so a test that swaps the file must
    // do so before it reads.
    if (!_probe)
        _probe = platform::SqlConnection::openAsync(databaseFile());
    std::vector<platform::SqlRow> out;
    // The callbacks refer to locals of this function, so the settle() below must deliver them
    // before it returns.
    _probe->execute(
        {sql, {}}, [&](const platform::SqlResult& r) { out = r.rows; },
        [&](const platform::SqlError& e) { ADD_FAILURE() << sql << ": " << e.message; });
    settle();
    return out;
}

std::int64_t StatsTest::integer(const std::string& sql)
{
    auto r = rows(sql);
    // No row, no column and a null value all give -1, which no count takes.
    if (r.empty() || r[0].columns().empty())
        return -1;
    return r[0].integer(r[0].columns()[0]).value_or(-1);
}

std::map<std::string, std::int64_t> StatsTest::counts()
{
    std::map<std::string, std::int64_t> out;
    const char* tables[] = {"numberData",   "activityData", "jigsawData",
                            "oneToOneData", "additionData", "subtractionData"};
    for (const char* t : tables)
        for (const auto& row : rows(std::string("SELECT * FROM main.") + t)) {
            // A row of activityData named Trace with number 3 gives "activityData/Trace/3/" plus
            // the column; tables without a name skip that part.
            std::string key = std::string(t) + "/";
            if (auto name = row.text("name"))
                key += *name + "/";
            key += std::to_string(row.integer("number").value_or(-1)) + "/";
            for (const auto& c : row.columns())
                if (c != "name" && c != "number")
                    out[key + c] = row.integer(c).value_or(-1);
        }
    return out;
}

void StatsTest::log(const std::string& type, const std::string& activity, int number, const std::string& answer)
{
    app::LoggingParams p(type);
    p.activity = activity;
    p.number = number;
    // The answer travels in the eventType field, while the event itself is the type.
    p.eventType = answer;
    p.timeStamp = utils::LocalDateTime::now();
    LocalStatsLogging::log(type, p);
}

void StatsTest::logAt(std::int64_t ms, const std::string& type, const std::string& activity, int number,
                      const std::string& answer)
{
    app::LoggingParams p(type);
    p.activity = activity;
    p.number = number;
    p.eventType = answer;
    // Only the event's stamp is set to the instant; the clock stays where it is.
    p.timeStamp = utils::LocalDateTime::format(ms);
    LocalStatsLogging::log(type, p);
}

} // namespace stats_testing
