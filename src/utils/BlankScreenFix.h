#pragma once

#include "platform/events/Connection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace utils {

// Some devices show a blank screen when a video starts, until the display is turned. This hides
// the app on a black stage, turns the stage away and back, and shows the app again: 200 ms, then
// 400 ms, then 900 ms, so the app is hidden for 1500 ms in all.
//
// A run while one is under way starts the steps again from the first; the orientation and colour
// recorded by the first run are the ones restored. The stage (shared-owned, as the runtime's is)
// and the root are held weakly: a step whose object has gone does nothing to it.
class BlankScreenFix {
public:
    static constexpr int orientedStarted = 200;
    static constexpr int orientedRestored = 400;
    static constexpr int visibleActivated = 900;

    static void run(platform::Stage& stage, const std::shared_ptr<platform::DisplayObject>& root);

    static bool runningFix() { return state().runningFix; }
    // Cancels pending steps and forgets everything (between tests).
    static void reset();

private:
    struct State {
        std::weak_ptr<platform::Stage> stage;
        std::weak_ptr<platform::DisplayObject> root;
        std::string defaultOriented;
        std::uint32_t stageColor = 0;
        std::string toOrientation;
        bool runningFix = false;
        platform::Connection orientedStartedTimer;
        platform::Connection orientedRestoredTimer;
        platform::Connection visibleActivatedTimer;
    };
    static State& state();
    static void cancelSteps();
    static void turnAway();
    static void turnBack();
    static void showAgain();
};

} // namespace utils
