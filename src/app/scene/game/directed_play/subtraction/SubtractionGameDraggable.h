#pragma once

#include "app/scene/game/directed_play/DirectedPlayGroupCreature.h"

#include <memory>

namespace app {

// A creature of the subtraction game. Released over the take-away zone it cheers once ("success")
// and rests on "idleItem"; it knows the zone until it is released elsewhere. Released elsewhere it
// does not fly to the conveyor: the manager moves it back into the group.
class SubtractionGameDraggable : public DirectedPlayGroupCreature {
public:
    static constexpr const char* SUCCESS_LABEL = "success";

    using DirectedPlayGroupCreature::DirectedPlayGroupCreature;

    void onDropOver(const std::shared_ptr<hive::DropTarget>& target) override;
    void onDrop() override;

    std::shared_ptr<hive::DropTarget> currentTarget() const { return _currentTarget.lock(); }

protected:
    std::weak_ptr<hive::DropTarget> _currentTarget;
};

} // namespace app
