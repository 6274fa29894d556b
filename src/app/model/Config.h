#pragma once

#include "app/model/PlayerModel.h"
#include "app/model/ProgressRecord.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace platform {
class SharedObject;
class Stage;
class SymbolLibrary;
} // namespace platform

namespace app {

class GameRootUIManager;

// The app's one shared state: the configuration XML, the symbol library, the player model with its
// persisted progress record, the pause flag that follows the hub's number panel, and a few values the
// hub and the games hand to each other. Made once at start-up; every scene, view and voice-over
// controller gets it.
class Config {
public:
    static constexpr const char* COOKIE_NAME = ProgressRecord::NAME;

    // Runs the start sequence: makes the player model and reads the progress record into it,
    // rebuilding the record when it holds no sets yet.
    Config(std::shared_ptr<pugi::xml_document> configXML, platform::SymbolLibrary* applicationDomain);
    virtual ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // --- values handed between scenes --------------------------------------------------------------
    // Which activity the hub's back button leaves; unset until a scene sets it.
    std::optional<std::string> backButtonTrackingToken;
    // Tries summed over one directed-play round.
    std::int32_t sumDirectedPlayTries = 0;
    // Where the video player shows its video.
    platform::Rectangle cutsceneVideoRect{0, 0, 1422, 800};

    // --- access --------------------------------------------------------------------------------------
    const std::shared_ptr<PlayerModel>& playerModel() const { return _playerModel; }
    platform::SymbolLibrary* applicationDomain() const { return _applicationDomain; }
    const std::shared_ptr<pugi::xml_document>& configXML() const { return _configXML; }
    // The area of scene snapshots and panel bitmaps.
    const platform::Rectangle& rasterizableRect() const { return _rasterizableRect; }
    bool paused() const { return _paused; }
    bool muteActive() const { return _muteActive; }
    bool vfxActive() const { return _vfxActive; }
    bool helpActive() const { return _helpActive; }
    // The open progress record (the store's handle).
    std::shared_ptr<platform::SharedObject> sharedObject() const { return _record.sharedObject(); }
    bool isRetina() const { return _isRetina; }
    void setIsRetina(bool v) { _isRetina = v; }
    // The hub's number panel and activity wheel for the activities: set by the hub's view once it has
    // made them, empty again when that view is destroyed. Never called here.
    const std::shared_ptr<GameRootUIManager>& gameRootUIManager() const { return _gameRootUIManager; }
    void setGameRootUIManager(std::shared_ptr<GameRootUIManager> manager) { _gameRootUIManager = std::move(manager); }

    // The first scene child of the configuration's root element whose sceneID is "root" (empty
    // when there is none).
    pugi::xml_node rootSceneNode() const;
    // The built-in privacy page.
    std::string getPrivacyPolicyFallbackContent() const;
    // The path a configured video is played from; here the path itself.
    virtual std::string parseVideoSource(const std::string& src);

    // --- pause and panel -----------------------------------------------------------------------------
    // Each sends pausedStateChanged only when the flag changes.
    void pauseOn();
    void pauseOff();
    // Sends onPanelSummonSignal, every time.
    void onPanelSummonBegin();

    // --- persistence -----------------------------------------------------------------------------------
    // Writes the whole progress record from the player model. A failure is logged; the model keeps
    // its values.
    void saveProgress();
    // One more launch of the activity in the number range, then the record is written.
    void trackingPatchIncrementGamePlay(const std::string& numberRangeKey, const std::string& activity);
    // 0 for a pair never counted.
    std::int32_t trackingPatchGetGamePlays(const std::string& numberRangeKey, const std::string& activity) const;

    // --- directed-play rounds --------------------------------------------------------------------------
    void onDirectedPlayRoundStarted();
    // Sends "fullround" / "completed_<tries>" / the current number.
    void onDirectedPlayRoundCompleted();

    // --- switches ------------------------------------------------------------------------------------
    // Each acts and signals only on a change; mute and unmute also switch all sound.
    void mute();
    void unmute();
    void vfxOn();
    void vfxOff();
    void helpOn();
    void helpOff();
    void onStageResize(const platform::Stage& stage);

    virtual void destroy();

    platform::Signal<> pausedStateChanged;
    platform::Signal<> muteStateChangedSignal;
    platform::Signal<> vfxStateChangedSignal;
    platform::Signal<> helpActiveStateChangedSignal;
    platform::Signal<> onPanelSummonSignal;

private:
    void initPlayerModel();
    void writeRecord();

    std::shared_ptr<pugi::xml_document> _configXML;
    platform::SymbolLibrary* _applicationDomain = nullptr;
    std::shared_ptr<PlayerModel> _playerModel;
    std::shared_ptr<GameRootUIManager> _gameRootUIManager;
    platform::Rectangle _rasterizableRect;
    ProgressRecord _record;
    bool _paused = true;
    bool _muteActive = false;
    bool _vfxActive = false;
    bool _helpActive = false;
    bool _isRetina = false;
};

} // namespace app
