/*
 * Plays one round of collecting creatures into a jar. build() turns the clip's named children into
 * creatures, zones and a jar, and registers them with the drag and collision managers; update()
 * then moves everything once per call. Each collected creature goes through onItemCollected(), and
 * the last one starts a delayed onRoundEnd(), which lays out the payoff and hands the
 * completeSignal listeners a callback. The creatures are then popped out in index order through
 * ejectObject(), and calling that callback fires levelComplete.
 */
#include "app/scene/game/freeplay/collect_items/CollectItemsGameLevel.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/model/Config.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsAssetFactory.h"
#include "app/scene/game/freeplay/collect_items/CollectableItem.h"
#include "app/scene/game/freeplay/collect_items/CollectableItemDropTarget.h"
#include "app/scene/game/freeplay/collect_items/CollisionManager.h"
#include "app/scene/game/freeplay/collect_items/CollisionZone.h"
#include "app/scene/game/freeplay/collect_items/HubControls.h"
#include "app/scene/game/freeplay/collect_items/IncorrectItem.h"
#include "app/scene/game/freeplay/collect_items/RectConstraintDragDropManager.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/events/Event.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"
#include "utils/RuntimeValues.h"

#include <cmath>
#include <stdexcept>

namespace app {

namespace {

bool hasText(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

struct Placeholder {
    std::string kind;
    unsigned index;
};

// "<anything>_<Kind>_<k>".
Placeholder parsePlaceholder(const std::string& name)
{
    // For "correct_item_Penguin_3" the last underscore is at 20 and the one before it at 12, so
    // the kind is the 7 characters from 13, "Penguin", and the index is 3. With no earlier
    // underscore, as in "Penguin_3", the kind starts at 0.
    const auto last = name.rfind('_');
    // An underscore at position 0 is refused too: there would be no kind before it, and last - 1
    // below would wrap around.
    if (last == std::string::npos || last == 0)
        throw std::runtime_error("Collect-items placeholder \"" + name + "\" names no kind and index");
    const auto before = name.rfind('_', last - 1);
    const std::string kind = name.substr(before == std::string::npos ? 0 : before + 1,
                                         last - (before == std::string::npos ? 0 : before + 1));
    const unsigned index = utils::RuntimeValues::parseUnsigned(name.substr(last + 1));
    // Checked here so that a misspelt kind fails with the placeholder's name instead of reaching
    // the level as a null clip.
    if (!CollectItemsAssetFactory::hasType(kind))
        throw std::runtime_error("Collect-items placeholder \"" + name + "\" names the unknown kind \"" + kind + "\"");
    return {kind, index};
}

std::shared_ptr<platform::DisplayObject> levelPart(platform::MovieClip& clip, const char* name)
{
    auto child = clip.getChildByName(name);
    if (!child)
        throw std::runtime_error("Collect-items level clip \"" + clip.name() + "\" has no child \"" + name + "\"");
    return child;
}

} // namespace

CollectItemsGameLevel::CollectItemsGameLevel(std::shared_ptr<platform::MovieClip> skin,
                                             std::shared_ptr<MovieClipCounter> counter, unsigned numberToCollect,
                                             std::shared_ptr<CorrectPlacementSignal> correct,
                                             std::shared_ptr<CompleteSignal> complete, std::shared_ptr<Config> config_)
    : _skin(std::move(skin)), itemCounter(std::move(counter)), correctPlacementSignal(std::move(correct)),
      completeSignal(std::move(complete)), config(std::move(config_)), round(numberToCollect)
{
}

CollectItemsGameLevel::~CollectItemsGameLevel() = default;

std::shared_ptr<CollectItemsGameLevel>
CollectItemsGameLevel::create(std::shared_ptr<platform::MovieClip> skin, std::shared_ptr<MovieClipCounter> itemCounter,
                              unsigned numberToCollect, std::shared_ptr<CorrectPlacementSignal> correctPlacementSignal,
                              std::shared_ptr<CompleteSignal> completeSignal, std::shared_ptr<Config> config)
{
    auto level = std::make_shared<CollectItemsGameLevel>(std::move(skin), std::move(itemCounter), numberToCollect,
                                                         std::move(correctPlacementSignal), std::move(completeSignal),
                                                         std::move(config));
    if (level->_skin)
        level->addChild(level->_skin);
    // Building waits for the stage because the drag surface and the flattened art both depend on
    // it.
    level->addEventListener(platform::Event::ADDED_TO_STAGE, level.get(), &CollectItemsGameLevel::onAddedToStage);
    return level;
}

void CollectItemsGameLevel::onAddedToStage(platform::Event&)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &CollectItemsGameLevel::onAddedToStage);
    build();
}

void CollectItemsGameLevel::build()
{
    if (_built || !_skin)
        return;
    // Set before the work starts, so nothing that happens during the build can begin a second one.
    // The listener is dropped as well, for the case where build() was called directly.
    _built = true;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &CollectItemsGameLevel::onAddedToStage);
    auto& clip = *_skin;
    const unsigned n = round.numberToCollect();

    // Everything the clip must hold is checked before anything is made.
    auto dragRectSkin = levelPart(clip, "constrainDragRectSkin");
    wanderZone = std::dynamic_pointer_cast<platform::Sprite>(levelPart(clip, "wanderZone"));
    if (!wanderZone)
        throw std::runtime_error("Collect-items level clip \"" + clip.name() + "\": \"wanderZone\" is not a sprite");
    auto container = levelPart(clip, "container");
    auto payoffRect = levelPart(clip, "payoff_rectangle");

    std::shared_ptr<platform::DisplayObject> surface;
    if (auto* s = this->stage())
        surface = s->sharedDisplay();
    _dragDropManager = hive::DragDropManager::create<RectConstraintDragDropManager>(surface);
    // Measured in the clip's own coordinates, and before the marker is removed below, while it
    // still has its place in the clip.
    _constrainDragRect = dragRectSkin->getBounds(clip);
    _dragDropManager->setDragConstraintRect(_constrainDragRect);
    clip.removeChild(*dragRectSkin);

    // Hidden but left in the clip: the creatures are given it, and flattenArt() uses its depth to
    // tell the still art from the rest.
    wanderZone->setVisible(false);
    _collisionManager = std::make_shared<CollisionManager>();

    _jar = hive::DropTarget::create<CollectableItemDropTarget>(container);
    addChild(_jar);
    _dragDropManager->registerObject(_jar);
    // The collision manager receives plain pointers, here and for the zones and creatures.
    // Whatever is registered must therefore outlive its use there, which is why destroy() takes
    // the manager down first.
    _collisionManager->registerCollidable(_jar.get());

    // From the topmost placeholder down: that order gives the payoff places and the count-out.
    const auto children = clip.children();
    // children is a copy of the list, so removing placeholders from the clip inside the loop does
    // not disturb the iteration.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        const std::string& name = child->name();
        if (hasText(name, "correct_item")) {
            const auto p = parsePlaceholder(name);
            // The round decides from the placeholder's index and the number to collect whether a
            // creature takes part. A placeholder it turns down is removed, so it does not stay
            // behind as a still picture.
            if (CollectItemsRound::keepsCorrect(p.index, n))
                addCollectable(child, p.kind);
            else
                clip.removeChild(*child);
        } else if (hasText(name, "wrong_item")) {
            const auto p = parsePlaceholder(name);
            if (CollectItemsRound::keepsWrong(p.index, n))
                addIncorrect(child, p.kind);
            else
                clip.removeChild(*child);
        } else if (hasText(name, "collision_area")) {
            auto zone = std::make_shared<CollisionZone>(child);
            _collisionZones.push_back(zone);
            _collisionManager->registerCollidable(zone.get());
        }
    }
    // Known only after the loop, once the kept creatures have been counted.
    round.setCreatureCount(static_cast<unsigned>(_collectableItems.size()));

    // Added after the jar and the creatures, so it lies above them in the level's display list.
    addChild(_dragDropManager);
    _payoffAnimationBounds = payoffRect->getBounds(clip);
    flattenArt();
    reset();
    enable();
}

// The still art under the level's parts (everything below "wanderZone") is drawn once into one
// bitmap at the screen's resolution, over the part of it the screen shows: each frame then copies
// pixels where creatures moved instead of filling the gradients and paths again.
void CollectItemsGameLevel::flattenArt()
{
    auto& clip = *_skin;
    auto* stage = this->stage();
    // The zone must be a direct child of the clip, because its index marks where the art ends.
    // Whenever one of the checks here fails, the art simply stays as separate pieces.
    if (!stage || !wanderZone || wanderZone->parent() != &clip)
        return;
    const int below = clip.getChildIndex(*wanderZone);
    // Copied out because each piece is removed from the clip once it has been drawn.
    std::vector<std::shared_ptr<platform::DisplayObject>> art(clip.children().begin(),
                                                              clip.children().begin() + below);
    if (art.empty())
        return;
    const platform::Point origin = clip.localToGlobal({0, 0});
    // Stage pixels per clip unit. If the clip's origin lands at x 100 and its point (1, 0) at 102,
    // the scale is 2. Writing the test as !(scale > 0) turns away zero, negative and NaN alike.
    const double scale = clip.localToGlobal({1, 0}).x - origin.x;
    if (!(scale > 0))
        return;
    platform::Rectangle bounds;
    for (const auto& piece : art)
        bounds = bounds.united(piece->getBounds(clip));
    // The stage's corners in clip units cut the art down to what can be seen. With a stage 1024
    // wide, scale 2 and the origin at 100, the visible part runs from -50 to 462, which is 512
    // units.
    const platform::Point topLeft = clip.globalToLocal({0, 0});
    const platform::Point bottomRight = clip.globalToLocal(
        {static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())});
    bounds = bounds.intersection({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    if (bounds.isEmpty())
        return;
    // Rounded up so that a partly covered last pixel is kept: 100.3 units at scale 2 need 200.6
    // pixels and get 201.
    const int w = static_cast<int>(std::ceil(bounds.width * scale));
    const int h = static_cast<int>(std::ceil(bounds.height * scale));
    auto data = platform::BitmapData::create(w, h, true, 0x00000000);
    // Moves the left and top edges of the bounds to pixel 0 and enlarges to stage pixels. With
    // bounds.x at -50 and scale 2, clip x 0 lands on pixel 100. Each piece's own transform is
    // applied before this one.
    const auto place = platform::Matrix(scale, 0, 0, scale, -bounds.x * scale, -bounds.y * scale);
    for (const auto& piece : art) {
        data->draw(*piece, piece->transform().then(place), nullptr, nullptr, true, platform::StageQuality::High);
        clip.removeChild(*piece);
    }
    auto picture = std::make_shared<platform::Bitmap>(data, platform::PixelSnapping::Always, false);
    picture->setX(bounds.x);
    picture->setY(bounds.y);
    // Undoes the enlargement, so 1024 pixels at scale 2 again cover 512 clip units.
    picture->setScaleX(1 / scale);
    picture->setScaleY(1 / scale);
    // Index 0 puts the picture at the bottom, where the pieces it replaces were, under the wander
    // zone and the parts above it.
    clip.addChildAt(picture, 0);
}

void CollectItemsGameLevel::addCollectable(const std::shared_ptr<platform::DisplayObject>& placeholder,
                                           const std::string& kind)
{
    // The item is given the address of this level's own dock signal, so destroy() has to finish
    // with the items while the level still exists.
    auto item = hive::Draggable::create<CollectableItem>(CollectItemsAssetFactory::getSpriteSheetClip(kind), _jar,
                                                         placeholder, wanderZone, &dockToBucketAnimStart);
    item->itemCollected.add(this, &CollectItemsGameLevel::onItemCollected);
    dockToBucketAnimStart.add(this, &CollectItemsGameLevel::onDockStart);
    addChild(item);
    // The position in this list is the creature's index from here on: onRoundEnd() gives it its
    // payoff place by that index and ejectObject() pops it out by it.
    _collectableItems.push_back(item);
    _dragDropManager->registerObject(item);
    _collisionManager->registerCollidable(item.get());
}

void CollectItemsGameLevel::addIncorrect(const std::shared_ptr<platform::DisplayObject>& placeholder,
                                         const std::string& kind)
{
    auto item = IncorrectItem::create(CollectItemsAssetFactory::getSpriteSheetClip(kind), placeholder, wanderZone);
    addChild(item);
    _incorrectItems.push_back(item);
    // Registered for collisions but not with the drag manager, and no collected signal is
    // connected, so a wrong creature does not count towards the round.
    _collisionManager->registerCollidable(item.get());
}

void CollectItemsGameLevel::reset()
{
    for (const auto& item : _collectableItems)
        item->reset();
    for (const auto& item : _incorrectItems)
        item->reset();
    // A round end still waiting from the previous round is let go along with the round's counts.
    _roundEnd = {};
    round.reset();
    if (itemCounter)
        itemCounter->reset();
}

void CollectItemsGameLevel::update()
{
    if (!_isEnabled || !_built)
        return;
    for (const auto& item : _collectableItems)
        item->update();
    for (const auto& item : _incorrectItems)
        item->update();
    // Runs after the creatures have moved, so collisions are worked out on the positions of this
    // update and not the last one.
    if (_collisionManager)
        _collisionManager->update();
}

void CollectItemsGameLevel::enable()
{
    if (_isEnabled)
        return;
    _isEnabled = true;
    if (_dragDropManager)
        _dragDropManager->enable();
    for (const auto& item : _collectableItems)
        item->enable();
    for (const auto& item : _incorrectItems)
        item->enable();
}

void CollectItemsGameLevel::disable()
{
    if (!_isEnabled)
        return;
    _isEnabled = false;
    if (_dragDropManager)
        _dragDropManager->disable();
    for (const auto& item : _collectableItems)
        item->disable();
    for (const auto& item : _incorrectItems)
        item->disable();
}

bool CollectItemsGameLevel::isDragging() const
{
    for (const auto& item : _collectableItems)
        if (item->isDragging())
            return true;
    return false;
}

void CollectItemsGameLevel::onDockStart()
{
    // The round says whether this dock calls for switching the drop-down button off.
    // onItemCollected() switches it on again.
    if (round.dockingStarted())
        HubControls::setDropDownButtonEnabled(config.get(), false);
}

void CollectItemsGameLevel::onItemCollected()
{
    HubControls::setDropDownButtonEnabled(config.get(), true);
    const auto collected = round.collected();
    if (itemCounter)
        itemCounter->increment();
    hive::SoundManager::playSoundOnChannel(BUCKET_SOUND, hive::SoundManager::CHANNEL_SFX);
    if (collected.allIn) {
        // The timer holds the level weakly, so a level released during the delay is not kept alive
        // by it and the late call does nothing.
        std::weak_ptr<CollectItemsGameLevel> weak = sharedAs<CollectItemsGameLevel>();
        _roundEnd = platform::callAfter(ROUND_END_DELAY_MS, [weak] {
            if (auto self = weak.lock())
                self->onRoundEnd();
        });
    }
    // Sent after the timer has been set, so a listener reacting to the last creature already finds
    // roundEndPending() true. The callback slot is left empty here.
    if (correctPlacementSignal)
        correctPlacementSignal->dispatch(static_cast<int>(collected.count), nullptr);
}

void CollectItemsGameLevel::onRoundEnd()
{
    _roundEnd = {};
    for (const auto& item : _incorrectItems)
        item->hide();
    // The payoff grid is laid out for the number collected, while the loop goes over every
    // creature in the list.
    const unsigned n = round.collectedCount();
    for (unsigned i = 0; i < _collectableItems.size(); ++i) {
        const auto place = CollectItemsRound::payoffPlace(i, n, _payoffAnimationBounds);
        _collectableItems[i]->prepareEjection(place.x, place.y, i);
    }
    std::weak_ptr<CollectItemsGameLevel> weak = sharedAs<CollectItemsGameLevel>();
    // Keeps the level alive while the listeners run, since one of them may drop the last outside
    // reference. The callback itself gets only the weak one, because a listener may hold on to it
    // for longer.
    auto keep = sharedAs<CollectItemsGameLevel>();
    if (completeSignal)
        completeSignal->dispatch([weak] {
            if (auto self = weak.lock())
                self->onComplete();
        });
}

void CollectItemsGameLevel::ejectObject(unsigned index)
{
    // Ejections must come in order. With payoffCount() at 2 only index 2 goes through, while a
    // repeated 1 or an early 3 is ignored.
    if (index != round.payoffCount())
        return;
    const auto next = round.nextEjection();
    if (!next)
        return;
    if (itemCounter) {
        // The counter still shows the creatures collected during play, so the first ejection
        // clears it and the count-out starts again from one.
        if (next->first)
            itemCounter->reset();
        itemCounter->increment();
    }
    _collectableItems[next->index]->animatePayoff();
}

void CollectItemsGameLevel::onComplete()
{
    // A levelComplete listener may release the level, so a reference is held until the dispatch
    // has returned.
    auto keep = sharedAs<CollectItemsGameLevel>();
    levelComplete.dispatch();
}

void CollectItemsGameLevel::destroy()
{
    _roundEnd = {};
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &CollectItemsGameLevel::onAddedToStage);
    // Goes before the zones, creatures and jar, because it was given plain pointers to them.
    if (_collisionManager) {
        _collisionManager->destroy();
        _collisionManager.reset();
    }
    for (const auto& zone : _collisionZones)
        zone->destroy();
    _collisionZones.clear();
    for (const auto& item : _collectableItems) {
        // Disconnected before the item is destroyed, so its teardown cannot reach
        // onItemCollected() on a level that is being taken apart.
        item->itemCollected.remove(this, &CollectItemsGameLevel::onItemCollected);
        item->destroy();
    }
    _collectableItems.clear();
    for (const auto& item : _incorrectItems)
        item->destroy();
    _incorrectItems.clear();
    if (_jar) {
        _jar->destroy();
        _jar.reset();
    }
    if (_dragDropManager) {
        _dragDropManager->destroy();
        if (_dragDropManager->parent())
            _dragDropManager->parent()->removeChild(*_dragDropManager);
        _dragDropManager.reset();
    }
    levelComplete.removeAll();
    dockToBucketAnimStart.removeAll();
    // Removed only while it is still this level's child, as the skin may have been moved to
    // another parent by then.
    if (_skin && _skin->parent() == this)
        removeChild(*_skin);
    _skin.reset();
    wanderZone.reset();
    // The counter, the signals and the configuration were handed in from outside, so the level
    // only lets go of its references and does not destroy them.
    itemCounter.reset();
    correctPlacementSignal.reset();
    completeSignal.reset();
    config.reset();
}

} // namespace app
