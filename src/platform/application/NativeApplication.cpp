/*
 * Keeps one application object in a replaceable slot and turns focus and closing into events for
 * its listeners.
 */
#include "platform/application/NativeApplication.h"

#include <SDL.h>

#include <memory>

namespace platform {

namespace {
std::shared_ptr<NativeApplication>& slot()
{
    static std::shared_ptr<NativeApplication> app = std::make_shared<NativeApplication>();
    return app;
}
} // namespace

NativeApplication& NativeApplication::instance()
{
    return *slot();
}

void NativeApplication::reset()
{
    // The slot lets go of the old object, so a reference taken from instance() earlier must not be
    // used after this.
    slot() = std::make_shared<NativeApplication>();
}

void NativeApplication::setActive(bool active)
{
    if (active == _active)
        return;
    // Stored before the event goes out, so a listener reads the new state and a repeated call from
    // it returns at once.
    _active = active;
    Event e(active ? Event::ACTIVATE : Event::DEACTIVATE);
    dispatchEvent(e);
}

bool NativeApplication::requestExit()
{
    Event e(Event::EXITING, false, true);
    return dispatchEvent(e);
}

void NativeApplication::exit(int code)
{
    _exitRequested = true;
    _exitCode = code;
}

void NativeApplication::setSystemIdleMode(std::string mode)
{
    _idleMode = std::move(mode);
    // Without SDL video only the mode is remembered.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (_idleMode == IDLE_KEEP_AWAKE)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

} // namespace platform
