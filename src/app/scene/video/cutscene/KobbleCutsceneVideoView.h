#pragma once

#include "app/scene/video/KobbleVideoSceneView.h"
#include "app/utils/DeviceInfo.h"

#include <optional>
#include <string>

namespace platform {
class MouseEvent;
class Stage;
} // namespace platform

namespace app {

// The view of a cut-scene: the video in the skin's "videoContainer", the skin (its frame) shown
// only while the video is; the first release anywhere on the stage (not on the hub's number panel)
// or the video's end pauses it and sends "complete", once.
class KobbleCutsceneVideoView : public KobbleVideoSceneView {
public:
    static constexpr const char* COMPLETE = "complete";

    KobbleCutsceneVideoView(Args args, pugi::xml_node videos);
    ~KobbleCutsceneVideoView() override;

    // Whether a device needs the blank-screen work-around when a video starts.
    static bool needsBlankScreenFix(const std::optional<DeviceInfo>& device);

    void activate() override;
    void deactivate() override;
    void destroy() override;
    bool leaving() const { return _leaving; }

protected:
    void init() override;
    void onAcceleratedModeDetected() override;
    void onVideoComplete() override;
    void onVideoStart() override;
    void onChangeHidden(bool hidden);

private:
    void handleAddedToStage(platform::Event& event);
    void handleStageMouseUp(platform::Event& event);
    bool onHubPanel(const platform::Event& event) const;

    std::weak_ptr<platform::Stage> targetStage;
    platform::Connection _addedConnection;
    platform::Connection _releaseConnection;
    platform::Connection _hiddenConnection;
    bool _leaving = false;
};

} // namespace app
