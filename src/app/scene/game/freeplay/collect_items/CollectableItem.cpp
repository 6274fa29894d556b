/*
 * Moves one creature through a round: it wanders, may be dragged or thrown, flies into the jar,
 * shrinks away and later pops out to a payoff place. A drop on the jar and a flick towards it both
 * end in dockToBucket, whose two tweens lead to onDockComplete and the itemCollected signal.
 * prepareEjection must then run before animatePayoff, which ends with payoffComplete. The flags
 * _docking, _isInBucket and _out record the stage and block pick-up until reset returns the
 * creature to its starting pose.
 */
#include "app/scene/game/freeplay/collect_items/CollectableItem.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsRound.h"
#include "app/scene/game/freeplay/collect_items/CollectableItemDropTarget.h"
#include "app/scene/game/freeplay/collect_items/CollisionZone.h"
#include "app/scene/game/freeplay/collect_items/FlickGestureComponent.h"
#include "app/scene/game/freeplay/collect_items/WanderComponent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

#include <cmath>

namespace app {

namespace {
constexpr const char* IDLE = "idle";
constexpr const char* DRAG = "drag";
} // namespace

// Bases are initialised before members, so the base gets its copy of clip_ before the member moves
// from it.
CollectableItem::CollectableItem(std::shared_ptr<SpriteSheetClip> clip_, std::shared_ptr<CollectableItemDropTarget> jar,
                                 std::shared_ptr<platform::DisplayObject> placeholder_,
                                 std::shared_ptr<platform::Sprite> zone, platform::Signal<>* dockSignal)
    : RectConstrainedDraggable(clip_), spriteSheetClip(std::move(clip_)), defaultBucket(std::move(jar)),
      placeholder(std::move(placeholder_)), wanderZone(std::move(zone)), dockToBucketAnimStart(dockSignal)
{
}

CollectableItem::~CollectableItem() = default;

void CollectableItem::init()
{
    RectConstrainedDraggable::init();
    // The placeholder only marks the starting pose: its position and the matrix's a and d, which
    // are the x and y scales when it is not rotated, are kept for reset, and then it leaves the
    // stage.
    if (placeholder) {
        _home = {placeholder->x(), placeholder->y()};
        const auto m = placeholder->transform();
        scaleXVal = m.a;
        scaleYVal = m.d;
        if (auto* parent = placeholder->parent())
            parent->removeChild(*placeholder);
        placeholder.reset();
    }
    setX(_home.x);
    setY(_home.y);
    setScaleX(scaleXVal);
    setScaleY(scaleYVal);
    // sharedAs needs a creature already owned by a shared_ptr, so these parts are made here and
    // not in the constructor.
    auto self = sharedAs<CollectableItem>();
    _wander = std::make_shared<WanderComponent>(self, wanderZone);
    _flick = std::make_shared<FlickGestureComponent>(self, FLICK_DISTANCE);
    _flick->swipeSignal.add(this, &CollectableItem::onFlick);
}

void CollectableItem::playIdle()
{
    if (spriteSheetClip)
        spriteSheetClip->gotoAndPlay(IDLE, true, true);
}

void CollectableItem::killTweens()
{
    _move.kill();
    _shrink.kill();
    platform::Tweener::killTweensOf(this);
}

void CollectableItem::reset()
{
    // Tweens stop first, or one still running would overwrite the position and scale restored
    // below.
    killTweens();
    _docking = false;
    _isInBucket = false;
    _out = false;
    setDragging(false);
    setX(_home.x);
    setY(_home.y);
    setScaleX(scaleXVal);
    setScaleY(scaleYVal);
    if (spriteSheetClip)
        spriteSheetClip->setVisible(true);
    playIdle();
    // The jar is freed only if this creature is its occupant, so resetting one creature does not
    // release another's hold.
    if (auto jar = itemTarget.lock(); jar && jar->occupant().get() == this)
        jar->setOccupant(nullptr);
    if (auto target = dragDropTarget.lock(); target && target->occupant().get() == this)
        target->setOccupant(nullptr);
    dragDropTarget.reset();
    itemTarget.reset();
    if (_wander) {
        _wander->activate();
        _wander->changeDir();
    }
    detectCollisions = true;
}

void CollectableItem::update()
{
    // Set as soon as the flight to the jar starts, so from then until animatePayoff the tweens
    // alone move the creature and it does not wander.
    if (_isInBucket)
        return;
    if (spriteSheetClip)
        spriteSheetClip->update();
    if (!isDragging()) {
        if (_wander)
            _wander->step();
    } else if (_flick) {
        _flick->updateDrag();
    }
}

void CollectableItem::enable()
{
    RectConstrainedDraggable::enable();
}

void CollectableItem::disable()
{
    RectConstrainedDraggable::disable();
}

bool CollectableItem::canPickUp() const
{
    // _docking covers the flight, _isInBucket the flight and the stay in the jar, and _out the
    // time from popping out to the next reset.
    return isEnabled() && !_docking && !_isInBucket && !_out;
}

void CollectableItem::onPickUp()
{
    RectConstrainedDraggable::onPickUp();
    if (_wander)
        _wander->deactivate();
    if (spriteSheetClip)
        spriteSheetClip->gotoAndStop(DRAG);
    detectCollisions = false;
    // A plain tap must not read as a throw: the samples start where the creature is.
    if (_flick)
        _flick->resetSamples();
}

void CollectableItem::onDrop()
{
    // Wandering and collisions come back before the base announces the drop. A flick recognised
    // then calls dockToBucket, which turns both off again; in the opposite order they would be
    // switched on during the flight.
    if (_wander) {
        _wander->activate();
        _wander->changeDir();
    }
    detectCollisions = true;
    playIdle();
    // Not counted as dragged any more, and the drop is announced: the flick test answers it.
    RectConstrainedDraggable::onDrop();
}

void CollectableItem::onDropOver(const std::shared_ptr<hive::DropTarget>& target)
{
    // Remembered so that reset can free it. The flight itself aims at defaultBucket.
    itemTarget = std::dynamic_pointer_cast<CollectableItemDropTarget>(target);
    setDragging(false);
    if (_wander)
        _wander->deactivate();
    disable();
    dockToBucket();
}

void CollectableItem::onConstraintDrop()
{
    playIdle();
    RectConstrainedDraggable::onConstraintDrop();
}

void CollectableItem::onFlick(double fx, double fy)
{
    if (_docking || _isInBucket || !defaultBucket)
        return;
    // From (100, 100) with the jar at (300, 100), a flick of (5, 9) docks, as its part towards the
    // jar is 5; a flick of (-1, 9) does not.
    if (!CollectItemsRound::flickDocks({fx, fy}, {x(), y()}, defaultBucket->tweenPosition()))
        return;
    itemTarget = defaultBucket;
    dockToBucket();
}

void CollectableItem::dockToBucket()
{
    if (_docking || _isInBucket)
        return;
    // Set before the signal goes out, so a listener that leads back here is stopped by the test
    // above.
    _docking = true;
    auto keep = sharedAs<CollectableItem>();
    if (dockToBucketAnimStart)
        dockToBucketAnimStart->dispatch();
    const platform::Point target = defaultBucket ? defaultBucket->tweenPosition() : platform::Point{x(), y()};
    std::weak_ptr<CollectableItem> weak = keep;
    platform::TweenVars move;
    move.to = {{"x", target.x}, {"y", target.y}};
    move.ease = platform::Easing::elasticOut;
    // The creature shrinks only after reaching the jar. Both callbacks hold it weakly, so a tween
    // does not keep a discarded creature alive through them.
    move.onComplete = [weak] {
        auto self = weak.lock();
        if (!self)
            return;
        platform::TweenVars shrink;
        shrink.to = {{"scaleX", 0.0}, {"scaleY", 0.0}};
        shrink.ease = platform::Easing::quadOut;
        shrink.onComplete = [weak] {
            if (auto s = weak.lock())
                s->onDockComplete();
        };
        self->_shrink = platform::Tweener::to(self, SHRINK_SECONDS, std::move(shrink));
    };
    // Must come before the new tween is made, as it would kill that one too.
    killTweens();
    _move = platform::Tweener::to(keep, DOCK_SECONDS, std::move(move));
    // Kept for prepareEjection, which starts the pop-out from this same point.
    _dropPoint = target;
    if (spriteSheetClip)
        spriteSheetClip->gotoAndStop(DRAG);
    disable();
    if (_wander)
        _wander->deactivate();
    detectCollisions = false;
    _isInBucket = true;
}

void CollectableItem::onDockComplete()
{
    _docking = false;
    if (spriteSheetClip)
        spriteSheetClip->setVisible(false);
    // Held through the dispatch in case a listener releases the creature. The state is already
    // final by then, so listeners see it docked and hidden.
    auto keep = sharedAs<CollectableItem>();
    itemCollected.dispatch();
}

void CollectableItem::prepareEjection(double px, double py, unsigned)
{
    _payoffPlace = {px, py};
    // The last child is drawn on top, so the creature popping out covers the others.
    if (auto* parent = this->parent())
        parent->setChildIndex(*this, parent->numChildren() - 1);
    killTweens();
    setX(_dropPoint.x);
    setY(_dropPoint.y);
    // The shrink left the scale at 0. The clip stays hidden until animatePayoff shows it.
    setScaleX(1);
    setScaleY(1);
    playIdle();
}

void CollectableItem::animatePayoff()
{
    killTweens();
    if (spriteSheetClip)
        spriteSheetClip->setVisible(true);
    _isInBucket = false;
    _out = true;
    playIdle();
    std::weak_ptr<CollectableItem> weak = sharedAs<CollectableItem>();
    platform::TweenVars vars;
    vars.to = {{"x", _payoffPlace.x}, {"y", _payoffPlace.y}};
    vars.ease = platform::Easing::quadOut;
    vars.onComplete = [weak] {
        if (auto self = weak.lock())
            self->payoffComplete.dispatch();
    };
    _move = platform::Tweener::to(sharedAs<CollectableItem>(), PAYOFF_SECONDS, std::move(vars));
}

const Circle& CollectableItem::getCollisionCircle()
{
    _circle.x = x();
    _circle.y = y();
    // The absolute value keeps the radius positive for a flipped creature. A clip 200 high at
    // scale -0.5 counts as 100 high and gets a radius of 37.5.
    const double h = spriteSheetClip ? spriteSheetClip->height() * std::abs(scaleY()) : 0;
    _circle.setRadius(h * 0.75 / 2);
    return _circle;
}

void CollectableItem::didCollide(ICollidable& other)
{
    // Touching a zone leaves the wandering direction alone; other collisions turn the creature
    // round.
    if (dynamic_cast<CollisionZone*>(&other) || !_wander)
        return;
    _wander->invertDir();
    _wander->changeDir();
}

void CollectableItem::collisionMoveBy(double dx, double dy)
{
    setX(x() + dx);
    setY(y() + dy);
}

void CollectableItem::destroy()
{
    killTweens();
    if (_flick) {
        _flick->destroy();
        _flick.reset();
    }
    if (_wander) {
        _wander->destroy();
        _wander.reset();
    }
    if (spriteSheetClip) {
        spriteSheetClip->destroy();
    }
    itemCollected.removeAll();
    payoffComplete.removeAll();
    defaultBucket.reset();
    wanderZone.reset();
    // A plain pointer to a signal the creature does not own, cleared so that dockToBucket skips it
    // from now on.
    dockToBucketAnimStart = nullptr;
    RectConstrainedDraggable::destroy();
    // Released last, since the base class was built on the same clip and is still being destroyed
    // just above.
    spriteSheetClip.reset();
}

} // namespace app
