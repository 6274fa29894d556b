#pragma once

#include "hive/dragdrop/DragDropManager.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace app {

class OneToOneGameObjectTarget;

// The one-to-one game's drop rule: a creature is near when the dragged item's origin lies within
// MIN_DISTANCE of the creature's (inclusive); the last near creature in registration order decides
// the drop, served or not. A drop on a served creature is refused and the item goes home.
class OneToOneDragDropManager : public hive::DragDropManager {
public:
    static constexpr unsigned MIN_DISTANCE = 90;

    using hive::DragDropManager::DragDropManager;

    bool isDraggableNearTarget(const std::shared_ptr<OneToOneGameObjectTarget>& target);
    void destroy() override;

    // A drop on a creature that already holds an item.
    platform::Signal<> dropOverOccupied;

protected:
    void updateMouseMode() override;
    void dropDraggable() override;

    double dX = 0;
    double dY = 0;
    double distanceSquared = 0;
};

} // namespace app
