#pragma once

#include <memory>

namespace platform {
class Stage;
}

namespace app {

// The full-screen extension: immersive full-screen mode where the system has one, a plain
// full-screen mode, and the screen sizes in pixels. The platform layer has no such extension, so
// this is its stand-in for this desktop: immersive mode is not supported, plain full screen is the
// stage's interactive full screen, and both sizes are the stage's full-screen size. Tests replace
// it to script a device with immersive mode.
class FullScreenExtension {
public:
    virtual ~FullScreenExtension() = default;

    // The extension in use (this desktop's unless one was installed).
    static std::shared_ptr<FullScreenExtension> instance();
    // Installs an extension; null goes back to this desktop's.
    static void setInstance(std::shared_ptr<FullScreenExtension> extension);

    // The stage must outlive the extension's use of it.
    virtual void setStage(platform::Stage& stage) { _stage = &stage; }
    virtual bool isImmersiveModeSupported() const { return false; }
    // Switches immersive mode on; returns whether it took.
    virtual bool immersiveMode(bool sticky);
    // Plain full-screen mode; returns whether it took.
    virtual bool fullScreen();
    virtual int immersiveWidth() const;
    virtual int immersiveHeight() const;
    virtual int fullScreenWidth() const;
    virtual int fullScreenHeight() const;

protected:
    platform::Stage* _stage = nullptr;
};

} // namespace app
