#pragma once

#include "app/data/ActivityItem.h"
#include "app/data/GameDataTable.h"

#include <array>

namespace app {

// How often each free-play activity was chosen and completed, per number 1 to 20.
class ActivityDataTable : public GameDataTable {
public:
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.activityData( name TEXT, number INTEGER, numTimesSelected INTEGER DEFAULT 0, "
        "numTimesSuccessfullyCompleted INTEGER DEFAULT 0 )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.activityData";
    static constexpr const char* INSERT_REQUEST =
        "INSERT INTO main.activityData ( name, number )VALUES ( :name, :number )";
    // Ties go to the activity that comes first in the table.
    static constexpr const char* FAVOURITE_ACTIVITY_REQUEST =
        "SELECT name, SUM( numTimesSelected ) AS numTimesSelected FROM main.activityData GROUP BY name ORDER BY SUM( "
        "numTimesSelected ) DESC, MIN( ROWID ) LIMIT 1";
    static constexpr const char* ACTIVITY_BY_NAME_REQUEST =
        "SELECT numTimesSelected FROM main.activityData WHERE name = :name AND number = :number LIMIT 1";
    // Also the rows read.
    static constexpr const char* SELECT_ALL_REQUEST =
        "SELECT name, number, numTimesSelected, numTimesSuccessfullyCompleted FROM main.activityData";

    // The six seeded activities, in seeding order.
    static const std::array<const char*, 6> ACTIVITY_NAMES;

    explicit ActivityDataTable(std::shared_ptr<platform::SqlConnection> connection);

    void incrementNumTimesSelectedForActivityAndNumber(const std::string& activity, int number);
    void incrementNumTimesCompletedForActivityAndNumber(const std::string& activity, int number);

    // (name, count summed over the numbers) of the most chosen activity; ("", 0) on an empty table.
    void requestFavouriteActivity(std::function<void(const std::string&, unsigned)> callback);
    void requestActivityData(std::function<void(const std::vector<ActivityItem>&)> callback);
    // At most one item, holding only numTimesSelected of that (activity, number) row.
    void requestActivityDataByActivity(const std::string& activity, int number,
                                       std::function<void(const std::vector<ActivityItem>&)> callback);

protected:
    void insertInitialValues(std::vector<platform::SqlCommand>& commands) const override;

private:
    // One more in a count column of the (activity, number) row.
    void countUp(const std::string& column, const std::string& activity, int number);
};

} // namespace app
