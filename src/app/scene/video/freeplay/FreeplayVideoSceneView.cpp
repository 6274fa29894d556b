/*
 * Runs the video screen for one number: it turns the skin's clips into buttons, draws a first
 * video and plays whichever one is chosen. A click sets _currentVideoID and goes through
 * playVideo() to setVideoPath(), which sets both source and layout. The player's status signal
 * comes back to onPlayStatusChanged(), which lights the button of that same id. onStartSignal and
 * onCompleteSignal tell listeners when a video begins and ends, and an error also counts as an
 * end.
 */
#include "app/scene/video/freeplay/FreeplayVideoSceneView.h"

#include "app/model/Config.h"
#include "app/scene/video/SimpleStageVideo.h"
#include "app/scene/video/freeplay/FreeplayVideoScene.h"
#include "app/scene/video/freeplay/VideoVoxController.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/utils/DocumentStatics.h"
#include "app/loading/IAssetProvider.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/library/SymbolClass.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <stdexcept>

namespace app {

namespace {

// Only a lit button is turned off, so a disabled one keeps its disabled face.
void unlight(hive::MobileMovieClipButton& button)
{
    if (button.isHighlit)
        button.highlightOff();
}

} // namespace

FreeplayVideoSceneView::FreeplayVideoSceneView(Args args, pugi::xml_node videos, Xml vocalData_)
    : KobbleVideoSceneView(std::move(args), videos), vocalData(std::move(vocalData_))
{
}

FreeplayVideoSceneView::~FreeplayVideoSceneView() = default;

// Gives "0" when there is no config or player model. The text goes into thumbnail class names,
// analytics and error messages.
std::string FreeplayVideoSceneView::number() const
{
    return std::to_string(config && config->playerModel() ? config->playerModel()->currentFreePlayNumber() : 0);
}

unsigned FreeplayVideoSceneView::idOfName(const std::string& name)
{
    // "video_button_2" gives "2" and so id 2, while "video_button_12" gives "12" and is refused
    // for its length. Without an underscore, npos + 1 wraps to 0 and the whole name is tested.
    const std::string part = name.substr(name.rfind('_') + 1);
    if (part.size() != 1 || part[0] < '0' || part[0] >= '0' + FreeplayVideoScene::MAX_VIDEOS)
        throw std::runtime_error("video button \"" + name + "\" does not end in a video id from 0 to 2");
    return static_cast<unsigned>(part[0] - '0');
}

void FreeplayVideoSceneView::init()
{
    // The offsets below use _videoPlayer without a check, so they rely on the base having built it
    // by now. A pillar box width that is not finite leaves the offset as it was.
    KobbleVideoSceneView::init();
    // The accelerated viewport's offset: design x positions land on the right screen pixels.
    if (DocumentStatics::isKindleFirePhone)
        _videoPlayer->offsetRect.x = 65;
    else if (DocumentStatics::isKindleFire2ndGen)
        _videoPlayer->offsetRect.x = 32;
    else if (std::isfinite(ScreenPositioningHelper::pillarBoxWidth))
        _videoPlayer->offsetRect.x += ScreenPositioningHelper::pillarBoxWidth;
    initVoxController();
}

void FreeplayVideoSceneView::initView()
{
    // Buttons come first: initVideoPlayer() picks a video and so reaches setVideoPlayerSkin(),
    // which moves the play button's clip. In the other order the button would miss its first
    // placement.
    initButtons();
    initVideoPlayer(nullptr);
}

void FreeplayVideoSceneView::initButtons()
{
    if (!sceneSkin)
        return;
    // The list is taken once before the walk, because initVideoButton() may remove a clip from its
    // parent along the way.
    const auto children = sceneSkin->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child)
            continue;
        const std::string& name = child->name();
        if (name.find("video_button") != std::string::npos) {
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child))
                initVideoButton(clip);
        } else if (name.find("play_button") != std::string::npos) {
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
            if (!clip)
                continue;
            _playButton = hive::MobileMovieClipButton::create(
                clip, [this](const hive::MobileMovieClipButton::ClickParams&) { onPlayButtonClick(); });
            _playButton->disable();
            pushButton(_playButton);
        }
    }
}

void FreeplayVideoSceneView::initVideoButton(const std::shared_ptr<platform::MovieClip>& clip)
{
    const std::string name = clip->name();
    const unsigned id = idOfName(name);
    auto video = videos.find_child_by_attribute("video", "id", std::to_string(id).c_str());
    if (!video)
        throw std::runtime_error("video button \"" + name + "\" names video " + std::to_string(id) +
                                 ", which is not listed for number " + number());
    const std::string src = video.attribute("src").value();
    // A listed video without a path loses its button clip, and its slot in _videoButtons stays
    // empty. That is why the loops over the slots test for null.
    if (src.empty()) {
        if (auto* parent = clip->parent())
            parent->removeChild(*clip);
        return;
    }
    if (auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName("thumbnail_container"))) {
        holder->removeChildren();
        // For number 7 and a clip named "video_button_1" the class is
        // "thumbnail_7_video_button_1", so the clip names in the skin are part of the asset names.
        holder->addChild(assets->getClass("thumbnail_" + number() + "_" + name).createDisplayObject());
    }
    auto button = addMovieClipButton(
        name, [this](const hive::MobileMovieClipButton::ClickParams& params) {
            // The pointer form of any_cast gives null for another type, so a click without a
            // string as its first parameter is ignored instead of throwing.
            if (!params.empty())
                if (const auto* n = std::any_cast<std::string>(&params.front()))
                    onVideoButtonClick(*n);
        });
    button->onClickSoundRef = FreeplayVideoScene::SFX_BUTTON;
    // Indexed by video id and not by the order of the clips, so onPlayStatusChanged() can look a
    // button up by _currentVideoID.
    _videoButtons[id] = button;
}

std::vector<unsigned> FreeplayVideoSceneView::playableIDs() const
{
    std::vector<unsigned> ids;
    for (auto video : videos.children("video"))
        if (*video.attribute("src").value())
            ids.push_back(static_cast<unsigned>(video.attribute("id").as_uint()));
    // Sorted so that a given draw picks the same id whatever the order of the elements in the XML.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void FreeplayVideoSceneView::initVideoPlayer(const std::shared_ptr<platform::DisplayObjectContainer>&)
{
    if (sceneSkin) {
        _template4x3 = sceneSkin->getChildByName("video_skin_4x3");
        _template16x9 = sceneSkin->getChildByName("video_skin_16x9");
        // Each container only marks a place: its rectangle is measured in the skin's coordinates
        // and then it is removed. The measuring must come first, while the container is still
        // inside the skin.
        for (auto [childName, rect] : {std::pair{"videoContainer_4x3", &_rect4x3}, {"videoContainer_16x9", &_rect16x9}}) {
            if (auto c = sceneSkin->getChildByName(childName)) {
                *rect = c->getRect(*sceneSkin);
                if (auto* parent = c->parent())
                    parent->removeChild(*c);
            }
        }
    }
    // The view itself holds the software video, behind the skin and its window.
    _videoPlayer = SimpleStageVideo::create(sharedAs<platform::DisplayObjectContainer>());
    connectPlayer();
    // Connected before a source is set below, so no status change from the first video is missed.
    _videoPlayer->onPlayStatusSignal.add(this, &FreeplayVideoSceneView::onPlayStatusChanged);
    // The first video, drawn among those that have a path; none: nothing plays.
    const auto ids = playableIDs();
    if (ids.empty())
        return;
    // With ids 0 and 2, a draw of 0.6 gives 1.2, so position 1 and id 2. The std::min keeps a draw
    // of exactly 1 inside the list, and the return above keeps size() - 1 from wrapping.
    auto pick = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(ids.size())));
    _currentVideoID = ids[std::min(pick, ids.size() - 1)];
    setVideoPath(getVideoPathForID(std::to_string(_currentVideoID)));
}

void FreeplayVideoSceneView::initVoxController()
{
    sceneVoxController = std::make_shared<VideoVoxController>(
        assets, std::static_pointer_cast<FreeplayVideoSceneView>(sharedAs<FreeplayVideoSceneView>()), vocalData,
        config);
    // Pushed like a button, so it shares the life cycle of the view's buttons.
    pushButton(sceneVoxController);
}

void FreeplayVideoSceneView::setVideoPath(const std::string& path)
{
    if (!_videoPlayer)
        return;
    _videoPlayer->setSource(path);
    // The layout is read from the path's text: "clip_16x9.mp4" is wide, and a path without "16x9"
    // gets the 4x3 layout.
    setVideoPlayerSkin(path.find("16x9") != std::string::npos ? MODE_16x9 : MODE_4x3);
}

// Switches everything that depends on the shape together: the two templates, the player's
// rectangle and the play button's x. A skin may lack either template or the play button; the
// missing part is skipped.
void FreeplayVideoSceneView::setVideoPlayerSkin(unsigned mode)
{
    _layoutMode = mode;
    const bool wide = mode == MODE_16x9;
    if (_template4x3)
        _template4x3->setVisible(!wide);
    if (_template16x9)
        _template16x9->setVisible(wide);
    if (_videoPlayer)
        _videoPlayer->setDisplayRect(wide ? _rect16x9 : _rect4x3);
    if (_playButton && _playButton->clip())
        _playButton->clip()->setX(wide ? playButton_x_16x9 : playButton_x_4x3);
}

void FreeplayVideoSceneView::activate()
{
    KobbleVideoSceneView::activate();
    // The source is empty when no listed video has a path; then nothing plays and no start is
    // signalled.
    if (_videoPlayer && !_videoPlayer->source().empty()) {
        // Listeners hear of the start before play() here, but after it in playVideo().
        onStartSignal.dispatch();
        _videoPlayer->play();
    }
}

void FreeplayVideoSceneView::deactivate()
{
    KobbleVideoSceneView::deactivate();
    // The handler comes off before the player is torn down, so a status change during teardown
    // cannot touch the buttons.
    if (_videoPlayer)
        _videoPlayer->onPlayStatusSignal.remove(this, &FreeplayVideoSceneView::onPlayStatusChanged);
    destroyPlayer();
}

void FreeplayVideoSceneView::playVideo()
{
    if (!_videoPlayer)
        return;
    // Reads the id last chosen or drawn, so the play button repeats that video. An empty path
    // returns before the source, the layout or the start signal is touched.
    const std::string path = getVideoPathForID(std::to_string(_currentVideoID));
    if (path.empty())
        return;
    setVideoPath(path);
    _videoPlayer->play();
    onStartSignal.dispatch();
}

void FreeplayVideoSceneView::onVideoButtonClick(const std::string& name)
{
    // Throws for a name without a valid id, so the array lookup below only sees 0 to 2.
    const unsigned id = idOfName(name);
    const std::string position = videoTrackingURLs2[id];
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, "buttonclick", number());
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, "play_" + position, number());
    // Must be set before playVideo(), which looks the path up by this id; the status handler also
    // lights the button by it.
    _currentVideoID = id;
    playVideo();
}

void FreeplayVideoSceneView::onPlayButtonClick()
{
    playVideo();
}

void FreeplayVideoSceneView::onPlayStatusChanged()
{
    // A paused player leaves the buttons as they are, so the current one stays lit through a
    // pause.
    if (!_videoPlayer || _videoPlayer->paused())
        return;
    const bool playing = _videoPlayer->playing();
    if (_playButton && _playButton->clip())
        _playButton->clip()->setVisible(!playing);
    // Every button is turned off before one is lit, so moving from video 0 to video 2 does not
    // leave both lit.
    for (auto& b : _videoButtons)
        if (b)
            unlight(*b);
    if (playing && _currentVideoID < _videoButtons.size() && _videoButtons[_currentVideoID])
        _videoButtons[_currentVideoID]->highlightOn();
}

void FreeplayVideoSceneView::onVideoComplete()
{
    // The remainder keeps the index within the three tracking names.
    RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, "complete_" + std::string(videoTrackingURLs2[_currentVideoID % 3]),
                                number());
    onCompleteSignal.dispatch();
}

void FreeplayVideoSceneView::onVideoError(std::string code)
{
    // Ends like a video, logged as the error it is instead of a completion.
    platform::trace("video scene: number " + number() + " video " + std::to_string(_currentVideoID) + ": " + code);
    onCompleteSignal.dispatch();
}

// Lights all the video buttons, whichever video is current. The next status change while not
// paused puts the single highlight back.
void FreeplayVideoSceneView::highlightButtons()
{
    for (auto& b : _videoButtons)
        if (b)
            b->highlightOn();
}

void FreeplayVideoSceneView::unhighlightButtons()
{
    for (auto& b : _videoButtons)
        if (b)
            unlight(*b);
}

void FreeplayVideoSceneView::highlightPlayButton()
{
    if (_playButton)
        _playButton->highlightOn();
}

void FreeplayVideoSceneView::unhighlightPlayButton()
{
    // Goes through unlight(), so a play button that is still disabled keeps its look.
    if (_playButton)
        unlight(*_playButton);
}

void FreeplayVideoSceneView::destroy()
{
    // Listeners are dropped first, so nothing later in the teardown can signal a start or an end
    // to them.
    onStartSignal.removeAll();
    onCompleteSignal.removeAll();
    // Repeats the removal in deactivate() for a view destroyed while it still has its player.
    if (_videoPlayer)
        _videoPlayer->onPlayStatusSignal.remove(this, &FreeplayVideoSceneView::onPlayStatusChanged);
    // The controller and the play button go with the view's buttons.
    sceneVoxController.reset();
    _playButton.reset();
    for (auto& b : _videoButtons)
        b.reset();
    _template4x3.reset();
    _template16x9.reset();
    KobbleVideoSceneView::destroy();
}

} // namespace app
