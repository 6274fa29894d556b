#pragma once

#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "platform/events/Connection.h"
#include "platform/geom/Rectangle.h"

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace platform {
class DisplayObjectContainer;
class Event;
} // namespace platform

namespace app {

class SimpleStageVideo;

// The base of the video views: it owns the player and ties it to the view's life, to the pause
// flag that follows the hub's number panel (hidden when the panel starts down, paused under it,
// resumed when it is back up) and to the app's activation (a video pauses while the app is in the
// background). The video's sound follows the parents' music switch.
class KobbleVideoSceneView : public KobbleSceneView, public IPausable {
public:
    KobbleVideoSceneView(Args args, pugi::xml_node videos);
    ~KobbleVideoSceneView() override;

    const std::shared_ptr<SimpleStageVideo>& videoPlayer() const { return _videoPlayer; }
    const platform::Rectangle& videoRectangle() const { return videoRect; }
    // The playable path of the video with that id (empty when there is none).
    std::string getVideoPathForID(const std::string& id) const;

    void enable() override;
    void disable() override;
    void activate() override;
    void deactivate() override;
    void pause() override;
    void unpause() override;
    void destroy() override;

protected:
    void init() override;
    virtual void initView();
    virtual void initVideoPlayer(const std::shared_ptr<platform::DisplayObjectContainer>& videoContainer);
    // Connects the player's signals to the hooks below.
    void connectPlayer();
    void disconnectPlayer();
    void destroyPlayer();
    void onDropDownSummoned();
    virtual void onAcceleratedModeDetected();
    virtual void onVideoComplete();
    virtual void onVideoStart();
    // A missing or broken file: ends like a video, so nobody waits in front of an empty frame.
    virtual void onVideoError(std::string code);

    pugi::xml_node videos;
    std::shared_ptr<SimpleStageVideo> _videoPlayer;
    platform::Rectangle videoRect;

private:
    void onAppDeactivate(platform::Event& event);
    void onAppActivate(platform::Event& event);

    platform::Connection _summonConnection;
    platform::Connection _appDeactivate;
    platform::Connection _appActivate;
    // The app's deactivation paused the video; its activation resumes it.
    bool _pausedInBackground = false;
};

} // namespace app
