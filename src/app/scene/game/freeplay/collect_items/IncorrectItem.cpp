/*
 * Runs a wandering creature that reacts to a press but cannot be picked up. create() builds it and
 * init() places it, starts its wandering and listens for presses; from then on update() advances
 * the clip and the wandering once per call. Whether it is shown is not stored separately but read
 * from the clip's visibility, which update() and onPress() both check. The collision methods stay
 * active regardless, so a hidden creature can still be pushed.
 */
#include "app/scene/game/freeplay/collect_items/IncorrectItem.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/freeplay/collect_items/CollisionZone.h"
#include "app/scene/game/freeplay/collect_items/WanderComponent.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"

#include <cmath>

namespace app {

namespace {
constexpr const char* IDLE = "idle";
constexpr const char* INCORRECT = "incorrect";
} // namespace

IncorrectItem::IncorrectItem(std::shared_ptr<SpriteSheetClip> clip, std::shared_ptr<platform::DisplayObject> holder,
                             std::shared_ptr<platform::Sprite> zone)
    : spriteSheetClip(std::move(clip)), placeholder(std::move(holder)), wanderZone(std::move(zone))
{
}

IncorrectItem::~IncorrectItem() = default;

std::shared_ptr<IncorrectItem> IncorrectItem::create(std::shared_ptr<SpriteSheetClip> clip,
                                                     std::shared_ptr<platform::DisplayObject> holder,
                                                     std::shared_ptr<platform::Sprite> zone)
{
    auto item = std::make_shared<IncorrectItem>(std::move(clip), std::move(holder), std::move(zone));
    // init() hands out shared pointers to the item, so it has to run after make_shared has
    // finished and not in the constructor.
    item->init();
    return item;
}

void IncorrectItem::init()
{
    if (spriteSheetClip)
        addChild(spriteSheetClip);
    setMouseChildren(false);
    if (placeholder) {
        // The item takes its place before the wander component is made, so that component is given
        // an item already in position.
        setTransform(placeholder->transform());
        if (auto* parent = placeholder->parent())
            parent->removeChild(*placeholder);
        placeholder.reset();
    }
    _wander = std::make_shared<WanderComponent>(sharedAs<IncorrectItem>(), wanderZone);
    _wander->activate();
    reset();
    enable();
    addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &IncorrectItem::onPress);
}

void IncorrectItem::reset()
{
    show();
    if (spriteSheetClip)
        spriteSheetClip->gotoAndPlay(IDLE, true, true);
}

void IncorrectItem::show()
{
    if (spriteSheetClip)
        spriteSheetClip->setVisible(true);
    // This also runs while wandering is already active: init() activates it and then comes here
    // again through reset().
    if (_wander)
        _wander->activate();
}

// Hides the clip and not the item itself, whose position and collision circle stay in use.
void IncorrectItem::hide()
{
    if (spriteSheetClip)
        spriteSheetClip->setVisible(false);
    if (_wander)
        _wander->deactivate();
}

bool IncorrectItem::isShown() const
{
    // Without a clip the item counts as hidden, so code past this check can use the clip without
    // testing it again.
    return spriteSheetClip && spriteSheetClip->visible();
}

void IncorrectItem::update()
{
    if (!isShown())
        return;
    spriteSheetClip->update();
    if (_wander)
        _wander->step();
}

void IncorrectItem::enable()
{
    _isEnabled = true;
    setMouseEnabled(true);
}

void IncorrectItem::disable()
{
    _isEnabled = false;
    setMouseEnabled(false);
}

void IncorrectItem::onPress(platform::MouseEvent&)
{
    if (!_isEnabled || !isShown())
        return;
    hive::SoundManager::playSoundOnChannel(WRONG_SOUND, hive::SoundManager::CHANNEL_SFX);
    // The clip belongs to the item and may hold this callback, so a strong pointer in it could
    // keep the item alive through its own clip. If the item is gone by the end of the animation,
    // nothing happens.
    std::weak_ptr<IncorrectItem> weak = sharedAs<IncorrectItem>();
    spriteSheetClip->gotoAndPlay(INCORRECT, false, false, [weak] {
        if (auto self = weak.lock(); self && self->spriteSheetClip)
            self->spriteSheetClip->gotoAndPlay(IDLE, true, true);
    });
}

const Circle& IncorrectItem::getCollisionCircle()
{
    _circle.x = x();
    _circle.y = y();
    // The absolute value keeps the radius positive for an item flipped vertically. A clip 200 high
    // at scaleY -0.5 gives h = 100 and a radius of 37.5; the width plays no part, and without a
    // clip the radius is 0.
    const double h = spriteSheetClip ? spriteSheetClip->height() * std::abs(scaleY()) : 0;
    _circle.setRadius(h * 0.75 / 2);
    return _circle;
}

void IncorrectItem::didCollide(ICollidable& other)
{
    // A zone already moves the item through collisionMoveBy(), so its contact leaves the wander
    // direction alone. The null check covers a contact after destroy().
    if (dynamic_cast<CollisionZone*>(&other) || !_wander)
        return;
    _wander->invertDir();
    _wander->changeDir();
}

void IncorrectItem::collisionMoveBy(double dx, double dy)
{
    setX(x() + dx);
    setY(y() + dy);
}

void IncorrectItem::destroy()
{
    removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &IncorrectItem::onPress);
    if (spriteSheetClip)
        spriteSheetClip->destroy();
    if (_wander) {
        // Dropping the component after destroying it is what makes the null checks in the other
        // methods skip wandering from here on.
        _wander->destroy();
        _wander.reset();
    }
    wanderZone.reset();
}

} // namespace app
