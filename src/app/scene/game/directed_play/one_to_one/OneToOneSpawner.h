#pragma once

#include "app/scene/game/directed_play/DirectedPlaySpawner.h"

#include <memory>

namespace app {

class OneToOneDraggable;

// A conveyor slot of the one-to-one game: its picture is its type's item ("draggable").
class OneToOneSpawner : public DirectedPlaySpawner {
public:
    static constexpr const char* ITEM_LABEL = "draggable";

    using DirectedPlaySpawner::DirectedPlaySpawner;

    // A new item of the slot's type with this slot as its home; the slot's picture hides.
    std::shared_ptr<hive::Draggable> factoryDraggable() override;
    const std::shared_ptr<OneToOneDraggable>& lastDraggable() const { return tdraggable; }

protected:
    void init() override;

    std::shared_ptr<OneToOneDraggable> tdraggable;
};

} // namespace app
