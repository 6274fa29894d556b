#pragma once

#include "app/scene/game/directed_play/DirectedPlayGroupCreature.h"

namespace app {

// A creature of the addition game. Dropped over the zone it plays "idleItem" where it was let go,
// until the manager moves it into its slot.
class AdditionGameDraggable : public DirectedPlayGroupCreature {
public:
    using DirectedPlayGroupCreature::DirectedPlayGroupCreature;

    void onDropOver(const std::shared_ptr<hive::DropTarget>& target) override
    {
        endDragWhereDropped(target);
        playIdle();
    }
};

} // namespace app
