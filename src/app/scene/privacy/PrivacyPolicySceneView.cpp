#include "app/scene/privacy/PrivacyPolicySceneView.h"

#include "app/model/Config.h"
#include "app/utils/ServerSettings.h"
#include "platform/core/Debug.h"
#include "platform/storage/AsyncFileWrite.h"
#include "platform/storage/LengthPrefixedFile.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/web/HtmlTree.h"
#include "platform/web/SystemUrlOpener.h"
#include "platform/web/Url.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewEvents.h"

namespace app {

using platform::trace;

namespace {

// The saved copy's latest write, over every visit of the page: until it has landed the file may still
// hold the copy before, so a visit that falls back meanwhile shows the text being written.
struct SaveUnderWay {
    std::filesystem::path path;
    std::string text;
    platform::AsyncFileWrite write;
};

SaveUnderWay& saveUnderWay()
{
    static SaveUnderWay s;
    return s;
}

} // namespace

PrivacyPolicySceneView::PrivacyPolicySceneView(Args args, bool dynamic)
    : WebPageSceneView(std::move(args)), url(defaultUrl()), isDynamic(dynamic)
{
}

std::string PrivacyPolicySceneView::defaultUrl()
{
    return ServerSettings::current().privacyPolicyUrl;
}

void PrivacyPolicySceneView::onFirstAddedToStage()
{
    if (!makeWebView())
        return;
    _webView->addEventListener(platform::IOErrorEvent::IO_ERROR, this, &PrivacyPolicySceneView::handleIOErrorEvent);
    _webView->addEventListener(platform::ErrorEvent::ERROR, this, &PrivacyPolicySceneView::handleErrorEvent);
    _webView->addEventListener(platform::Event::COMPLETE, this, &PrivacyPolicySceneView::handleComplete);
    _webView->addEventListener(platform::LocationChangeEvent::LOCATION_CHANGING, this,
                               &PrivacyPolicySceneView::handleLocationChanging);
    if (isDynamic)
        loadRemotePolicy();
    else
        loadBakedPolicy();
}

void PrivacyPolicySceneView::loadRemotePolicy()
{
    std::weak_ptr<PrivacyPolicySceneView> weak = sharedAs<PrivacyPolicySceneView>();
    loader = platform::HttpService::current().get(url, [weak](const platform::HttpResponse& r) {
        if (auto self = weak.lock())
            self->handleLoadComplete(r);
    });
    if (!loader.isStarted()) {
        trace("Something went wrong, unable to load URL");
        // Nothing would show at all: the saved copy stands in, as for a failed download.
        fallBack(loader.startError());
    }
}

std::string PrivacyPolicySceneView::whyNotThePolicy(const platform::HttpResponse& r) const
{
    if (!r.transportOk)
        return r.error;
    if (!r.isSuccess())
        return "the server answered " + std::to_string(r.status);
    if (!r.isHtml())
        return "the answer is no page (" + r.contentType + ")";
    // A login page of the network (a captive portal), say, is not the policy.
    const std::string& from = r.effectiveUrl.empty() ? r.url : r.effectiveUrl;
    if (platform::Url::parse(from).host != platform::Url::parse(url).host)
        return "the answer comes from another host (" + from + ")";
    if (r.body.empty())
        return "the page is empty";
    if (!r.bodyWhole)
        return "the page may be cut short: the server did not say where it ends";
    if (std::string over = platform::HtmlTree::problem(r.body); !over.empty())
        return "the page cannot be laid out: " + over;
    return {};
}

void PrivacyPolicySceneView::handleLoadComplete(const platform::HttpResponse& r)
{
    std::string why = whyNotThePolicy(r);
    if (why.empty()) {
        // Saved only once the view has shown it: a page its layout refuses must not replace a good copy.
        if (_showing == Showing::Nothing) {
            _liveToSave = r.body;
            _liveAddress = r.effectiveUrl.empty() ? url : r.effectiveUrl;
            show(Showing::Live, r.body, _liveAddress);
        }
        return;
    }
    trace("Privacy policy download failed: " + why);
    if (_showing == Showing::Nothing)
        fallBack(why);
    else
        trace("Privacy policy: the page shown stays; the saved copy is not updated");
}

void PrivacyPolicySceneView::handleComplete(platform::Event&)
{
    // The first page the view shows after the live one was given is that page; later ones are links
    // followed on the policy's host, which are not saved.
    if (_showing != Showing::Live || !_liveToSave)
        return;
    save(*_liveToSave);
    _liveToSave.reset();
}

void PrivacyPolicySceneView::handleIOErrorEvent(platform::IOErrorEvent& e)
{
    trace("Privacy policy: " + e.text());
    // The view loads pages itself only for links followed on the policy's host; when one fails, the page
    // shown before stays.
    if (_showing == Showing::Nothing)
        fallBack(e.text());
}

void PrivacyPolicySceneView::handleErrorEvent(platform::ErrorEvent& e)
{
    if (openMailLinkOfError(e))
        return;
    trace("Privacy policy: web view error: " + e.text());
    fallBack(e.text());
}

void PrivacyPolicySceneView::handleLocationChanging(platform::LocationChangeEvent& e)
{
    const std::string& location = e.location();
    // Only a mail link goes out: a web address that merely names one would open the browser.
    if (location.find("mailto:") != std::string::npos && platform::urlScheme(location) == "mailto") {
        e.preventDefault();
        platform::SystemUrlOpener::navigateToURL(location, "_blank");
        return;
    }
    if (!location.empty() && location[0] == '#')
        return;
    if (platform::HttpService::isFetchable(location) && platform::sameOrigin(location, url))
        return;
    e.preventDefault();
    trace("Privacy policy: ignored a link that leaves the policy's site: " + location);
}

void PrivacyPolicySceneView::fallBack(const std::string& why)
{
    _liveToSave.reset();
    switch (_showing) {
    case Showing::Nothing:
    case Showing::Live:
        loadSavedPolicy();
        break;
    case Showing::Saved:
        loadBakedPolicy();
        break;
    case Showing::BuiltIn:
        loadOfflineText();
        break;
    case Showing::Offline:
        trace("Privacy policy: nothing further to fall back to after: " + why);
        break;
    }
}

void PrivacyPolicySceneView::loadSavedPolicy()
{
    std::filesystem::path path = getSaveStream(false);
    // A write still on the file worker is the saved copy already; the file may not hold it yet.
    if (const SaveUnderWay& s = saveUnderWay(); s.write.pending() && s.path == path) {
        show(Showing::Saved, s.text, url);
        return;
    }
    platform::FileReadResult read = platform::LengthPrefixedFile::read(path);
    if (read.cannotOpen()) {
        loadBakedPolicy();
        return;
    }
    if (!read.ok()) {
        trace("Privacy policy: " + read.error);
        loadOfflineText();
        return;
    }
    // A copy saved before pages were checked (or written by something else) is checked as a download is.
    if (std::string over = platform::HtmlTree::problem(read.bytes); !over.empty()) {
        trace("Privacy policy: the saved copy cannot be laid out (" + over + "); the built-in copy shows");
        loadBakedPolicy();
        return;
    }
    show(Showing::Saved, read.bytes, url);
}

void PrivacyPolicySceneView::loadBakedPolicy()
{
    show(Showing::BuiltIn, config ? config->getPrivacyPolicyFallbackContent() : std::string(OFFLINE_HTML));
}

void PrivacyPolicySceneView::loadOfflineText()
{
    show(Showing::Offline, OFFLINE_HTML);
}

void PrivacyPolicySceneView::show(Showing what, const std::string& html, const std::string& baseUrl)
{
    _showing = what;
    if (_webView)
        _webView->loadString(html, baseUrl);
}

std::filesystem::path PrivacyPolicySceneView::getSaveStream(bool, bool) const
{
    // Reads are synchronous and writes go through the file worker; either way the caller opens the path.
    std::filesystem::path path = platform::PrivateDirectory::join(CACHE_FILE);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        trace("Policy file doesn't exist");
    return path;
}

void PrivacyPolicySceneView::save(const std::string& text)
{
    if (text.size() > platform::LengthPrefixedFile::MAX_BYTES) {
        trace("Privacy policy: the page is " + std::to_string(text.size()) +
              " bytes, longer than the saved copy can hold; the old copy stays");
        return;
    }
    // A write asked for before, if still under way, lands first (the file worker keeps the order);
    // this one stands for both.
    SaveUnderWay& s = saveUnderWay();
    s.path = getSaveStream(true, false);
    s.text = text;
    s.write = platform::LengthPrefixedFile::writeAsync(s.path, text, [](const platform::FileWriteResult& r) {
        if (!r)
            trace("Privacy policy: the saved copy was not written: " + r.error);
        std::string().swap(saveUnderWay().text);
    });
}

void PrivacyPolicySceneView::destroy()
{
    // A download still running saves nothing once the page is gone.
    loader.cancel();
    // Gone before the view's answer came: the live page is saved if the view took it (it then shows
    // at the page's address; a page it refuses leaves the one before).
    if (_liveToSave && _webView && _webView->location() == _liveAddress)
        save(*_liveToSave);
    _liveToSave.reset();
    WebPageSceneView::destroy();
}

} // namespace app
