#pragma once

#include "app/scene/game/directed_play/DirectedPlaySpawner.h"

namespace app {

// A conveyor slot of the addition game: its picture is its creature stopped on "idleItem".
class AdditionGameSpawner : public DirectedPlaySpawner {
public:
    using DirectedPlaySpawner::DirectedPlaySpawner;

    // A new creature of the slot's type with this slot as its home; the slot's picture hides.
    std::shared_ptr<hive::Draggable> factoryDraggable() override;

protected:
    void init() override;
};

} // namespace app
