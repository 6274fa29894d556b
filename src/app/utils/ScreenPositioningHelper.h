#pragma once

#include <limits>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace app {

// The geometry of the 1280 by 800 design space scaled onto the real screen, and alignment of
// objects to the real screen's edges in design units.
//
// init runs once, in the stage set-up; nothing follows later resizes. Until then every value is NaN.
class ScreenPositioningHelper {
public:
    static constexpr const char* BOUNDS_TOP_CENTER = "TOP_CENTER";
    static constexpr const char* BOUNDS_LEFT = "LEFT";
    static constexpr const char* BOUNDS_RIGHT = "RIGHT";
    static constexpr const char* BOUNDS_TOP = "TOP";
    static constexpr const char* BOUNDS_BOTTOM = "BOTTOM";
    static constexpr double ASPECT_16x9 = 16.0 / 9.0;
    static constexpr double ASPECT_16x10 = 1.6;
    static constexpr double ASPECT_4x3 = 4.0 / 3.0;

    static inline double appWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double appHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double stageFullScreenWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double stageFullScreenHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double scaleFactor = std::numeric_limits<double>::quiet_NaN();
    // Screen pixels of each band beside the scaled design; negative when the screen is narrower
    // than the scaled design, which is then cut at both sides.
    static inline double pillarBoxWidth = std::numeric_limits<double>::quiet_NaN();
    // ASPECT_16x9, ASPECT_16x10 or ASPECT_4x3, whichever is nearest to the screen's (the earlier
    // one on a tie).
    static inline double closestAspect = std::numeric_limits<double>::quiet_NaN();

    static void init(double appWidth, double appHeight, double fullScreenWidth, double fullScreenHeight, double scale);

    // Moves the object to a screen edge, measured in its parent's space from the global origin: LEFT
    // and RIGHT set x, TOP and BOTTOM set y, rounded outwards; TOP_CENTER centres x between the edges
    // and sets y unrounded. Any other bound moves nothing. The offsets are added in every case.
    // Throws std::runtime_error "object has no containing entity" without a parent, and
    // std::invalid_argument without an object.
    static void alignToScreenEdge(platform::DisplayObject* object, std::string_view bound, double offsetX = 0,
                                  double offsetY = 0);
    static void alignToScreenEdge(const std::shared_ptr<platform::DisplayObject>& object, std::string_view bound,
                                  double offsetX = 0, double offsetY = 0)
    {
        alignToScreenEdge(object.get(), bound, offsetX, offsetY);
    }

    // Back to the values before init (between tests).
    static void reset();
};

} // namespace app
