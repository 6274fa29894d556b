#pragma once

#include "app/scene/game/directed_play/DirectedPlayDragDropManager.h"

namespace app {

class SubtractionGameManager;

// The subtraction game's drag and drop. Only creatures are pressed. Once the zone has held exactly
// n creatures at a press, a creature of the group can no longer be taken while two too many are in
// the zone (the zone never holds more than n + 2); the zone's creatures can always be taken out.
// A release over the zone without a free zone slot counts as a release elsewhere.
class SubtractionGameDragDropManager : public DirectedPlayDragDropManager {
public:
    SubtractionGameDragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                   SubtractionGameManager* gameManager);

protected:
    void executePickUpAction(const std::shared_ptr<platform::EventDispatcher>& object) override;
    void manageDropOverActiveTarget(const std::shared_ptr<hive::DropTarget>& target) override;
    // The drop signal only, no display event.
    void manageDropOverNull() override;

    SubtractionGameManager* subtractionGameManager() const;
};

} // namespace app
