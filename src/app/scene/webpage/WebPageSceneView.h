#pragma once

#include "app/scene/core/view/KobbleSceneView.h"

#include <memory>
#include <string>

namespace platform {
class ErrorEvent;
class Event;
class WebView;
} // namespace platform

namespace app {

// What the privacy page and the store page share: the skin's "back" and "ppTitle" placed at the screen's
// edges, a web view made over the skin's "webViewPlaceholder" the first time the view is on the stage,
// and mail links that the web view cannot follow opened with the system.
class WebPageSceneView : public KobbleSceneView {
public:
    using KobbleSceneView::KobbleSceneView;

    const std::shared_ptr<platform::WebView>& webView() const { return _webView; }
    void destroy() override;

protected:
    // The base's set-up, then the placement, then waiting for the stage.
    void init() override;
    // The first time the view is on the stage.
    virtual void onFirstAddedToStage() = 0;
    // A web view over the placeholder's rectangle on the stage, taken now; the placeholder is hidden.
    // Null, with a debug line, where the platform has no web view.
    std::shared_ptr<platform::WebView> makeWebView();
    std::shared_ptr<platform::DisplayObject> placeholder() const;
    // The navigation button of "back" (the skin's clip when there is none).
    std::shared_ptr<platform::DisplayObject> backButton() const;
    // An error about a mail link: cancelled, and "mailto:" with the text after its last ":" opened
    // with the system. False for any other error.
    static bool openMailLinkOfError(platform::ErrorEvent& e);
    // Stops listening to the web view, takes it off the stage and disposes of it.
    void deinitView();

    std::shared_ptr<platform::WebView> _webView;

private:
    void handleAddedToStage(platform::Event& e);
    bool _waitingForStage = false;
};

} // namespace app
