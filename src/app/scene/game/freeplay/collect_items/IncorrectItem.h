#pragma once

#include "app/scene/game/freeplay/collect_items/ICollidable.h"
#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace platform {
class MouseEvent;
}

namespace app {

class SpriteSheetClip;
class WanderComponent;

// A creature of another kind: it wanders and collides (also while hidden) and answers a press with
// "sfx_collect_wrong_answer" and its "incorrect" animation once; it can never be collected.
// Made with create(): init() takes the placeholder's whole transform and starts it.
class IncorrectItem : public platform::Sprite, public hive::IEnablable, public ICircleCollidable {
public:
    static constexpr const char* WRONG_SOUND = "sfx_collect_wrong_answer";

    IncorrectItem(std::shared_ptr<SpriteSheetClip> spriteSheetClip, std::shared_ptr<platform::DisplayObject> placeholder,
                  std::shared_ptr<platform::Sprite> wanderZone);
    ~IncorrectItem() override;

    static std::shared_ptr<IncorrectItem> create(std::shared_ptr<SpriteSheetClip> spriteSheetClip,
                                                 std::shared_ptr<platform::DisplayObject> placeholder,
                                                 std::shared_ptr<platform::Sprite> wanderZone);

    void reset();
    void show();
    void hide();
    bool isShown() const;
    void update();
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    void destroy();

    const std::shared_ptr<SpriteSheetClip>& getClip() const { return spriteSheetClip; }
    const std::shared_ptr<WanderComponent>& wanderComponent() const { return _wander; }

    const Circle& getCollisionCircle() override;
    void didCollide(ICollidable& other) override;
    bool canCollide() const override { return true; }
    double mass() const override { return 1; }
    bool isStatic() const override { return false; }
    void collisionMoveBy(double dx, double dy) override;

private:
    void init();
    void onPress(platform::MouseEvent& e);

    std::shared_ptr<SpriteSheetClip> spriteSheetClip;
    std::shared_ptr<platform::DisplayObject> placeholder;
    std::shared_ptr<platform::Sprite> wanderZone;
    std::shared_ptr<WanderComponent> _wander;
    Circle _circle;
    bool _isEnabled = true;
};

} // namespace app
