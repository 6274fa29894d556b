#pragma once

#include <optional>

namespace app {

// Facts about the device's input, each decided the first time it is asked and kept for the run.
class TouchscreenInfo {
public:
    // A "finger" or "stylus" touch screen. Deciding it true also sets the system-wide input mode
    // to single touch points.
    static bool isTouchScreen();
    // Running as a desktop windowed application, which this app always does here.
    static bool isWindowedApp();
    // Both gesture and touch events exist.
    static bool supportsGestures();

    // Forgets the decisions (between tests).
    static void reset();

private:
    struct State {
        std::optional<bool> isTouchScreen;
        std::optional<bool> isWindowedApp;
        std::optional<bool> supportsGestures;
    };
    static State& state();
};

} // namespace app
