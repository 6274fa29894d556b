#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/geom/Rectangle.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Stage;

// A web page shown over the display list inside a viewport rectangle in stage (screen) pixels.
//
// Events, all on the app's thread and never inside the call that caused them:
// - LocationChangeEvent "locationChanging" (cancelable) when a link on the page is followed; not for
//   loadURL or loadString, which the app asks for itself. Not cancelled: an http or https address is
//   loaded, a "#fragment" of the same page is scrolled to, and any other address raises
// - ErrorEvent "error" (cancelable), whose text ends with the address; its default writes a debug line.
// - IOErrorEvent "ioError" when loadURL gets no page; the page shown before stays.
// - "complete" when a page is laid out and shows, then LocationChangeEvent "locationChange".
//
// Made through create(), which tests can point at a scripted view; isSupported() is false where the
// platform has none.
class WebView : public EventDispatcher {
public:
    using Factory = std::function<std::shared_ptr<WebView>()>;

    ~WebView() override;

    static bool isSupported();
    // A new view, or null where none is supported.
    static std::shared_ptr<WebView> create();
    // Tests: an empty factory means no web view on this platform. resetFactory brings the real one back.
    static void setFactory(Factory factory);
    static void resetFactory();

    // Attach to a stage (shown above everything on it), or detach with null.
    virtual void setStage(Stage* stage);
    Stage* stage() const { return _stage; }
    virtual void setViewPort(const Rectangle& viewPort);
    const Rectangle& viewPort() const { return _viewPort; }

    virtual void loadURL(const std::string& url) = 0;
    // baseUrl resolves the page's relative links and images; empty: the page has none.
    virtual void loadString(const std::string& html, const std::string& baseUrl = "") = 0;
    // The address of the page shown ("about:blank" for a string without a base).
    virtual std::string location() const { return _location; }
    // Detaches, drops the page, cancels its loads and removes every listener. Nothing is sent after.
    virtual void dispose();
    bool isDisposed() const { return _disposed; }

    // What a followed link does (see above); the real view calls it for a click on a link, and a
    // scripted view for a click a test makes.
    void followLink(const std::string& address);

protected:
    WebView() = default;
    // Same-page "#fragment" links (empty for a bare "#": the top); the base does nothing.
    virtual void scrollToFragment(const std::string& fragment) { (void)fragment; }
    // Sends an event on the next turn of the loop, unless the view is disposed by then.
    void postEvent(std::function<std::shared_ptr<Event>()> make);
    // Sends at once; for events that answer a user action (the click is already a turn of its own).
    bool sendNow(Event& e);

    std::string _location = "about:blank";
    Rectangle _viewPort;
    Stage* _stage = nullptr;
    bool _disposed = false;
};

} // namespace platform
