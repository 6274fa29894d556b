#pragma once

namespace platform {
class Stage;
}

namespace app {

// Puts the app into full-screen mode and reports the screen size, in whole pixels, that the app is
// laid out for.
class IFullScreenHelper {
public:
    virtual ~IFullScreenHelper() = default;
    virtual void init(platform::Stage& stage) = 0;
    virtual int get_stageW() const = 0;
    virtual int get_stageH() const = 0;
};

} // namespace app
