#pragma once

#include "app/scene/video/KobbleVideoSceneView.h"
#include "platform/signals/Signal.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform

namespace hive {
class MobileMovieClipButton;
}

namespace app {

class KobbleMobileMovieClipButton;
class VideoVoxController;

// A number's videos: one of them, chosen at random, plays on entry; a button with a thumbnail per
// video plays that one, and the play button, shown whenever nothing plays, plays the current one
// again. Each video is framed 4:3 or 16:9 by its file name. The host's prompts come from its
// voice-over controller once a video has ended.
class FreeplayVideoSceneView : public KobbleVideoSceneView {
public:
    using Xml = std::shared_ptr<const pugi::xml_document>;

    static constexpr unsigned MODE_UNDEFINED = 0;
    static constexpr unsigned MODE_4x3 = 1;
    static constexpr unsigned MODE_16x9 = 2;
    static constexpr double playButton_x_4x3 = 640;
    static constexpr double playButton_x_16x9 = 555;
    static constexpr std::array<const char*, 3> videoTrackingURLs2 = {"left", "center", "right"};
    static constexpr const char* ANALYTICS_CATEGORY = "numbers_video";

    FreeplayVideoSceneView(Args args, pugi::xml_node videos, Xml vocalData);
    ~FreeplayVideoSceneView() override;

    void activate() override;
    void deactivate() override;
    void destroy() override;

    void highlightButtons();
    void unhighlightButtons();
    void highlightPlayButton();
    void unhighlightPlayButton();
    void playVideo();
    void onVideoButtonClick(const std::string& name);
    void onPlayButtonClick();

    unsigned currentVideoID() const { return _currentVideoID; }
    unsigned layoutMode() const { return _layoutMode; }
    const std::array<std::shared_ptr<KobbleMobileMovieClipButton>, 3>& videoButtons() const { return _videoButtons; }
    const std::shared_ptr<hive::MobileMovieClipButton>& playButton() const { return _playButton; }
    const std::shared_ptr<platform::DisplayObject>& template4x3() const { return _template4x3; }
    const std::shared_ptr<platform::DisplayObject>& template16x9() const { return _template16x9; }
    const platform::Rectangle& rect4x3() const { return _rect4x3; }
    const platform::Rectangle& rect16x9() const { return _rect16x9; }
    const std::shared_ptr<VideoVoxController>& voxController() const { return sceneVoxController; }
    // The ids whose video has a path, in id order.
    std::vector<unsigned> playableIDs() const;

    platform::Signal<> onStartSignal;
    platform::Signal<> onCompleteSignal;

protected:
    void init() override;
    void initView() override;
    void initButtons();
    void initVideoButton(const std::shared_ptr<platform::MovieClip>& clip);
    void initVideoPlayer(const std::shared_ptr<platform::DisplayObjectContainer>& unused) override;
    void initVoxController();
    void setVideoPath(const std::string& path);
    void setVideoPlayerSkin(unsigned mode);
    void onPlayStatusChanged();
    void onVideoComplete() override;
    void onVideoError(std::string code) override;

private:
    std::string number() const;
    static unsigned idOfName(const std::string& name);

    Xml vocalData;
    unsigned _currentVideoID = 0;
    unsigned _layoutMode = MODE_UNDEFINED;
    std::array<std::shared_ptr<KobbleMobileMovieClipButton>, 3> _videoButtons{};
    std::shared_ptr<hive::MobileMovieClipButton> _playButton;
    std::shared_ptr<platform::DisplayObject> _template4x3;
    std::shared_ptr<platform::DisplayObject> _template16x9;
    platform::Rectangle _rect4x3;
    platform::Rectangle _rect16x9;
    std::shared_ptr<VideoVoxController> sceneVoxController;
};

} // namespace app
