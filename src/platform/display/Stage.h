#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InputRouter.h"
#include "platform/graphics/StageQuality.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The root of the display list. It knows the window's pixel size, the full-screen state, the quality,
// the background colour, the frame rate and the keyboard focus; the app's design space is the app's
// business. The backends feed input through input().
class Stage : public DisplayObjectContainer {
public:
    static constexpr const char* DISPLAY_NORMAL = "normal";
    static constexpr const char* DISPLAY_FULL_SCREEN = "fullScreen";
    static constexpr const char* DISPLAY_FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";

    Stage(int width = 0, int height = 0);
    ~Stage() override;

    // --- geometry (window pixels) ------------------------------------------------------------------
    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Called by the backend; fires "resize" when the size changed.
    void setStageSize(int width, int height);
    int fullScreenWidth() const { return _fullScreenWidth; }
    int fullScreenHeight() const { return _fullScreenHeight; }
    void setFullScreenSize(int width, int height);

    // "normal", "fullScreen" or "fullScreenInteractive". Setting it asks the backend (through the
    // handler) to switch; the stored value changes at once.
    const std::string& displayState() const { return _displayState; }
    void setDisplayState(std::string state);
    void setDisplayStateHandler(std::function<void(const std::string&)> handler);

    // Stored; only "noScale" and "TL" are honoured, which is what the stage does anyway.
    const std::string& scaleMode() const { return _scaleMode; }
    void setScaleMode(std::string v) { _scaleMode = std::move(v); }
    const std::string& align() const { return _align; }
    void setAlign(std::string v) { _align = std::move(v); }

    // --- rendering ---------------------------------------------------------------------------------
    StageQuality quality() const { return _quality; }
    void setQuality(StageQuality q);
    // "low", "medium", "high", "best" in any letter case; returns false (and keeps the quality) otherwise.
    bool setQuality(std::string_view name);
    std::string qualityName() const { return std::string(toString(_quality)); }
    // 0xRRGGBB
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);
    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps) { _frameRate = fps; }
    // Bumps on every change below the stage; the renderer skips a frame when it has not moved.
    std::uint64_t revision() const { return _revision; }

    // --- focus -------------------------------------------------------------------------------------
    // An object, the stage itself, or none. Each change sends focusOut to the old and focusIn to the
    // new one. A focused object that leaves the stage loses the focus. Presses do not move it.
    std::shared_ptr<InteractiveObject> focus() const { return _focus.lock(); }
    void setFocus(const std::shared_ptr<InteractiveObject>& object);

    // --- orientation: stored answers, nothing ever changes or fires on this platform ----------------
    bool autoOrients() const { return _autoOrients; }
    void setAutoOrients(bool v) { _autoOrients = v; }
    const std::string& orientation() const { return _orientation; }
    const std::string& deviceOrientation() const { return _deviceOrientation; }
    void setOrientation(std::string v) { _orientation = std::move(v); }
    // How the device is held; a backend that knows it (or a test) sets it.
    void setDeviceOrientation(std::string v) { _deviceOrientation = std::move(v); }
    bool supportsOrientationChange() const { return false; }

    // --- input -------------------------------------------------------------------------------------
    InputRouter& input() { return _input; }
    const InputRouter& input() const { return _input; }

private:
    friend class DisplayObject;
    friend class DisplayObjectContainer;

    void bumpRevision() { ++_revision; }
    // A focused object is leaving the stage.
    void dropFocusWithin(const DisplayObject& subtree);

    int _width;
    int _height;
    int _fullScreenWidth = 0;
    int _fullScreenHeight = 0;
    std::string _displayState = DISPLAY_NORMAL;
    std::function<void(const std::string&)> _displayStateHandler;
    std::string _scaleMode = "noScale";
    std::string _align = "TL";
    StageQuality _quality = StageQuality::High;
    std::uint32_t _color = 0xFFFFFF;
    double _frameRate = 30;
    std::uint64_t _revision = 1;
    std::weak_ptr<InteractiveObject> _focus;
    bool _autoOrients = false;
    std::string _orientation = "default";
    std::string _deviceOrientation = "default";
    InputRouter _input;
};

} // namespace platform
