#pragma once

#include <memory>
#include <string_view>

namespace platform {
class Stage;
}

namespace app {

// Switches the stage's rendering quality: "low" while running, "best" while vector art is drawn
// into bitmaps; other parts of the app set "high" and "medium" by name.
class StageHelper {
public:
    static constexpr const char* _drawQuality = "best";
    static constexpr const char* _defaultQuality = "low";

    // Keeps the stage (weakly: a stage that has gone counts as never given) and sets the default
    // quality.
    static void initialise(platform::Stage& stage);
    // Throws std::logic_error "Utility must be initialised before use" before initialise. A name
    // that is no quality leaves the quality as it is.
    static void setQuality(std::string_view quality);
    static void drawQuality() { setQuality(_drawQuality); }
    static void defaultQuality() { setQuality(_defaultQuality); }

    static std::shared_ptr<platform::Stage> stage() { return _stage.lock(); }

    // Forgets the stage (between tests).
    static void reset() { _stage.reset(); }

private:
    static inline std::weak_ptr<platform::Stage> _stage;
};

} // namespace app
