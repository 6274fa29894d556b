#pragma once

#include "app/scene/game/directed_play/DirectedPlayDragDropManager.h"

namespace app {

class AdditionGameManager;

// The addition game's drag and drop: no new creature from the conveyor while two too many stand in
// the zone, and a drop on a zone without a free slot counts as a drop over nothing.
class AdditionGameDragDropManager : public DirectedPlayDragDropManager {
public:
    AdditionGameDragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                AdditionGameManager* gameManager);

protected:
    void executePickUpAction(const std::shared_ptr<platform::EventDispatcher>& object) override;
    void manageDropOverActiveTarget(const std::shared_ptr<hive::DropTarget>& target) override;

    AdditionGameManager* additionGameManager() const;
};

} // namespace app
