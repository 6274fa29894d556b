#pragma once

#include "app/scene/game/directed_play/IDirectedPlayDropTarget.h"
#include "hive/dragdrop/DropTarget.h"

#include <memory>
#include <vector>

namespace app {

// A drop zone that holds any number of creatures, in the order they arrived. Neither the zone nor its
// picture takes input, so a creature in it is picked up only by pressing the creature; it never glows.
class DirectedPlayDropTarget : public hive::DropTarget, public IDirectedPlayDropTarget {
public:
    explicit DirectedPlayDropTarget(std::shared_ptr<platform::DisplayObject> clip);

    // Always none: a zone has occupants, not one occupant.
    std::shared_ptr<hive::Draggable> occupant() const override { return nullptr; }
    // Appends the creature; none adds nothing.
    void setOccupant(const std::shared_ptr<hive::Draggable>& piece) override;
    void removeOccupant(const std::shared_ptr<hive::Draggable>& piece);
    const std::vector<std::shared_ptr<hive::Draggable>>& occupants() const { return _occupants; }

    void reset() override { _occupants.clear(); }
    void enable() override { hive::DropTarget::enable(); }
    void disable() override { hive::DropTarget::disable(); }
    void update() override;
    void destroy() override;
    void setOverState(bool) override {}
    void setTargetVisible(bool visible) override { setVisible(visible); }
    std::shared_ptr<hive::DropTarget> asDropTarget() override { return sharedAs<hive::DropTarget>(); }
    const std::shared_ptr<platform::DisplayObject>& getClip() const { return skinClip(); }

protected:
    void init() override;

    std::vector<std::shared_ptr<hive::Draggable>> _occupants;
};

} // namespace app
