#pragma once

#include "app/scene/game/freeplay/collect_items/ICollidable.h"
#include "hive/dragdrop/DropTarget.h"
#include "platform/geom/Point.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace platform {
class MovieClip;
}

namespace app {

// The jar: the drop target of the drag, a static collision circle (from its child "collisionArea",
// which it takes out) and the point docking creatures fly to. Its over state swells the clip a little;
// the jar itself never moves or scales, so its circle and that point stay put.
class CollectableItemDropTarget : public hive::DropTarget, public ICircleCollidable {
public:
    static constexpr const char* COLLISION_AREA = "collisionArea";
    static constexpr double OVER_SCALE = 1.1;
    static constexpr double OVER_SECONDS = 1.1;
    static constexpr double OUT_SECONDS = 1.0;

    // Throws naming the child when the clip has no "collisionArea".
    explicit CollectableItemDropTarget(const std::shared_ptr<platform::DisplayObject>& skin);

    // Acts only on a change of state.
    void setOverState(bool on) override;
    void destroy() override;

    const Circle& getCollisionCircle() override { return _collisionCircle; }
    void didCollide(ICollidable&) override {}
    bool canCollide() const override { return true; }
    double mass() const override { return 0; }
    bool isStatic() const override { return true; }
    void collisionMoveBy(double, double) override {}
    const platform::Point& tweenPosition() const { return _tweenPosition; }

private:
    Circle _collisionCircle;
    platform::Point _tweenPosition;
    platform::TweenHandle _swell;
};

} // namespace app
