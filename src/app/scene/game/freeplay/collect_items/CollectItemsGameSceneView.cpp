/*
 * Builds the three levels, their common counter and the voice controller in init, then keeps
 * exactly one level on stage. The scene's update, enable and disable calls reach that level alone.
 * When it reports completion, onLevelComplete logs the round, swaps in the next level at the same
 * depth and tells the voice controller. _currentLevelIndex and currentLevel must change together,
 * since the analytics labels and the voice filter read the index while the update path uses the
 * pointer.
 */
#include "app/scene/game/freeplay/collect_items/CollectItemsGameSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/loading/IAssetProvider.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/model/Config.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsAssetFactory.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsSceneVoxController.h"
#include "app/scene/game/freeplay/collect_items/HubControls.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/core/Random.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <stdexcept>

namespace app {

CollectItemsGameSceneView::CollectItemsGameSceneView(Args args, Xml vocals)
    : KobbleSceneView(std::move(args)), vocalData(std::move(vocals))
{
}

CollectItemsGameSceneView::~CollectItemsGameSceneView() = default;

void CollectItemsGameSceneView::init()
{
    KobbleSceneView::init();
    if (config && config->playerModel())
        _number = config->playerModel()->currentFreePlayNumber();
    CollectItemsAssetFactory::isRetina = config && config->isRetina();
    SpriteSheetClip::purgeFrameCache();
    // Without a skin nothing below is built, neither levels nor counter nor voice controller,
    // which is why the other methods test these pointers before use.
    if (!sceneSkin)
        return;
    auto counterClip = std::dynamic_pointer_cast<platform::MovieClip>(sceneSkin->getChildByName(ITEM_COUNTER));
    if (!counterClip)
        throw std::runtime_error("Collect-items skin " + sceneSkinID + " has no clip \"" + ITEM_COUNTER + "\"");
    _itemCounter = std::make_shared<MovieClipCounter>(counterClip, sceneSkin->getChildByName(HIGHLIGHT));
    if (auto frame = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(sceneSkin->getChildByName(BG_FRAME))) {
        frame->setMouseEnabled(false);
        frame->setMouseChildren(false);
    }
    for (unsigned i = 0; i < LEVEL_COUNT; ++i) {
        // Clip names count from 1 and the array from 0: _gameLevels[0] is "CollectItemsGameLevel1"
        // and pairs with "chicken" in creatureTypeAnalytics.
        const std::string name = LEVEL_CLIP + std::to_string(i + 1);
        auto clip = assets->getMovieClip(name);
        if (!clip)
            throw std::runtime_error("Collect-items level clip " + name + " is not a timeline clip");
        clip->setName(name);
        _gameLevels[i] = CollectItemsGameLevel::create(clip, _itemCounter, _number, correctPlacementSignal,
                                                       completeSignal, config);
        _gameLevels[i]->levelComplete.add(this, &CollectItemsGameSceneView::onLevelComplete);
    }
    // A random value of 0.5 gives 1.5, floored to level 1. The min keeps a value of exactly 1.0 at
    // index 2 instead of 3, past the end of the array.
    _currentLevelIndex = std::min(LEVEL_COUNT - 1, static_cast<unsigned>(std::floor(platform::random() * LEVEL_COUNT)));
    currentLevel = _gameLevels[_currentLevelIndex];
    auto container = sceneSkin->getChildByName(GAME_CONTAINER);
    if (container && container->parent() == sceneSkin.get()) {
        // The level is inserted at the container's index before the container goes, so it inherits
        // that depth among the skin's other parts.
        sceneSkin->addChildAt(currentLevel, sceneSkin->getChildIndex(*container));
        sceneSkin->removeChild(*container);
    } else {
        sceneSkin->addChildAt(currentLevel, 0);
    }
    musicRef = MUSIC;
    // Needs a view already owned by a shared_ptr, so it cannot move to the constructor. It comes
    // after the first level is chosen because the controller asks the view for its current level
    // and index.
    sceneVoxController = std::make_shared<CollectItemsSceneVoxController>(
        assets, sharedAs<CollectItemsGameSceneView>(), vocalData, config);
    enablables->registerObject(sceneVoxController);

    // Asked once everything is built; an answer after destroy is dropped with the connection.
    std::weak_ptr<CollectItemsGameSceneView> weak = sharedAs<CollectItemsGameSceneView>();
    // The callback holds the view weakly, so a pending request does not keep it alive.
    selectionCountRequest = LocalStatsLogging::requestActivityDataByActivity(
        LocalStatsLogging::ACTIVITY_COLLECT_ITEMS, static_cast<int>(_number),
        [weak](const std::vector<ActivityItem>& rows) {
            if (auto self = weak.lock())
                self->onSelectionCount(rows);
        });
}

std::string CollectItemsGameSceneView::analyticsLabel() const
{
    // Index 2 with number 7 gives "ladybug_7".
    return std::string(creatureTypeAnalytics[_currentLevelIndex]) + "_" + std::to_string(_number);
}

void CollectItemsGameSceneView::onSelectionCount(const std::vector<ActivityItem>& rows)
{
    // No rows means no count to report; otherwise the first row alone is used.
    if (rows.empty())
        return;
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, "start_bucket", analyticsLabel(), rows.front().numTimesSelected);
}

void CollectItemsGameSceneView::logRoundStart() const
{
    auto record = StatsRecord::now(StatsEvent::RoundStart, StatsActivity::CollectItems, static_cast<int>(_number));
    record.narrative = config && config->playerModel() ? config->playerModel()->currentDirectedPlayNarrative() : "";
    LocalStatsLogging::log(record);
}

void CollectItemsGameSceneView::activate()
{
    logRoundStart();
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, "start_bucket", analyticsLabel());
    KobbleSceneView::activate();
}

void CollectItemsGameSceneView::update()
{
    KobbleSceneView::update();
    if (currentLevel)
        currentLevel->update();
}

void CollectItemsGameSceneView::enable()
{
    KobbleSceneView::enable();
    if (currentLevel)
        currentLevel->enable();
}

void CollectItemsGameSceneView::disable()
{
    KobbleSceneView::disable();
    if (currentLevel)
        currentLevel->disable();
}

void CollectItemsGameSceneView::onLevelComplete()
{
    // Keeps the view alive to the end of the handover, even if something called from here lets go
    // of the last other reference.
    auto keep = sharedAs<CollectItemsGameSceneView>();
    // The label is built from _currentLevelIndex, so this has to be logged before the index moves
    // on.
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, "complete_bucket", analyticsLabel());
    auto record = StatsRecord::now(StatsEvent::RoundEnd, StatsActivity::CollectItems, static_cast<int>(_number));
    LocalStatsLogging::log(record);
    // The same record goes out twice with only its event changed, so both entries agree in
    // everything else.
    record.event = StatsEvent::ActivityCompleted;
    LocalStatsLogging::log(record);

    auto shown = currentLevel;
    if (!shown || !sceneSkin)
        return;
    shown->disable();
    // Wraps round: 0, 1, 2, then 0 again.
    const unsigned nextIndex = (_currentLevelIndex + 1) % LEVEL_COUNT;
    auto next = _gameLevels[nextIndex];
    if (shown->parent() == sceneSkin.get()) {
        sceneSkin->addChildAt(next, sceneSkin->getChildIndex(*shown));
        sceneSkin->removeChild(*shown);
    } else {
        sceneSkin->addChildAt(next, 0);
    }
    next->build();
    next->reset();
    next->enable();
    // Both change before levelChanged is called, because the voice filter reads the index to
    // choose instructions for the new creatures.
    _currentLevelIndex = nextIndex;
    currentLevel = next;
    logRoundStart();
    if (sceneVoxController)
        sceneVoxController->levelChanged();
    HubControls::setPanelEnabled(config.get(), true);
}

void CollectItemsGameSceneView::destroy()
{
    // Listeners go first, so nothing dispatched during the teardown reaches the voice controller
    // or the view. The counter is destroyed after the levels, which were all given it.
    selectionCountRequest = {};
    correctPlacementSignal->removeAll();
    completeSignal->removeAll();
    if (sceneVoxController) {
        sceneVoxController->destroy();
        sceneVoxController.reset();
    }
    for (auto& level : _gameLevels) {
        if (!level)
            continue;
        level->levelComplete.remove(this, &CollectItemsGameSceneView::onLevelComplete);
        level->destroy();
        if (level->parent())
            level->parent()->removeChild(*level);
        level.reset();
    }
    // The array and this pointer share ownership of the shown level, so it is released only once
    // both have let go.
    currentLevel.reset();
    if (_itemCounter) {
        _itemCounter->destroy();
        _itemCounter.reset();
    }
    vocalData.reset();
    KobbleSceneView::destroy();
}

} // namespace app
