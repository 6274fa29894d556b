#pragma once

#include "app/data/ActivityItem.h"
#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameLevel.h"
#include "platform/events/Connection.h"

#include <pugixml.hpp>

#include <array>
#include <memory>
#include <string>

namespace app {

class CollectItemsSceneVoxController;
class MovieClipCounter;

// The collect-items game's view: three levels (chickens, penguins, ladybirds) over one counter, one
// shown at a time from a random first, each finished round handing over to the next; the round's
// statistics and analytics; the host through its voice-over controller, which hears the levels
// through correctPlacementSignal and completeSignal.
//
// Skin parts: "game_container" (the shown level takes its place), "item_counter" with "highlight",
// and "bgFrame", which takes no presses.
class CollectItemsGameSceneView : public KobbleSceneView, public IPausable {
public:
    using Xml = std::shared_ptr<const pugi::xml_document>;

    static constexpr const char* LEVEL_CLIP = "CollectItemsGameLevel";
    static constexpr const char* GAME_CONTAINER = "game_container";
    static constexpr const char* ITEM_COUNTER = "item_counter";
    static constexpr const char* HIGHLIGHT = "highlight";
    static constexpr const char* BG_FRAME = "bgFrame";
    static constexpr const char* MUSIC = "MUSIC_COLLECT";
    static constexpr const char* ANALYTICS_CATEGORY = "numbers_gaming";
    static constexpr unsigned LEVEL_COUNT = 3;
    static inline const std::array<const char*, LEVEL_COUNT> creatureTypeAnalytics = {"chicken", "penguin",
                                                                                       "ladybug"};

    CollectItemsGameSceneView(Args args, Xml vocalData);
    ~CollectItemsGameSceneView() override;

    void activate() override;
    void update() override;
    void enable() override;
    void disable() override;
    void pause() override { KobbleSceneView::pause(); }
    void unpause() override { KobbleSceneView::unpause(); }
    void destroy() override;

    unsigned currentLevelIndex() const { return _currentLevelIndex; }
    std::shared_ptr<CollectItemsGameLevel> getCurrentGameLevel() const { return currentLevel; }
    const std::array<std::shared_ptr<CollectItemsGameLevel>, LEVEL_COUNT>& gameLevels() const { return _gameLevels; }
    const std::shared_ptr<MovieClipCounter>& itemCounter() const { return _itemCounter; }
    const std::shared_ptr<CollectItemsSceneVoxController>& voxController() const { return sceneVoxController; }
    unsigned numberToCollect() const { return _number; }

    const std::shared_ptr<CollectItemsGameLevel::CorrectPlacementSignal> correctPlacementSignal =
        std::make_shared<CollectItemsGameLevel::CorrectPlacementSignal>();
    const std::shared_ptr<CollectItemsGameLevel::CompleteSignal> completeSignal =
        std::make_shared<CollectItemsGameLevel::CompleteSignal>();

protected:
    void init() override;

private:
    void onLevelComplete();
    void logRoundStart() const;
    std::string analyticsLabel() const;
    void onSelectionCount(const std::vector<ActivityItem>& rows);

    Xml vocalData;
    std::array<std::shared_ptr<CollectItemsGameLevel>, LEVEL_COUNT> _gameLevels;
    std::shared_ptr<CollectItemsGameLevel> currentLevel;
    unsigned _currentLevelIndex = 0;
    unsigned _number = 0;
    std::shared_ptr<MovieClipCounter> _itemCounter;
    std::shared_ptr<CollectItemsSceneVoxController> sceneVoxController;
    // The selection count's answer; released at destroy, so a late answer is dropped.
    platform::Connection selectionCountRequest;
};

} // namespace app
