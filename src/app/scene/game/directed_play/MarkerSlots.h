#pragma once

#include "app/scene/game/directed_play/DirectedPlayRules.h"
#include "platform/geom/Point.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hive {
class Draggable;
}
namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform

namespace app {

class DirectedPlayDraggable;
class DropTargetMarker;

// One creature's place in a group game's skin: the placeholder child, the creature's type and its
// number (the name's last two "_"-parts, type first), and the slot made over it.
struct GroupPlace {
    std::shared_ptr<platform::DisplayObject> child;
    std::string type;
    int number = 0;
    std::shared_ptr<DropTargetMarker> slot;
};

// What the group games do with a list of slots (in slot order): the lookups, the silhouettes of the
// empty ones and the highlights of the creatures standing in them.
struct MarkerSlots {
    using List = std::vector<std::shared_ptr<DropTargetMarker>>;
    // Makes one slot's skin; empty: slots without a silhouette.
    using SkinFactory = std::function<std::shared_ptr<platform::MovieClip>()>;

    // A slot standing where the skin's child stands.
    static std::shared_ptr<DropTargetMarker> makeAt(const SkinFactory& skin, const platform::DisplayObject& child);
    // The places of the skin's children whose names hold the word, bottom-most first: the slot order.
    static std::vector<GroupPlace> readPlaces(const platform::MovieClip& skin, const std::string& word,
                                              const SkinFactory& slotSkin);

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
    // The help the rules ask for after a move, and no other: silhouettes and highlighted creatures.
    static void showHelp(const List& slots, const GroupHelp& help);
    // The creature becomes the slot's child at its origin; the slot goes to "hide".
    static void seat(const std::shared_ptr<DirectedPlayDraggable>& piece,
                     const std::shared_ptr<DropTargetMarker>& slot);
};

} // namespace app
