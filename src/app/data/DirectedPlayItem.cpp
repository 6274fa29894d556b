/*
 * Copies one result row of a directed-play table into a plain record and formats it as text.
 * Columns are found by name, so their order in the table or the SELECT does not matter.
 */
#include "app/data/DirectedPlayItem.h"

#include "app/data/RowValues.h"

namespace app {

DirectedPlayItem DirectedPlayItem::fromRow(const platform::SqlRow& row)
{
    DirectedPlayItem item;
    item.number = uintColumn(row, "number");
    item.numIncorrect = uintColumn(row, "numIncorrect");
    item.numCorrect = uintColumn(row, "numCorrect");
    item.numAttempts = uintColumn(row, "numAttempts");
    return item;
}

std::string DirectedPlayItem::toString() const
{
    return "number: " + std::to_string(number) + " numIncorrect: " + std::to_string(numIncorrect) +
           " numCorrect: " + std::to_string(numCorrect) + " numAttempts: " + std::to_string(numAttempts);
}

} // namespace app
