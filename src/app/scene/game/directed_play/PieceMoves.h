#pragma once

#include "platform/geom/Point.h"
#include "platform/tween/Tweener.h"

#include <functional>
#include <memory>
#include <vector>

namespace app {

class DirectedPlayDraggable;
class DropTargetMarker;

// The short moves of a game's pieces (into a slot, to a place): each ends with its callback while
// the game that owns the moves lives; stopAll ends them with the game.
class PieceMoves {
public:
    static constexpr double SECONDS = 0.2;

    void to(const std::shared_ptr<DirectedPlayDraggable>& piece, const platform::Point& location,
            std::function<void()> arrived);
    using Arrival =
        std::function<void(const std::shared_ptr<DirectedPlayDraggable>&, const std::shared_ptr<DropTargetMarker>&)>;

    // The slot holds the piece from now on; arrived runs on arrival if the slot still holds it.
    void toSlot(const std::shared_ptr<DirectedPlayDraggable>& piece, const std::shared_ptr<DropTargetMarker>& slot,
                Arrival arrived);
    void stopAll();

private:
    std::vector<platform::TweenHandle> moves;
    // Gone with the owner: no callback comes after it.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace app
