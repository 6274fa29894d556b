/*
 * Builds the player model, fills it from the progress record and offers the result, with a set of
 * on/off switches, to the rest of the app. The constructor sets defaults first, creates a record
 * if there are no sets in it, then loads the record over the model. Later writes all go through
 * writeRecord, which takes its values from the model. The switches share one helper that stays
 * silent unless the flag really changes. destroy() drops the model, and the methods that need it
 * then return early or use 0.
 */
#include "app/model/Config.h"

#include "app/definitions/ContentDefinitions.h"
#include "app/definitions/ModeDefinitions.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Debug.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace app {

namespace {

// The design height, once the stage set-up has initialised the positioning helper.
double designHeight()
{
    const double h = ScreenPositioningHelper::appHeight;
    // The finite test also rejects NaN, so the rectangle built from this value has a positive
    // height in any case.
    return std::isfinite(h) && h > 0 ? h : 800;
}

// The page shown when the privacy policy can be neither fetched nor read from the cache.
const EmbeddedAsset PRIVACY_POLICY_DEFAULT_HTML{"privacypolicy_default_html", "html/privacypolicy_default.html"};

// Stands in for that page when the built assets lack it, so the privacy scene still has a page.
constexpr const char* PRIVACY_POLICY_MISSING_HTML = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Privacy Policy</title>
</head>
<body>
<h1>Privacy Policy</h1>
<p>The privacy policy cannot be shown right now.</p>
</body>
</html>
)html";

// Sets a switch. Only a change runs onChange and then sends changed.
template <class OnChange>
void setSwitch(bool& flag, bool on, platform::Signal<>& changed, OnChange onChange)
{
    // A repeated call ends here, with neither the action nor the signal. The flag is stored before
    // both, so a listener that reads it back sees the new state.
    if (flag == on)
        return;
    flag = on;
    onChange();
    changed.dispatch();
}

void setSwitch(bool& flag, bool on, platform::Signal<>& changed)
{
    setSwitch(flag, on, changed, [] {});
}

} // namespace

Config::Config(std::shared_ptr<pugi::xml_document> configXML, platform::SymbolLibrary* applicationDomain)
    : _configXML(std::move(configXML)), _applicationDomain(applicationDomain),
      _rasterizableRect(0, 0, 1440, designHeight())
{
    DebugHelper::log("Config: init");
    // Must come before the record is touched: writeRecord does nothing without a model, and
    // loadInto needs one to fill.
    initPlayerModel();

    _record.open();
    if (!_record.hasCurrentSet()) {
        DebugHelper::log("no shared obj, rebuilding.. ");
        // The model makes its default sets here, so a new record holds the defaults.
        writeRecord();
    }
    // Runs after a rebuild as well, so a first start and a later one take the same path through
    // the stored record.
    const bool damaged = _record.loadInto(*_playerModel);
    DebugHelper::log("loading sharedObject.data.currentSet.. ", _record.currentSetText());
    if (damaged) {
        // The model now holds the defaults in place of the damaged fields; store them.
        platform::trace("ProgressRecord: rewriting " + std::string(COOKIE_NAME) + " with the damaged fields reset");
        writeRecord();
    }
}

Config::~Config() = default;

void Config::initPlayerModel()
{
    DebugHelper::log("Config: initPlayerModel");
    _playerModel = std::make_shared<PlayerModel>();
    _playerModel->setCurrentMode(ModeDefinitions::FREE_PLAY);
    _playerModel->setContentType(ContentDefinitions::NUMBERS);
    _playerModel->setNumJigsawPieces(PlayerModel::SIX_PIECES);
    // The flags start cleared, so no channel is touched here.
    _playerModel->setJigsawHintVisible(false);
    _playerModel->setSFXMute(false);
    _playerModel->setMusicMute(false);
}

pugi::xml_node Config::rootSceneNode() const
{
    // Without a document, a root element or a matching scene the caller gets an empty node, which
    // pugixml lets it query without a crash.
    if (!_configXML)
        return {};
    return _configXML->document_element().find_child_by_attribute("scene", "sceneID", "root");
}

std::string Config::getPrivacyPolicyFallbackContent() const
{
    return PRIVACY_POLICY_DEFAULT_HTML.readTextOr(PRIVACY_POLICY_MISSING_HTML,
                                                  "Config: the built-in privacy page cannot be read: ");
}

std::string Config::parseVideoSource(const std::string& src)
{
    return src;
}

void Config::pauseOn()
{
    // The flag starts out true, so a first pauseOn() with no pauseOff() before it sends nothing.
    setSwitch(_paused, true, pausedStateChanged, [] { DebugHelper::log("pause on"); });
}

void Config::pauseOff()
{
    setSwitch(_paused, false, pausedStateChanged, [] { DebugHelper::log("pause off"); });
}

void Config::onPanelSummonBegin()
{
    onPanelSummonSignal.dispatch();
}

void Config::saveProgress()
{
    writeRecord();
}

void Config::writeRecord()
{
    if (!_playerModel)
        return; // destroyed
    DebugHelper::log("Saving shared object... ");
    // A failed save is only logged, so callers get no sign of it and the next call tries again
    // with the whole model.
    if (!_record.save(*_playerModel))
        DebugHelper::log("ERROR :: wasn't able to save shared object");
}

void Config::trackingPatchIncrementGamePlay(const std::string& numberRangeKey, const std::string& activity)
{
    if (!_playerModel)
        return;
    // The brackets create a missing range or activity with a count of 0, so the first launch
    // stores 1.
    int& count = _playerModel->trackingPatch[numberRangeKey][activity];
    // At the largest 32-bit value the count stays put instead of overflowing; the record is still
    // written.
    if (count < std::numeric_limits<std::int32_t>::max())
        ++count;
    writeRecord();
}

std::int32_t Config::trackingPatchGetGamePlays(const std::string& numberRangeKey, const std::string& activity) const
{
    if (!_playerModel)
        return 0;
    // Looks up with find, so asking about a pair never played adds no empty entry that would later
    // be saved.
    const auto& patch = _playerModel->trackingPatch;
    auto range = patch.find(numberRangeKey);
    if (range == patch.end())
        return 0;
    auto count = range->second.find(activity);
    return count == range->second.end() ? 0 : count->second;
}

void Config::onDirectedPlayRoundStarted()
{
    // This class only clears and reports the sum; the tries are added from outside through the
    // public field. Without this call a round would also report the tries of the one before.
    sumDirectedPlayTries = 0;
}

void Config::onDirectedPlayRoundCompleted()
{
    // Reads the number the model holds now, so call it before the next round is drawn. Three tries
    // on number 7 send "completed_3" and "7".
    const unsigned number = _playerModel ? _playerModel->currentDirectedPlayNumber() : 0;
    RemoteAnalyticsLogger2::log("fullround", "completed_" + std::to_string(sumDirectedPlayTries),
                                std::to_string(number));
}

void Config::mute()
{
    // The sound is switched before the signal goes out, so listeners run with the mute already
    // applied. This flag is separate from the model's effects and music mutes.
    setSwitch(_muteActive, true, muteStateChangedSignal, [] { hive::SoundManager::mute(); });
}

void Config::unmute()
{
    setSwitch(_muteActive, false, muteStateChangedSignal, [] { hive::SoundManager::unmute(); });
}

void Config::vfxOn()
{
    setSwitch(_vfxActive, true, vfxStateChangedSignal);
}

void Config::vfxOff()
{
    setSwitch(_vfxActive, false, vfxStateChangedSignal);
}

void Config::helpOn()
{
    setSwitch(_helpActive, true, helpActiveStateChangedSignal);
}

void Config::helpOff()
{
    setSwitch(_helpActive, false, helpActiveStateChangedSignal);
}

void Config::onStageResize(const platform::Stage& stage)
{
    // Only the size follows the stage; the position stays as it was. This replaces the starting
    // width of 1440 and the design height.
    _rasterizableRect.width = stage.stageWidth();
    _rasterizableRect.height = stage.stageHeight();
}

void Config::destroy()
{
    // Listeners go first, so a switch used after this point reaches none of those registered
    // earlier.
    pausedStateChanged.removeAll();
    muteStateChangedSignal.removeAll();
    vfxStateChangedSignal.removeAll();
    helpActiveStateChangedSignal.removeAll();
    onPanelSummonSignal.removeAll();
    if (_playerModel)
        _playerModel->destroy();
    // The null pointer is what the tracking and saving methods test. Nothing is written here, so
    // model changes not yet stored need saveProgress() beforehand. Others holding the shared model
    // keep the object alive.
    _playerModel.reset();
    _configXML.reset();
    _applicationDomain = nullptr;
    _gameRootUIManager.reset();
    _rasterizableRect = {};
    _record.close();
}

} // namespace app
