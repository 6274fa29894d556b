/*
 * Shows a built-in page in a web view and hands its outgoing links to the system. The text is read
 * at construction, the view is built when it first reaches the stage, and from then on the web
 * view's events drive everything. A location with a known scheme is stopped in the web view and
 * opened outside it; others load as usual.
 */
#include "app/scene/appstore/AppStoreSceneView.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "platform/core/Debug.h"
#include "platform/timeline/MovieClip.h"
#include "platform/web/SystemUrlOpener.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewEvents.h"

#include <array>

namespace app {

namespace {

using SPH = ScreenPositioningHelper;

const EmbeddedAsset STORE_VIEW_HTML{"store_view_html", "html/store_view.html"};

constexpr const char* STORE_VIEW_MISSING_HTML =
    "<!DOCTYPE html><html><body><p>The store page cannot be shown right now.</p></body></html>";

// The text after the last marker, or the whole location without one.
std::string labelAfter(const std::string& location, const std::string& marker)
{
    // The last marker counts, and everything behind it is kept: with the marker "?id=", a location
    // ending in "?id=abc" gives "abc".
    std::size_t at = location.rfind(marker);
    return at == std::string::npos ? location : location.substr(at + marker.size());
}

} // namespace

AppStoreSceneView::AppStoreSceneView(Args args) : WebPageSceneView(std::move(args)), storeViewHTML(readStoreViewHTML())
{
}

std::string AppStoreSceneView::readStoreViewHTML()
{
    return STORE_VIEW_HTML.readTextOr(STORE_VIEW_MISSING_HTML, "AppStoreSceneView: the store page cannot be read: ");
}

void AppStoreSceneView::init()
{
    // The base init runs first because sceneSkin is tested right after it; a skin without a logo
    // is accepted.
    WebPageSceneView::init();
    if (sceneSkin)
        if (auto logo = findChildByName("logo", *sceneSkin))
            SPH::alignToScreenEdge(logo, SPH::BOUNDS_RIGHT, -80, 0);
}

void AppStoreSceneView::onFirstAddedToStage()
{
    initView();
}

void AppStoreSceneView::initView()
{
    if (auto place = placeholder()) {
        // The width is set before the web view is made, and x centres it: with an appWidth of
        // 1200, a 4:3 screen gets x = 600 - 512 = 88.
        double width = SPH::closestAspect == SPH::ASPECT_4x3 ? NARROW_WIDTH : SPH::appWidth;
        place->setWidth(width);
        place->setX(SPH::appWidth / 2 - width / 2);
    }
    if (!makeWebView())
        return;
    _webView->loadString(storeViewHTML);
    _webView->addEventListener(platform::ErrorEvent::ERROR, this, &AppStoreSceneView::handleErrorEvent);
    _webView->addEventListener(platform::LocationChangeEvent::LOCATION_CHANGING, this,
                               &AppStoreSceneView::handleLocationChanging);
}

void AppStoreSceneView::handleLocationChanging(platform::LocationChangeEvent& e)
{
    const std::string& location = e.location();
    struct Rule {
        const char* scheme;
        const char* labelMarker; // none: no analytics event
    };
    // The first scheme found anywhere in the location decides, so one location is logged and
    // opened at most once.
    static constexpr std::array<Rule, 3> rules{{{"mailto:", nullptr}, {"market://", "?id="}, {"amzn://", "?p="}}};
    for (const Rule& rule : rules) {
        if (location.find(rule.scheme) == std::string::npos)
            continue;
        if (rule.labelMarker)
            RemoteAnalyticsLogger2::log("parents", "linkclick", labelAfter(location, rule.labelMarker));
        // Without this the web view would leave the built-in page while the system opens the same
        // link.
        e.preventDefault();
        platform::SystemUrlOpener::navigateToURL(location, "_blank");
        return;
    }
}

void AppStoreSceneView::handleErrorEvent(platform::ErrorEvent& e)
{
    // An error that openMailLinkOfError takes care of is not logged.
    if (!openMailLinkOfError(e))
        platform::trace("AppStoreSceneView: web view error: " + e.text());
}

} // namespace app
