/*
 * Copies one result row of the jigsaw counts into a plain record and formats that record as one
 * line of text.
 */
#include "app/data/JigsawItem.h"

#include "app/data/RowValues.h"

namespace app {

JigsawItem JigsawItem::fromRow(const platform::SqlRow& row)
{
    JigsawItem item;
    // The names here must be those in the SELECT of JigsawDataTable, since each value is found by
    // its column name and not by its position. A renamed column has to be changed in both places.
    item.number = uintColumn(row, "number");
    item.numTimesSixPieceSelected = uintColumn(row, "numTimesSixPieceSelected");
    item.numTimesSixPieceCompleted = uintColumn(row, "numTimesSixPieceCompleted");
    item.numTimesNinePieceSelected = uintColumn(row, "numTimesNinePieceSelected");
    item.numTimesNinePieceCompleted = uintColumn(row, "numTimesNinePieceCompleted");
    return item;
}

std::string JigsawItem::toString() const
{
    return "number: " + std::to_string(number) + " six piece selected: " + std::to_string(numTimesSixPieceSelected) +
           " six piece completed: " + std::to_string(numTimesSixPieceCompleted) +
           " nine piece selected: " + std::to_string(numTimesNinePieceSelected) +
           " nine piece completed: " + std::to_string(numTimesNinePieceCompleted);
}

} // namespace app
