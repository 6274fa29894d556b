/*
 * Prepares a page scene and manages the life of the web view laid over its skin. init() only waits
 * for the stage; the first arrival there runs onFirstAddedToStage(), from which a derived class
 * can call makeWebView(), since that needs a stage to measure and attach to. deinitView() undoes
 * makeWebView() and also runs as part of destroy().
 */
#include "app/scene/webpage/WebPageSceneView.h"

#include "app/utils/ScreenPositioningHelper.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/core/Debug.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"
#include "platform/web/SystemUrlOpener.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewEvents.h"

namespace app {

using SPH = ScreenPositioningHelper;

void WebPageSceneView::init()
{
    KobbleSceneView::init();
    if (sceneSkin) {
        if (auto back = backButton())
            SPH::alignToScreenEdge(back, SPH::BOUNDS_LEFT, 18, 0);
        // The offset is minus half the title's width: a title 200 wide passes -100.
        if (auto title = findChildByName("ppTitle", *sceneSkin))
            SPH::alignToScreenEdge(title, SPH::BOUNDS_TOP_CENTER, -title->width() / 2, 7.5);
    }
    _waitingForStage = true;
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &WebPageSceneView::handleAddedToStage);
}

void WebPageSceneView::handleAddedToStage(platform::Event&)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &WebPageSceneView::handleAddedToStage);
    // The flag backs up the removed listener: after the first arrival, or once destroy() has
    // cleared it, the hook does not run.
    if (!_waitingForStage)
        return;
    _waitingForStage = false;
    onFirstAddedToStage();
}

std::shared_ptr<platform::DisplayObject> WebPageSceneView::backButton() const
{
    // The navigation button stands in the skin clip's place, so it is the one to move.
    for (const auto& e : buttons)
        if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e);
            b && b->clip() && b->clip()->name() == "back")
            return b;
    return sceneSkin ? findChildByName("back", *sceneSkin) : nullptr;
}

std::shared_ptr<platform::DisplayObject> WebPageSceneView::placeholder() const
{
    return sceneSkin ? findChildByName("webViewPlaceholder", *sceneSkin) : nullptr;
}

std::shared_ptr<platform::WebView> WebPageSceneView::makeWebView()
{
    if (!platform::WebView::isSupported()) {
        platform::trace("StageWebView is not supported on this platform: the page shows its skin only");
        return nullptr;
    }
    auto place = placeholder();
    platform::Stage* stage = this->stage();
    if (!place || !stage) {
        platform::trace("WebPageSceneView: no \"webViewPlaceholder\" on the skin of " + sceneSkinID);
        return nullptr;
    }
    // Measured in the stage's coordinates because the web view is attached to the stage, not to
    // the skin. It is a single measurement, so a later move of the skin does not carry the web
    // view along.
    platform::Rectangle viewPort = place->getRect(*stage);
    place->setVisible(false);
    _webView = platform::WebView::create();
    if (!_webView)
        return nullptr;
    _webView->setStage(stage);
    _webView->setViewPort(viewPort);
    return _webView;
}

bool WebPageSceneView::openMailLinkOfError(platform::ErrorEvent& e)
{
    const std::string& text = e.text();
    if (text.find("mailto:") == std::string::npos)
        return false;
    e.preventDefault();
    // The "mailto:" found above guarantees a colon, so rfind() cannot fail here. "Cannot open:
    // mailto:NAME" yields "NAME".
    std::string address = text.substr(text.rfind(':') + 1);
    platform::SystemUrlOpener::navigateToURL("mailto:" + address, "_blank");
    return true;
}

void WebPageSceneView::deinitView()
{
    // Lets destroy() follow an earlier call, or a scene that never made a web view.
    if (!_webView)
        return;
    // Listeners go first, so that detaching and disposing cannot call back into a view being taken
    // down.
    _webView->removeListenersOf(this);
    _webView->setStage(nullptr);
    _webView->dispose();
    _webView.reset();
}

void WebPageSceneView::destroy()
{
    // Covers a view destroyed before it ever reached the stage.
    _waitingForStage = false;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &WebPageSceneView::handleAddedToStage);
    deinitView();
    KobbleSceneView::destroy();
}

} // namespace app
