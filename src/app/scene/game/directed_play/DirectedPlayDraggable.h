#pragma once

#include "hive/core/IUpdatable.h"
#include "hive/dragdrop/Draggable.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <optional>
#include <string>

namespace hive {
class DragDropManager;
}

namespace app {

class DirectedPlaySpawner;
class SpriteSheetClip;

// One creature (or item) of a directed-play game. It never glows under the pointer; released over
// nothing it flies home to its conveyor slot, which shows it again, and then leaves the game.
class DirectedPlayDraggable : public hive::Draggable, public hive::IUpdatable {
public:
    static constexpr const char* HIGHLIGHT_LABEL = "highlightIdleItem";
    static constexpr double FLY_HOME_SECONDS = 0.2;

    DirectedPlayDraggable(std::shared_ptr<SpriteSheetClip> clip, std::shared_ptr<DirectedPlaySpawner> spawner);

    bool canPickUp() const override { return _canPickUp; }
    void setCanPickUp(bool value) override { _canPickUp = value; }
    void onPickUp() override;
    void onDrop() override;
    void onDropOver(const std::shared_ptr<hive::DropTarget>& target) override;
    void setOverState(bool) override {}
    virtual void highlight(bool on);
    void disable() override;
    void update() override;
    bool updateEnabled() const override { return true; }
    void destroy() override;

    const std::shared_ptr<SpriteSheetClip>& spriteSheetClip() const { return _spriteSheetClip; }
    std::shared_ptr<DirectedPlaySpawner> spawner() const { return _spawner.lock(); }
    bool isFlyingHome() const { return flight.isActive(); }

    // The label of its resting animation; none in the base, set by the games' creatures.
    std::optional<std::string> currentLabel;

protected:
    void addEventListeners() override {}
    void removeEventListeners() override {}
    // At the end of the flight home: the slot shows its picture and the piece leaves the game.
    virtual void onFlyHomeComplete();

    std::shared_ptr<SpriteSheetClip> _spriteSheetClip;
    std::weak_ptr<DirectedPlaySpawner> _spawner;
    std::weak_ptr<hive::DragDropManager> dragDropManager;
    bool _canPickUp = true;
    platform::TweenHandle flight;
};

} // namespace app
