#pragma once

namespace hive {

// Where a scene is in its life cycle.
struct SceneStates {
    static constexpr unsigned STATE_PARKED = 0;      // no scene view (at creation and after park)
    static constexpr unsigned STATE_PREPARED = 1;    // view built, not active
    static constexpr unsigned STATE_ACTIVATED = 2;   // view built, enabled and active
    static constexpr unsigned STATE_DEACTIVATED = 3; // view built, disabled after having been active
};

} // namespace hive
