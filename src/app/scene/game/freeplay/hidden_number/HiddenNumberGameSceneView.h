#pragma once

#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameLevel.h"
#include "platform/events/Connection.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace app {

class HiddenNumberSceneVoxController;

// The hidden-number game's view: three pictures built with it, shown 1, 2, 3, 1, ... where the skin's
// "game_container" was; the statistics and analytics of the start and of each completed picture; the
// music at 0.45 and the stage quality "medium" while it is active.
class HiddenNumberGameSceneView : public KobbleSceneView, public IPausable {
public:
    static constexpr unsigned NUM_LEVELS = 3;
    static constexpr const char* GAME_CONTAINER = "game_container";
    static constexpr const char* LEVEL_PREFIX = "HiddenNumberGameLevel";
    static constexpr double MUSIC_VOLUME = 0.45;
    static constexpr const char* ANALYTICS_CATEGORY = "numbers_gaming";
    static constexpr const char* START_ACTION = "start_hideseek";
    static constexpr const char* COMPLETE_ACTION = "complete_hideseek";

    HiddenNumberGameSceneView(Args args, std::shared_ptr<const pugi::xml_document> vocalData);

    void activate() override;
    void deactivate() override;
    void destroy() override;
    void pause() override { KobbleSceneView::pause(); }
    void unpause() override { KobbleSceneView::unpause(); }
    void startBackgroundMusic() override;

    // On: every enabled copy of the current picture that is neither found nor pressed shows its hint.
    void highlightHidden(bool on);

    unsigned number() const { return _number; }
    unsigned currentLevelIndex() const { return _currentLevelIndex; }
    const std::shared_ptr<HiddenNumberGameLevel>& currentLevel() const { return _currentLevel; }
    const std::vector<std::shared_ptr<HiddenNumberGameLevel>>& gameLevels() const { return _gameLevels; }
    const std::shared_ptr<HiddenNumberSceneVoxController>& voxController() const { return sceneVoxController; }
    const std::shared_ptr<HiddenNumberGameLevel::ItemFoundSignal>& itemFoundSignal() const { return _itemFoundSignal; }
    const std::shared_ptr<platform::Signal<>>& voxCompleteSignal() const { return _voxCompleteSignal; }
    const std::string& musicID() const { return musicRef; }

protected:
    void init() override;
    void onLevelComplete();

    std::shared_ptr<const pugi::xml_document> vocalData;
    std::vector<std::shared_ptr<HiddenNumberGameLevel>> _gameLevels;
    std::shared_ptr<HiddenNumberGameLevel> _currentLevel;
    unsigned _currentLevelIndex = 0;
    unsigned _number = 0;
    std::int64_t timeStart = 0;
    std::shared_ptr<HiddenNumberGameLevel::ItemFoundSignal> _itemFoundSignal;
    std::shared_ptr<platform::Signal<>> _voxCompleteSignal;
    std::shared_ptr<HiddenNumberSceneVoxController> sceneVoxController;
    platform::Connection statsRequest;
};

} // namespace app
