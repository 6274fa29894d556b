#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxCollection.h"

#include <memory>
#include <set>
#include <string>

namespace app {

class Config;
class FreeplayVideoSceneView;

// The host in a number's video scene: silent while a video plays; once one has ended, a prompt
// every 16 s: five that point to the video buttons and the play button, then the hub's activity
// wheel, the video buttons and the hub's number-panel button in turn. Highlights follow the
// collections' ids; those it lit go off again when their line is cut off or the scene is left.
class VideoVoxController : public SceneVoxController {
public:
    static constexpr int totalNumberVidTimeouts = 5;
    static constexpr const char* VIDEO_TIMEOUT = "video_timeout_";
    static constexpr const char* HIGHLIGHT_BUTTONS = "highlight_buttons";
    static constexpr const char* HIGHLIGHT_PLAY = "highlight_play";
    static constexpr const char* HIGHLIGHT_ACTIVITY = "highlight_activity";
    static constexpr const char* HIGHLIGHT_DROPDOWN = "highlight_dropdown";

    VideoVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<FreeplayVideoSceneView> view, Xml data,
                       std::shared_ptr<Config> config);

    void enable() override;
    void destroy() override;
    int vidTimeoutsCounter() const { return _vidTimeoutsCounter; }

    void onPausedStateChanged();
    void handleStartSignal();
    void handleCompleteSignal();
    void handleCollectionBegin(VoxCollection::Ptr collection);
    void handleCollectionEnd(VoxCollection::Ptr collection);

protected:
    std::shared_ptr<VoxFilter> filter() override;
    void onSceneActivated() override;
    void onSceneDeactivated() override;
    void playResumeVox() override;

private:
    void listen();
    void onSoundInterrupted(VoxCollection::Ptr collection);
    // The player exists and neither plays nor is paused.
    bool playerIdle() const;
    void setHighlight(const std::string& kind, bool on);
    void clearHighlights();
    FreeplayVideoSceneView* view() const;

    std::shared_ptr<Config> config;
    int _vidTimeoutsCounter = 0;
    std::set<std::string> _lit;
};

} // namespace app
