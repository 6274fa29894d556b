#pragma once

#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace platform {
class Event;
class Sprite;
} // namespace platform

namespace app {

class GameRootSceneVoxController;
class GameRootUIManager;
class TimeoutManager;

// The hub's view, over the views of all the hub's child scenes: the number panel and the activity
// wheel (through its UI manager), the host's prompts, and the back-button and activity analytics.
// From the start of each descent of the panel until the end of the next retraction a still snapshot
// of the child scene and the wheel stands in for them. While the panel is down (the pause flag set)
// an 18 s timer asks the host for a timeout prompt.
//
// Skin parts: "dropDownPanel" (the panel's skin), "rasterableContent" holding "activity_selector"
// (the wheel's skin), and "videoContainer", which the view takes out at once.
class GameRootSceneView : public KobbleSceneView, public IPausable {
public:
    static constexpr double PROMPT_DELAY_MS = 18000;
    // How much further right the wheel sits on a 4:3 screen.
    static constexpr double WHEEL_OFFSET_4X3 = 74;

    using Xml = std::shared_ptr<const pugi::xml_document>;

    GameRootSceneView(Args args, pugi::xml_node videoData, Xml vocalData);
    ~GameRootSceneView() override;

    void enable() override;
    void disable() override;
    void activate() override;
    // The hub keeps its input and has no music: pausing only starts the prompt timer, un-pausing
    // stops it.
    void pause() override;
    void unpause() override;
    void update() override;
    void destroy() override;

    void enableVideoTimeouts() { playVideoTimeouts = true; }
    void disableVideoTimeouts() { playVideoTimeouts = false; }
    bool videoTimeoutsEnabled() const { return playVideoTimeouts; }
    // Stops the prompt timer.
    void disableTimeoutManager();
    bool promptTimerRunning() const;

    const std::shared_ptr<GameRootUIManager>& uiManager() const { return _uiManager; }
    const std::shared_ptr<GameRootSceneVoxController>& voxController() const { return sceneVoxController; }
    const std::shared_ptr<platform::Sprite>& rasterableContent() const { return _rasterableContent; }

protected:
    // The base's set-up, then the prompt timer, the skin parts, the UI manager (disabled) and its
    // panel listeners, the voice-over controller, and Config's gameRootUIManager.
    void init() override;
    void initVoxController();

    void addRasterisedView(std::shared_ptr<platform::Bitmap> bitmap) override;
    void removeRasterisedView() override;

    void onPanelUnsummonComplete();
    void onPanelSummonBegin();
    void onPanelSummonComplete();
    void onPanelUnsummonBegin();
    // After the hub has handled the key.
    void onNavigationKey(std::string key);
    void onPromptTick(platform::Event& e);
    void sendBackButtonEvent();
    std::string freePlayNumberText() const;

    pugi::xml_node videoData;
    Xml vocalData;
    std::shared_ptr<GameRootSceneVoxController> sceneVoxController;
    std::shared_ptr<platform::Sprite> dropDownPanelSkin;
    std::shared_ptr<platform::Sprite> _rasterableContent;
    std::shared_ptr<GameRootUIManager> _uiManager;
    std::shared_ptr<TimeoutManager> videoTimeoutManager;
    bool playVideoTimeouts = true;
    bool _promptTimerRunning = false;
    // The base's activation pauses a view that comes in under a lowered panel; for the hub the
    // prompt-timer flag decides at that moment instead.
    bool _activating = false;
};

} // namespace app
