/*
 * Holds the replaceable factory behind create() and the behaviour that web views share: stage and
 * viewport state, disposal, link following and two ways to send events. followLink asks the
 * listeners at once, then scrolls, loads or reports an error; postEvent leaves its event to the
 * main queue. A listener may dispose the view, so followLink looks at _disposed again after each
 * send.
 */
#include "platform/web/WebView.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/net/HttpService.h"
#include "platform/web/LiteHtmlWebView.h"
#include "platform/web/Url.h"
#include "platform/web/WebViewEvents.h"

namespace platform {

namespace {

WebView::Factory realFactory()
{
    return [] { return std::static_pointer_cast<WebView>(LiteHtmlWebView::make()); };
}

WebView::Factory& factory()
{
    // Built on first use, so it exists whenever another method asks for it.
    static WebView::Factory f = realFactory();
    return f;
}

} // namespace

WebView::~WebView() = default;

bool WebView::isSupported()
{
    return static_cast<bool>(factory());
}

std::shared_ptr<WebView> WebView::create()
{
    return factory() ? factory()() : nullptr;
}

void WebView::setFactory(Factory f)
{
    factory() = std::move(f);
}

void WebView::resetFactory()
{
    factory() = realFactory();
}

void WebView::setStage(Stage* stage)
{
    if (!_disposed)
        _stage = stage;
}

void WebView::setViewPort(const Rectangle& viewPort)
{
    _viewPort = viewPort;
}

void WebView::dispose()
{
    if (_disposed)
        return;
    // Must come before _disposed is set, because setStage ignores calls after that.
    setStage(nullptr);
    _disposed = true;
    removeAllEventListeners();
}

void WebView::followLink(const std::string& address)
{
    if (_disposed)
        return;
    // Keeps the view alive to the end of the call even if a listener drops the last outside
    // reference.
    auto keep = shared_from_this();
    LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, address, true);
    if (!sendNow(changing) || _disposed)
        return;
    Url target = Url::parse(address);
    Url here = Url::parse(_location);
    if (address.rfind('#', 0) == 0) {
        // Within this page; a bare "#" is its top.
        scrollToFragment(target.fragment);
        return;
    }
    if (HttpService::isFetchable(address)) {
        Url a = target, b = here;
        a.fragment.clear();
        b.fragment.clear();
        if (!target.fragment.empty() && a.toString() == b.toString())
            scrollToFragment(target.fragment);
        else
            loadURL(address);
        return;
    }
    ErrorEvent error("Cannot open the address " + address, 2001);
    if (sendNow(error) && !_disposed)
        trace("web view: cannot open " + address);
}

void WebView::postEvent(std::function<std::shared_ptr<Event>()> make)
{
    // A weak reference, so a queued event does not prolong the view's life. make runs only if the
    // view is still there and not disposed.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    postToMain([weak, make = std::move(make)] {
        auto self = std::static_pointer_cast<WebView>(weak.lock());
        if (!self || self->_disposed)
            return;
        auto e = make();
        self->dispatchEvent(*e);
    });
}

bool WebView::sendNow(Event& e)
{
    return dispatchEvent(e);
}

} // namespace platform
