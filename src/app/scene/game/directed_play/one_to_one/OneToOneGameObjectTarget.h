#pragma once

#include "app/scene/game/directed_play/IDirectedPlayDropTarget.h"
#include "hive/dragdrop/DropTarget.h"

#include <memory>
#include <string>

namespace app {

class SpriteSheetClip;

// One creature of the one-to-one game. It holds at most one item; it never glows, it animates:
// "idle" at rest, "over" while an item hovers near, "givenItem" then "idleItem" once served, and
// the two highlight labels while the voice-over points at it.
class OneToOneGameObjectTarget : public hive::DropTarget, public IDirectedPlayDropTarget {
public:
    static constexpr const char* IDLE_LABEL = "idle";
    static constexpr const char* IDLE_ITEM_LABEL = "idleItem";
    static constexpr const char* OVER_LABEL = "over";
    static constexpr const char* ITEM_GIVEN_LABEL = "givenItem";
    static constexpr const char* HIGHLIGHT_ITEM_LABEL = "highlightIdleItem";
    static constexpr const char* HIGHLIGHT_LABEL = "highlightIdle";

    // With a placeholder the creature takes its transform and the placeholder leaves its parent.
    OneToOneGameObjectTarget(std::shared_ptr<SpriteSheetClip> clip,
                             std::shared_ptr<platform::DisplayObject> placeholder);

    void reset() override;
    void enable() override { hive::DropTarget::enable(); }
    void disable() override;
    void update() override;
    void destroy() override;
    std::shared_ptr<hive::Draggable> occupant() const override { return hive::DropTarget::occupant(); }
    void setOccupant(const std::shared_ptr<hive::Draggable>& piece) override;
    void setTargetVisible(bool visible) override { setVisible(visible); }
    std::shared_ptr<hive::DropTarget> asDropTarget() override { return sharedAs<hive::DropTarget>(); }
    void setOverState(bool on) override;
    void highlightOn();
    void highlightOff();

    const std::shared_ptr<SpriteSheetClip>& getClip() const { return spriteSheetClip; }
    const std::string& currentLabel() const { return _currentLabel; }

protected:
    void init() override;
    void playResting();

    std::shared_ptr<SpriteSheetClip> spriteSheetClip;
    std::shared_ptr<platform::DisplayObject> placeholder;
    std::string _currentLabel = IDLE_LABEL;
};

} // namespace app
