#pragma once

#include "platform/geom/Point.h"

#include <memory>
#include <vector>

namespace hive {
class Draggable;
}

namespace app {

class DirectedPlayDraggable;
class DropTargetMarker;

// What the group games do with a list of slots (in slot order): the lookups, the silhouettes of the
// empty ones and the highlights of the creatures standing in them.
struct MarkerSlots {
    using List = std::vector<std::shared_ptr<DropTargetMarker>>;

    static List empty(const List& slots);
    static List occupied(const List& slots);
    // The nearest slot without a creature (the earliest on a tie); none when all hold one.
    static std::shared_ptr<DropTargetMarker> closestEmpty(const List& slots, const platform::Point& location);
    static std::shared_ptr<DropTargetMarker> holding(const List& slots, const std::shared_ptr<hive::Draggable>& piece);
    // The creatures of the first count occupied slots stop on their highlight; none for 0 or less.
    static void highlightOccupied(const List& slots, int count);
    // The creature of the occupied slot at that rank (from 0); nothing past the last.
    static void highlightOccupiedAt(const List& slots, int index);
    static void unhighlightCreatures(const List& slots);
    // The first count empty slots show their silhouette.
    static void showEmpty(const List& slots, int count);
    static void hideEmpty(const List& slots);
    // The creature becomes the slot's child at its origin; the slot goes to "hide".
    static void seat(const std::shared_ptr<DirectedPlayDraggable>& piece,
                     const std::shared_ptr<DropTargetMarker>& slot);
};

} // namespace app
