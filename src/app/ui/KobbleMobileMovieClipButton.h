#pragma once

#include "hive/ui/MobileMovieClipButton.h"
#include "platform/events/Connection.h"

#include <cstdint>

namespace app {

// The app's push button. It guards against long presses and double taps: a tap clicks only when the
// finger comes up on the button within actionThreshold ms of touching it or of sliding onto it, and
// the button then ignores the child for REFRACTION_DURATION ms. Only a release on the button counts
// (the base's release anywhere on the stage is not used), and that release goes no further.
class KobbleMobileMovieClipButton : public hive::MobileMovieClipButton {
public:
    static constexpr int REFRACTION_DURATION = 2000;

    using hive::MobileMovieClipButton::MobileMovieClipButton;

    // Cancels a pending unlock, then the base's destroy.
    void destroy() override;

protected:
    // The base's press listener, and on the clip: release (the click test), roll-over (a press) and
    // roll-out.
    void addClipEventListeners() override;
    void removeClipEventListeners() override;

    void lock();
    void unlock();

    // Press and roll-over.
    void handleMouseDown(platform::MouseEvent& e) override;
    // Release on the clip.
    void handleMouseUp(platform::MouseEvent& e) override;
    void handleRollOut(platform::MouseEvent& e);

    // The pending unlock; releasing it cancels the unlock.
    platform::Connection refractionPeriodID;
    bool locked = false;
    // Milliseconds since start-up at the last press or roll-over.
    std::int64_t mouseDownAtTime = 0;
    // The longest press, in milliseconds, that still clicks.
    int actionThreshold = 220;

private:
    // The pointer came onto the button and has not left it: the press that comes with the same touch
    // is then the same press (no second sound).
    bool _pointerOver = false;
};

} // namespace app
