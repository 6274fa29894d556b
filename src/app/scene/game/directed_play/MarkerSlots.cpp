/*
 * Turns the named children of a skin into slots and answers questions about a list of them.
 * Whether a slot is empty rests on its draggable alone, so a slot claimed by a creature still on
 * its way already counts as occupied. The show, hide and highlight helpers build on the empty and
 * occupied lists and keep the order of the list they are given.
 */
#include "app/scene/game/directed_play/MarkerSlots.h"

#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/utils/SkinParts.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace app {

std::shared_ptr<DropTargetMarker> MarkerSlots::makeAt(const SkinFactory& skin, const platform::DisplayObject& child)
{
    // The position is kept twice: as the location, used for distances and as the goal of moves,
    // and as x and y for the display. Without a factory the skin is null.
    auto slot = DropTargetMarker::create(skin ? skin() : nullptr, {child.x(), child.y()});
    slot->setX(child.x());
    slot->setY(child.y());
    return slot;
}

std::vector<GroupPlace> MarkerSlots::readPlaces(const platform::MovieClip& skin, const std::string& word,
                                                const SkinFactory& slotSkin)
{
    std::vector<GroupPlace> places;
    for (const auto& child : std::vector(skin.children().begin(), skin.children().end())) {
        const std::string& name = child->name();
        if (name.find(word) == std::string::npos)
            continue;
        // A name ending in "_frog_3" gives the type "frog" and the number 3; atoi makes 0 of a
        // last part that is no number.
        places.push_back({child, SkinParts::namePartFromEnd(name, 2),
                          std::atoi(SkinParts::namePartFromEnd(name, 1).c_str()), makeAt(slotSkin, *child)});
    }
    return places;
}

MarkerSlots::List MarkerSlots::empty(const List& slots)
{
    List out;
    for (const auto& m : slots)
        if (!m->draggable())
            out.push_back(m);
    return out;
}

MarkerSlots::List MarkerSlots::occupied(const List& slots)
{
    List out;
    for (const auto& m : slots)
        if (m->draggable())
            out.push_back(m);
    return out;
}

std::shared_ptr<DropTargetMarker> MarkerSlots::closestEmpty(const List& slots, const platform::Point& location)
{
    std::shared_ptr<DropTargetMarker> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const auto& m : slots) {
        if (m->draggable())
            continue;
        const double d = std::hypot(m->location().x - location.x, m->location().y - location.y);
        // Strictly less, so distances of 5, 3 and 3 pick the second slot, not the third.
        if (d < bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    return best;
}

std::shared_ptr<DropTargetMarker> MarkerSlots::holding(const List& slots, const std::shared_ptr<hive::Draggable>& piece)
{
    // The test on piece keeps a null from matching the first empty slot, whose draggable is null
    // too.
    for (const auto& m : slots)
        if (piece && m->draggable() == piece)
            return m;
    return nullptr;
}

void MarkerSlots::highlightOccupied(const List& slots, int count)
{
    for (const auto& m : occupied(slots)) {
        // Tested before it is lowered: a count of 2 lights two creatures and stops at the third.
        if (count-- <= 0)
            break;
        m->draggable()->highlight(true);
    }
}

void MarkerSlots::highlightOccupiedAt(const List& slots, int index)
{
    // The index counts occupied slots only: with slots 0, 2 and 3 taken, index 1 means slot 2.
    auto taken = occupied(slots);
    if (index >= 0 && index < static_cast<int>(taken.size()))
        taken[static_cast<std::size_t>(index)]->draggable()->highlight(true);
}

void MarkerSlots::unhighlightCreatures(const List& slots)
{
    for (const auto& m : occupied(slots))
        m->draggable()->highlight(false);
}

void MarkerSlots::showEmpty(const List& slots, int count)
{
    for (const auto& m : empty(slots)) {
        if (count-- <= 0)
            break;
        m->show();
    }
}

void MarkerSlots::hideEmpty(const List& slots)
{
    for (const auto& m : empty(slots))
        m->hide();
}

void MarkerSlots::showHelp(const List& slots, const GroupHelp& help)
{
    // Cleared first, because the two steps below only add: going from three silhouettes to one
    // would otherwise leave three.
    hideEmpty(slots);
    unhighlightCreatures(slots);
    showEmpty(slots, help.silhouettes);
    highlightOccupied(slots, help.extraCreatures);
}

void MarkerSlots::seat(const std::shared_ptr<DirectedPlayDraggable>& piece,
                       const std::shared_ptr<DropTargetMarker>& slot)
{
    if (!piece || !slot)
        return;
    slot->setDraggable(piece);
    slot->addChild(piece);
    // From here x and y count from the slot, so the old values would put the creature beside it.
    piece->setX(0);
    piece->setY(0);
    // Hidden here because hideEmpty passes over occupied slots and would leave this silhouette
    // standing.
    slot->hide();
}

} // namespace app
