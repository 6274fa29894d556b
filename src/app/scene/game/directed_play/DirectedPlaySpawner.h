#pragma once

#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "hive/dragdrop/DraggableObjectSpawner.h"

#include <memory>
#include <string>

namespace app {

class SpriteSheetClip;

// One slot of the conveyor: twelve slots SPAWNER_GAP apart that run left by SPEED a frame update and
// wrap round by NUM_SPAWNERS * SPAWNER_GAP. Its picture is its creature's or item's clip; a slot whose
// creature was taken stays empty until it next wraps.
class DirectedPlaySpawner : public hive::DraggableObjectSpawner {
public:
    static constexpr int NUM_SPAWNERS = 12;
    static constexpr int SPAWNER_GAP = 120;
    static constexpr int WRAP_DISTANCE = NUM_SPAWNERS * SPAWNER_GAP;
    // The x at or left of which a slot wraps.
    static constexpr int WRAP_X = -SPAWNER_GAP;
    // Units per frame update (the runtime's fixed 30 a second).
    static constexpr int SPEED = 3;

    // With a placeholder the slot takes its transform and the placeholder leaves its parent. The
    // factory makes the pictures of the creatures or items the slot hands out.
    DirectedPlaySpawner(std::shared_ptr<SpriteSheetClip> clip, std::string type,
                        std::shared_ptr<platform::DisplayObject> placeholder = nullptr,
                        DirectedPlayAssetFactory clips = DirectedPlayAssetFactory());

    virtual void update();
    void onSpawn() override {}
    // None here: each game's slot makes its own creature.
    std::shared_ptr<hive::Draggable> factoryDraggable() override { return nullptr; }
    void show();
    void hide();
    // Empty from now on: an item still flying home when a game is won does not refill it.
    void hideForGood();
    void reset() { show(); }
    bool isShowing() const;

    const std::string& type() const { return _type; }
    const std::shared_ptr<SpriteSheetClip>& spriteSheetClip() const { return _spriteSheetClip; }

protected:
    void init() override;

    std::shared_ptr<SpriteSheetClip> _spriteSheetClip;
    std::string _type;
    DirectedPlayAssetFactory _clips;
    std::shared_ptr<platform::DisplayObject> placeholder;
    bool _hiddenForGood = false;
};

} // namespace app
