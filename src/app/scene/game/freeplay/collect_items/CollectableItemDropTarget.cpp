/*
 * Takes over the place of a jar clip from the level and turns it into a drop target with a fixed
 * collision circle. The constructor reads the clip's position and its child's size before it
 * changes either, so the order of its steps matters. Later only the clip inside is scaled, which
 * leaves the measured circle valid for the target's whole life.
 */
#include "app/scene/game/freeplay/collect_items/CollectableItemDropTarget.h"

#include "platform/display/DisplayObjectContainer.h"

#include <stdexcept>

namespace app {

CollectableItemDropTarget::CollectableItemDropTarget(const std::shared_ptr<platform::DisplayObject>& skin)
    : hive::DropTarget(skin)
{
    auto* container = skin ? skin->asContainer() : nullptr;
    auto area = container ? container->getChildByName(COLLISION_AREA) : nullptr;
    if (!area)
        throw std::runtime_error("The jar's clip has no child \"" + std::string(COLLISION_AREA) + "\"");
    setX(skin->x());
    setY(skin->y());
    // The child's origin serves as the centre, in the coordinates of the jar's parent. With the
    // jar at (400, 300) and a child at (10, -20) that is 120 wide, the circle is centred on (410,
    // 280) with radius 60.
    _collisionCircle = Circle(x() + area->x(), y() + area->y(), area->width() / 2);
    container->removeChild(*area);
    if (auto* parent = skin->parent())
        parent->removeChild(*skin);
    // The target itself now carries the position, so the clip goes to the origin; this must follow
    // the reads of its x and y above.
    skin->setX(0);
    skin->setY(0);
    _tweenPosition = {x(), y()};
}

void CollectableItemDropTarget::setOverState(bool on)
{
    if (on == isOverState())
        return;
    recordOverState(on);
    const auto& clip = skinClip();
    if (!clip)
        return;
    platform::TweenVars vars;
    const double scale = on ? OVER_SCALE : 1.0;
    vars.to = {{"scaleX", scale}, {"scaleY", scale}};
    vars.ease = platform::Easing::elasticOut;
    // A swell still running would fight the new one over the same scale, so it is stopped first.
    _swell.kill();
    _swell = platform::Tweener::to(clip, on ? OVER_SECONDS : OUT_SECONDS, std::move(vars));
}

void CollectableItemDropTarget::destroy()
{
    _swell.kill();
    if (const auto& clip = skinClip())
        platform::Tweener::killTweensOf(clip.get());
    hive::DropTarget::destroy();
}

} // namespace app
