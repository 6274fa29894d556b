#pragma once

#include "hive/dragdrop/DragDropManager.h"

#include <memory>

namespace app {

class DirectedPlayDropTarget;
class DirectedPlayGameManager;

// The directed-play games' drag and drop: zones hold any number of creatures. Pick-ups and drops
// are announced on the signals only, without display events.
class DirectedPlayDragDropManager : public hive::DragDropManager {
public:
    DirectedPlayDragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                DirectedPlayGameManager* gameManager,
                                const std::shared_ptr<platform::DisplayObjectContainer>& dragContainer = nullptr,
                                bool dropOnLeaveStage = false, bool killExistingOccupantOnDropOver = false);

    // Zones with at least one creature.
    int occupiedTargets() const override;
    // Every creature of every zone taken out and killed.
    void emptyOccupiedTargets() override;
    void destroy() override;

    DirectedPlayGameManager* gameManager() const { return _gameManager; }

    // The zone the last picked-up creature came from, and the zone of the last drop.
    std::weak_ptr<DirectedPlayDropTarget> droptarget;
    std::weak_ptr<DirectedPlayDropTarget> activeAdditionGameTarget;

protected:
    void pickUpDraggable(const std::shared_ptr<hive::Draggable>& piece) override;
    void manageDropOverActiveTarget(const std::shared_ptr<hive::DropTarget>& target) override;

    DirectedPlayGameManager* _gameManager;
};

} // namespace app
