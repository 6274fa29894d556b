#pragma once

#include "app/scene/game/directed_play/DirectedPlayDraggable.h"

namespace app {

// One item of the one-to-one game, resting on "draggable".
class OneToOneDraggable : public DirectedPlayDraggable {
public:
    using DirectedPlayDraggable::DirectedPlayDraggable;

    void onPickUp() override;
    void onDropOver(const std::shared_ptr<hive::DropTarget>& target) override;

protected:
    void init() override;
};

} // namespace app
