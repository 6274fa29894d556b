/*
 * Runs the pictures one after another inside a single scene skin and logs the play. init builds
 * all the levels up front and puts the first in place of the skin's container; activate starts the
 * clock and the start logs. When a level reports completion, onLevelComplete logs it, swaps in the
 * next level at the same depth and tells the voice controller. The levels share the view's
 * item-found and voice-complete signals, so listeners need not be moved at a swap. After the last
 * picture the first comes round again.
 */
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/definitions/SFXDefinitions.h"
#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberSceneVoxController.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "platform/time/Clock.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>
#include <string>

namespace app {

using hive::SoundManager;

HiddenNumberGameSceneView::HiddenNumberGameSceneView(Args args, std::shared_ptr<const pugi::xml_document> vocalData_)
    : KobbleSceneView(std::move(args)), vocalData(std::move(vocalData_)),
      _itemFoundSignal(std::make_shared<HiddenNumberGameLevel::ItemFoundSignal>()),
      _voxCompleteSignal(std::make_shared<platform::Signal<>>())
{
}

void HiddenNumberGameSceneView::init()
{
    KobbleSceneView::init();
    // Falls back to 0 when there is no config or player model; the number also selects the library
    // clips and labels the logs.
    _number = config && config->playerModel() ? config->playerModel()->currentFreePlayNumber() : 0;
    for (unsigned i = 1; i <= NUM_LEVELS; ++i) {
        // The number of copies asked for grows with the picture: 5 in the first, 6 in the second.
        auto level = HiddenNumberGameLevel::create(assets->getMovieClip(LEVEL_PREFIX + std::to_string(i)), _number,
                                                   4 + i, assets, _itemFoundSignal, _voxCompleteSignal);
        level->levelComplete.add(this, &HiddenNumberGameSceneView::onLevelComplete);
        _gameLevels.push_back(level);
    }
    _currentLevelIndex = 0;
    _currentLevel = _gameLevels.front();
    if (sceneSkin) {
        auto container = sceneSkin->getChildByName(GAME_CONTAINER);
        if (!container)
            throw std::runtime_error("the hidden-number skin has no " + std::string(GAME_CONTAINER));
        // The level goes in before the container is removed, as the container's index gives the
        // depth.
        sceneSkin->addChildAt(_currentLevel, sceneSkin->getChildIndex(*container));
        sceneSkin->removeChild(*container);
    }
    musicRef = SFXDefinitions::MUSIC_HIDDEN;
    // The controller receives a shared pointer to this view, so init must run once the view has a
    // shared owner, not from the constructor.
    sceneVoxController = std::make_shared<HiddenNumberSceneVoxController>(
        assets, sharedAs<HiddenNumberGameSceneView>(), vocalData, config);
    registerEnableable(sceneVoxController);
}

void HiddenNumberGameSceneView::activate()
{
    StageHelper::setQuality("medium");
    const std::string label = std::to_string(_number);
    std::weak_ptr<HiddenNumberGameSceneView> weak = sharedAs<HiddenNumberGameSceneView>();
    // The start is logged twice: at once below without a count, and here with the times selected
    // when the rows arrive. No rows, or a view already gone, means no second entry.
    statsRequest = LocalStatsLogging::requestActivityDataByActivity(
        LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER, static_cast<int>(_number),
        [weak, label](const std::vector<ActivityItem>& rows) {
            auto self = weak.lock();
            if (!self || !self->config || rows.empty())
                return;
            RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, START_ACTION, label, rows.front().numTimesSelected);
        });
    // Set once per activation and not per picture, so the logged seconds add up: pictures finished
    // 30 s and 75 s after the start log 30 and 75.
    timeStart = platform::getTimer();
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, START_ACTION, label);
    KobbleSceneView::activate();
}

void HiddenNumberGameSceneView::deactivate()
{
    KobbleSceneView::deactivate();
    // Restored after the base has deactivated, the mirror of activate, which sets the quality
    // before the base starts.
    StageHelper::defaultQuality();
}

void HiddenNumberGameSceneView::startBackgroundMusic()
{
    if (musicRef.empty())
        return;
    // Whatever still plays on the music channel is stopped first, so two tracks do not sound
    // together.
    if (SoundManager::isChannelBusy(SoundManager::CHANNEL_MUSIC))
        SoundManager::stopChannel(SoundManager::CHANNEL_MUSIC);
    bgm = SoundManager::playSoundOnChannel(musicRef, SoundManager::CHANNEL_MUSIC, MUSIC_VOLUME, 0, 0, -1);
}

void HiddenNumberGameSceneView::highlightHidden(bool on)
{
    if (!_currentLevel)
        return;
    if (on)
        _currentLevel->highlightHiddenNumbers();
    else
        _currentLevel->unhighlightHiddenNumbers();
}

void HiddenNumberGameSceneView::onLevelComplete()
{
    const std::string label = std::to_string(_number);
    const double seconds = static_cast<double>(platform::getTimer() - timeStart) / 1000.0;
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, COMPLETE_ACTION, label);
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, COMPLETE_ACTION, label, seconds);

    auto record = StatsRecord::now(StatsEvent::RoundEnd, StatsActivity::HiddenNumber, static_cast<int>(_number));
    LocalStatsLogging::log(record);
    // The same record is logged again with only the event changed, so both entries keep the values
    // taken by the one now() call.
    record.event = StatsEvent::ActivityCompleted;
    LocalStatsLogging::log(record);

    // The logs above are written even without a skin; only the change of picture is skipped.
    if (!_currentLevel || !sceneSkin)
        return;
    auto previous = _currentLevel;
    previous->disable();
    // Wraps round: with three pictures, index 2 leads to (2 + 1) % 3 = 0.
    _currentLevelIndex = (_currentLevelIndex + 1) % NUM_LEVELS;
    auto next = _gameLevels[_currentLevelIndex];
    const int at = previous->parent() == sceneSkin.get() ? sceneSkin->getChildIndex(*previous) : 0;
    // Inserting at the old picture's index pushes that picture up by one, and removing it then
    // leaves the new one at the same depth. Index 0 serves when the old picture is not in the
    // skin.
    sceneSkin->addChildAt(next, at);
    if (previous->parent() == sceneSkin.get())
        sceneSkin->removeChild(*previous);
    // A picture met for the second time still has its finds, and its found copies are disabled. It
    // needs both calls: reset clears the finds but enables nothing.
    next->reset();
    next->enable();
    _currentLevel = next;
    // Told last, when _currentLevel already points to the new picture.
    if (sceneVoxController)
        sceneVoxController->levelChanged();
}

void HiddenNumberGameSceneView::destroy()
{
    // The stats request and the controller go first, while the levels and signals still exist.
    // Each level is unhooked before it is destroyed, and the base comes last.
    statsRequest.disconnect();
    if (sceneVoxController) {
        sceneVoxController->destroy();
        sceneVoxController.reset();
    }
    for (const auto& level : _gameLevels) {
        level->levelComplete.remove(this, &HiddenNumberGameSceneView::onLevelComplete);
        level->destroy();
    }
    _gameLevels.clear();
    _currentLevel.reset();
    if (_itemFoundSignal)
        _itemFoundSignal->removeAll();
    if (_voxCompleteSignal)
        _voxCompleteSignal->removeAll();
    vocalData.reset();
    KobbleSceneView::destroy();
}

} // namespace app
