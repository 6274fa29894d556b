/*
 * Turns one result row of the activity counts into a plain record, looking each column up by name,
 * and formats that record as a single line of text.
 */
#include "app/data/ActivityItem.h"

#include "app/data/RowValues.h"

namespace app {

ActivityItem ActivityItem::fromRow(const platform::SqlRow& row)
{
    ActivityItem item;
    // A name the row cannot give becomes the empty string.
    item.name = row.text("name").value_or("");
    item.number = uintColumn(row, "number");
    item.numTimesSelected = uintColumn(row, "numTimesSelected");
    item.numTimesSuccessfullyCompleted = uintColumn(row, "numTimesSuccessfullyCompleted");
    return item;
}

std::string ActivityItem::toString() const
{
    return "activity: " + name + " number: " + std::to_string(number) +
           " selected: " + std::to_string(numTimesSelected) +
           " completed: " + std::to_string(numTimesSuccessfullyCompleted);
}

} // namespace app
