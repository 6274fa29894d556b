#pragma once

// Stand-ins for the network and the web view in scene tests: an HTTP service whose answers the test
// gives, a web view that records what it was asked to show and lets the test raise its events, and a
// recorder of the addresses opened with the system. Each installs itself while it lives.

#include "platform/net/HttpService.h"
#include "platform/web/SystemUrlOpener.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewEvents.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace scenetest {

class ScriptedHttp : public platform::HttpService {
public:
    struct Asked {
        std::string url;
        std::shared_ptr<platform::HttpRequest::State> state;
    };

    platform::HttpRequest get(const std::string& url, platform::HttpRequest::Callback onDone) override
    {
        if (refuseAll)
            return platform::HttpRequest::refused("refused by the test");
        std::shared_ptr<platform::HttpRequest::State> state;
        auto r = platform::HttpRequest::started(url, std::move(onDone), state);
        asked.push_back({url, state});
        return r;
    }

    // Answers the oldest open request (delivered on the next loop turn).
    void answer(long status, std::string body, std::string type = "text/html; charset=utf-8")
    {
        platform::HttpResponse r;
        r.url = r.effectiveUrl = asked.at(next).url;
        r.transportOk = true;
        r.bodyWhole = true;
        r.status = status;
        r.body = std::move(body);
        r.contentType = std::move(type);
        platform::HttpRequest::deliver(asked.at(next++).state, std::move(r));
    }
    void fail(std::string error = "Could not resolve host")
    {
        platform::HttpResponse r;
        r.url = r.effectiveUrl = asked.at(next).url;
        r.error = std::move(error);
        platform::HttpRequest::deliver(asked.at(next++).state, std::move(r));
    }

    std::vector<Asked> asked;
    std::size_t next = 0;
    bool refuseAll = false;
};

class ScriptedWebView : public platform::WebView {
public:
    struct Load {
        std::string what; // the URL, or the HTML
        std::string base;
        bool isString;
    };

    void loadURL(const std::string& url) override { loads.push_back({url, "", false}); }
    // As the real view answers on the next turn: the page shows ("complete", then "locationChange"),
    // or, for a page the test made one the layout refuses, the page before stays and an error comes.
    void loadString(const std::string& html, const std::string& baseUrl) override
    {
        loads.push_back({html, baseUrl, true});
        if (refused.count(html)) {
            postEvent([] {
                return std::make_shared<platform::ErrorEvent>(
                    "Cannot show the page: its boxes nest too deeply to lay out", 2002);
            });
            return;
        }
        _location = baseUrl.empty() ? "about:blank" : baseUrl;
        std::string location = _location;
        postEvent([] { return std::make_shared<platform::Event>(platform::Event::COMPLETE); });
        postEvent([location] {
            return std::make_shared<platform::LocationChangeEvent>(platform::LocationChangeEvent::LOCATION_CHANGE,
                                                                   location, false);
        });
    }
    void raiseError(const std::string& text, bool* prevented = nullptr)
    {
        platform::ErrorEvent e(text);
        bool notPrevented = dispatchEvent(e);
        if (prevented)
            *prevented = !notPrevented;
    }
    void raiseIOError(const std::string& text)
    {
        platform::IOErrorEvent e(text);
        dispatchEvent(e);
    }
    // A link the child taps: the web view's own handling, after the page's listeners.
    void tapLink(const std::string& address) { followLink(address); }
    const std::string& lastShown() const { return loads.back().what; }

    std::vector<Load> loads;
    // Pages (their HTML) the layout refuses.
    std::set<std::string> refused;
};

// Installs itself as the HTTP service, the web view factory and the system's address opener.
struct ScriptedWeb {
    ScriptedWeb()
    {
        platform::HttpService::install(http);
        platform::WebView::setFactory([this] {
            auto v = std::make_shared<ScriptedWebView>();
            views.push_back(v);
            return v;
        });
        platform::SystemUrlOpener::setHandler(
            [this](const std::string& url, const std::string&) { opened.push_back(url); });
    }
    ~ScriptedWeb()
    {
        platform::SystemUrlOpener::setHandler(nullptr);
        platform::WebView::resetFactory();
        platform::HttpService::install(nullptr);
    }
    ScriptedWebView& view() { return *views.back(); }

    std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
    std::vector<std::shared_ptr<ScriptedWebView>> views;
    std::vector<std::string> opened;
};

} // namespace scenetest
