#pragma once

#include "app/scene/game/directed_play/DirectedPlayDraggable.h"

#include <memory>

namespace app {

// A creature of the group games (addition and subtraction): it rests on "idleItem", looping from a
// random frame, shows "drag" from its pick-up on and stops on "highlightIdleItem" while the host
// points at it. With a placeholder it takes the placeholder's transform and the placeholder leaves
// its parent.
class DirectedPlayGroupCreature : public DirectedPlayDraggable {
public:
    static constexpr const char* IDLE_LABEL = "idleItem";
    static constexpr const char* DRAG_LABEL = "drag";

    DirectedPlayGroupCreature(std::shared_ptr<SpriteSheetClip> clip, std::shared_ptr<DirectedPlaySpawner> spawner,
                              std::shared_ptr<platform::DisplayObject> placeholder = nullptr);

    void onPickUp() override;
    // "idleItem" again, looping from a random frame.
    void playIdle();
    bool isHighlighted() const;

protected:
    // The end of a drag over a zone: the creature stays where it was let go.
    void endDragWhereDropped(const std::shared_ptr<hive::DropTarget>& target);

    void init() override;

    std::shared_ptr<platform::DisplayObject> placeholder;
};

} // namespace app
