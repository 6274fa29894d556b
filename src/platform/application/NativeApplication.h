#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace platform {

// The application's life cycle as the window system reports it: "activate" when the window gains
// focus or is restored, "deactivate" when it loses focus or is minimised (one event per real change),
// "exiting" when the window is closed. exit() ends the loop after the current turn.
class NativeApplication : public EventDispatcher {
public:
    static constexpr const char* IDLE_NORMAL = "normal";
    static constexpr const char* IDLE_KEEP_AWAKE = "keepAwake";

    static NativeApplication& instance();
    static void reset();

    bool isActive() const { return _active; }
    // Sends "activate" or "deactivate" when the state really changes.
    void setActive(bool active);
    // Sends a cancelable "exiting"; returns false when a listener prevented it.
    bool requestExit();

    void exit(int code = 0);
    bool exitRequested() const { return _exitRequested; }
    int exitCode() const { return _exitCode; }

    // "normal" or "keepAwake" (the screen saver is inhibited while keeping awake).
    const std::string& systemIdleMode() const { return _idleMode; }
    void setSystemIdleMode(std::string mode);

private:
    bool _active = true;
    bool _exitRequested = false;
    int _exitCode = 0;
    std::string _idleMode = IDLE_NORMAL;
};

} // namespace platform
