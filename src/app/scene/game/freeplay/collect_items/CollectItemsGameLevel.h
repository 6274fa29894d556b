#pragma once

#include "app/scene/game/freeplay/collect_items/CollectItemsRound.h"
#include "hive/core/IEnablable.h"
#include "platform/events/Connection.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Event;
class MovieClip;
} // namespace platform

namespace app {

class CollectableItem;
class CollectableItemDropTarget;
class CollisionManager;
class CollisionZone;
class Config;
class IncorrectItem;
class MovieClipCounter;
class RectConstraintDragDropManager;

// One collect-items level, built from a level clip the first time it is put on the stage: the jar,
// the creatures its number keeps (placeholders "..correct_item.._<Kind>_<k>" and
// "..wrong_item.._<Kind>_<k>"), the push zones ("..collision_area.."), the drag held inside
// "constrainDragRectSkin" and the payoff grid over "payoff_rectangle". The round's rules live in a
// CollectItemsRound; the level forwards the child's moves to it and plays what follows.
//
// A clip that lacks a child the level needs, or names a kind there is no art for, fails the build
// with an error naming it.
class CollectItemsGameLevel : public platform::Sprite, public hive::IEnablable {
public:
    using Callback = std::function<void()>;
    using CorrectPlacementSignal = platform::Signal<int, Callback>;
    using CompleteSignal = platform::Signal<Callback>;

    static constexpr unsigned MAX_ROW_ITEMS = CollectItemsRound::MAX_ROW_ITEMS;
    static constexpr double ROUND_END_DELAY_MS = 1000;
    static constexpr const char* BUCKET_SOUND = "sfx_collect_bucket";

    CollectItemsGameLevel(std::shared_ptr<platform::MovieClip> skin, std::shared_ptr<MovieClipCounter> itemCounter,
                          unsigned numberToCollect, std::shared_ptr<CorrectPlacementSignal> correctPlacementSignal,
                          std::shared_ptr<CompleteSignal> completeSignal, std::shared_ptr<Config> config);
    ~CollectItemsGameLevel() override;

    static std::shared_ptr<CollectItemsGameLevel> create(std::shared_ptr<platform::MovieClip> skin,
                                                         std::shared_ptr<MovieClipCounter> itemCounter,
                                                         unsigned numberToCollect,
                                                         std::shared_ptr<CorrectPlacementSignal> correctPlacementSignal,
                                                         std::shared_ptr<CompleteSignal> completeSignal,
                                                         std::shared_ptr<Config> config);

    // Builds now when not yet built (the first time on the stage does it otherwise).
    void build();
    bool isBuilt() const { return _built; }
    void reset();
    void update();
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Pops out the creature at that index; nothing past the last one.
    void ejectObject(unsigned index);
    unsigned payoffCount() const { return round.payoffCount(); }
    unsigned collectedCount() const { return round.collectedCount(); }
    bool isDragging() const;
    void destroy();

    const std::shared_ptr<platform::MovieClip>& skin() const { return _skin; }
    const std::vector<std::shared_ptr<CollectableItem>>& collectableItems() const { return _collectableItems; }
    const std::vector<std::shared_ptr<IncorrectItem>>& incorrectItems() const { return _incorrectItems; }
    const std::vector<std::shared_ptr<CollisionZone>>& collisionZones() const { return _collisionZones; }
    const std::shared_ptr<CollectableItemDropTarget>& dropTargetBucket() const { return _jar; }
    const std::shared_ptr<RectConstraintDragDropManager>& dragDropManager() const { return _dragDropManager; }
    const std::shared_ptr<CollisionManager>& collisionManager() const { return _collisionManager; }
    const platform::Rectangle& constrainDragRect() const { return _constrainDragRect; }
    const platform::Rectangle& payoffAnimationBounds() const { return _payoffAnimationBounds; }
    const CollectItemsRound& rules() const { return round; }
    bool roundEndPending() const { return _roundEnd.connected(); }

    platform::Signal<> levelComplete;
    platform::Signal<> dockToBucketAnimStart;

private:
    void onAddedToStage(platform::Event& e);
    void flattenArt();
    void addCollectable(const std::shared_ptr<platform::DisplayObject>& placeholder, const std::string& kind);
    void addIncorrect(const std::shared_ptr<platform::DisplayObject>& placeholder, const std::string& kind);
    void onItemCollected();
    void onDockStart();
    void onRoundEnd();
    void onComplete();

    std::shared_ptr<platform::MovieClip> _skin;
    std::shared_ptr<MovieClipCounter> itemCounter;
    std::shared_ptr<CorrectPlacementSignal> correctPlacementSignal;
    std::shared_ptr<CompleteSignal> completeSignal;
    std::shared_ptr<Config> config;
    CollectItemsRound round;
    std::vector<std::shared_ptr<CollectableItem>> _collectableItems;
    std::vector<std::shared_ptr<IncorrectItem>> _incorrectItems;
    std::vector<std::shared_ptr<CollisionZone>> _collisionZones;
    std::shared_ptr<CollectableItemDropTarget> _jar;
    std::shared_ptr<platform::Sprite> wanderZone;
    platform::Rectangle _constrainDragRect;
    platform::Rectangle _payoffAnimationBounds;
    std::shared_ptr<RectConstraintDragDropManager> _dragDropManager;
    std::shared_ptr<CollisionManager> _collisionManager;
    platform::Connection _roundEnd;
    bool _built = false;
    bool _isEnabled = true;
};

} // namespace app
