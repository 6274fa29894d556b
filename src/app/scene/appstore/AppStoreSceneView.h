#pragma once

#include "app/scene/webpage/WebPageSceneView.h"

#include <string>

namespace platform {
class LocationChangeEvent;
} // namespace platform

namespace app {

// The store page: the built-in page in a web view over the skin. Its app-store and mail links open
// with the system, and every app-store link followed is reported as ("parents", "linkclick", app id).
class AppStoreSceneView : public WebPageSceneView {
public:
    // The viewport's width in design units on a 4:3 screen; wider screens get the whole design width.
    static constexpr double NARROW_WIDTH = 1024;

    explicit AppStoreSceneView(Args args);

    // The embedded page.
    const std::string storeViewHTML;

    // The built-in page's text (a short page when the file is missing).
    static std::string readStoreViewHTML();

protected:
    void init() override;
    void onFirstAddedToStage() override;
    void initView();

    void handleLocationChanging(platform::LocationChangeEvent& e);
    void handleErrorEvent(platform::ErrorEvent& e);
};

} // namespace app
