#pragma once

#include "app/scene/game/freeplay/collect_items/ICollidable.h"
#include "app/scene/game/freeplay/collect_items/RectConstrainedDraggable.h"
#include "platform/geom/Point.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace platform {
class Sprite;
}

namespace app {

class CollectableItemDropTarget;
class FlickGestureComponent;
class SpriteSheetClip;
class WanderComponent;

// A creature to collect. Free, it wanders and collides; held, it follows the pointer (first frame of
// "drag") and its flick samples are taken; released over the jar, or flicked towards it, it docks:
// 0.2 s to the jar, 0.5 s shrinking, then hidden and counted. In the payoff it pops out of the jar to
// its grid place. A docked or disabled creature refuses pick-up, so a press on the jar never hands
// it out.
//
// Made with create(): the constructor stores, init() takes the placeholder's place and makes the
// behaviours.
class CollectableItem : public RectConstrainedDraggable, public ICircleCollidable {
public:
    static constexpr double FLICK_DISTANCE = 25;
    static constexpr double DOCK_SECONDS = 0.2;
    static constexpr double SHRINK_SECONDS = 0.5;
    static constexpr double PAYOFF_SECONDS = 1.0;

    CollectableItem(std::shared_ptr<SpriteSheetClip> spriteSheetClip, std::shared_ptr<CollectableItemDropTarget> jar,
                    std::shared_ptr<platform::DisplayObject> placeholder, std::shared_ptr<platform::Sprite> wanderZone,
                    platform::Signal<>* dockToBucketAnimStart);
    ~CollectableItem() override;

    void reset();
    // One frame: the clip, then wandering or the flick sample.
    void update();
    void enable() override;
    void disable() override;
    bool canPickUp() const override;
    void onPickUp() override;
    void onDrop() override;
    void onDropOver(const std::shared_ptr<hive::DropTarget>& target) override;
    void onConstraintDrop() override;
    void setOverState(bool) override {}
    void prepareEjection(double x, double y, unsigned index);
    void animatePayoff();
    void destroy() override;

    const std::shared_ptr<SpriteSheetClip>& getClip() const { return spriteSheetClip; }
    const std::shared_ptr<WanderComponent>& wanderComponent() const { return _wander; }
    const std::shared_ptr<FlickGestureComponent>& flickGestureComponent() const { return _flick; }

    const Circle& getCollisionCircle() override;
    void didCollide(ICollidable& other) override;
    bool canCollide() const override { return detectCollisions; }
    double mass() const override { return 1; }
    bool isStatic() const override { return false; }
    void collisionMoveBy(double dx, double dy) override;

    bool isInBucket() const { return _isInBucket; }
    bool isDocking() const { return _docking; }
    const platform::Point& dropPoint() const { return _dropPoint; }
    const platform::Point& homePosition() const { return _home; }
    const platform::Point& payoffPlace() const { return _payoffPlace; }

    platform::Signal<> itemCollected;
    platform::Signal<> payoffComplete;

protected:
    void init() override;

private:
    void dockToBucket();
    void onFlick(double x, double y);
    void onDockComplete();
    void killTweens();
    void playIdle();

    std::shared_ptr<SpriteSheetClip> spriteSheetClip;
    std::shared_ptr<CollectableItemDropTarget> defaultBucket;
    std::shared_ptr<platform::DisplayObject> placeholder;
    std::shared_ptr<platform::Sprite> wanderZone;
    platform::Signal<>* dockToBucketAnimStart;
    std::shared_ptr<WanderComponent> _wander;
    std::shared_ptr<FlickGestureComponent> _flick;
    platform::Point _home;
    double scaleXVal = 1;
    double scaleYVal = 1;
    platform::Point _dropPoint;
    platform::Point _payoffPlace;
    std::weak_ptr<CollectableItemDropTarget> itemTarget;
    Circle _circle;
    platform::TweenHandle _move;
    platform::TweenHandle _shrink;
    bool _isInBucket = false;
    bool _docking = false;
    // Popped out in the count-out: it stays in its place until the next reset, even if enabled.
    bool _out = false;
    bool detectCollisions = true;
};

} // namespace app
