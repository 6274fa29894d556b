/*
 * Asks the expansion-file service for its status and offers a retry when no answer comes in time.
 * A request starts a one-shot timer; the status event stops it, and if it runs out first an alert
 * appears whose button repeats the request. All of this lives in a shared State object, so that an
 * alert left open after destroy finds nothing to act on.
 */
#include "app/obb/OBBStatusRequest.h"

#include "app/utils/AndroidExtensions.h"
#include "app/utils/DebugHelper.h"
#include "platform/core/Debug.h"
#include "platform/device/ExpansionFiles.h"
#include "platform/device/ExpansionFilesEvent.h"
#include "platform/time/Timer.h"

#include <stdexcept>

namespace app {

struct OBBStatusRequest::State : std::enable_shared_from_this<State> {
    std::shared_ptr<platform::ExpansionFiles> files;
    int mainVersion = 1;
    int patchVersion = 1;
    // Stays true after a timeout, so a late answer still ends the wait and makes the open alert's
    // retry do nothing.
    bool waiting = false;
    std::shared_ptr<platform::Timer> timer;
    platform::Connection statusConnection;
    platform::Connection timerConnection;

    void request()
    {
        // The flag and the timer are set before the status is asked for, so an answer that arrives
        // during getStatus clears them properly.
        waiting = true;
        timer->reset();
        timer->start();
        files->getStatus(mainVersion, patchVersion);
    }

    void onTimeout()
    {
        if (!waiting)
            return;
        DebugHelper::log("OBB status: no answer");
        std::weak_ptr<State> weak = weak_from_this();
        try {
            AndroidExtensions::getInstance()->showAlert(TIMEOUT_TITLE, TIMEOUT_MESSAGE, RETRY_BUTTON, [weak] {
                if (auto self = weak.lock(); self && self->waiting)
                    self->request();
            });
        } catch (const std::exception& error) {
            platform::trace(std::string("OBBStatusRequest: cannot show the alert: ") + error.what());
        }
    }
};

OBBStatusRequest::OBBStatusRequest(std::shared_ptr<platform::ExpansionFiles> expansionFiles, int mainVersion,
                                   int patchVersion)
    : _state(std::make_shared<State>())
{
    _state->files = std::move(expansionFiles);
    _state->mainVersion = mainVersion;
    _state->patchVersion = patchVersion;
    _state->timer = platform::Timer::create(TIMEOUT_MS, 1);
    // A raw pointer, because a shared one captured by a listener on the state's own timer would
    // form a cycle and keep the state alive.
    State* s = _state.get();
    _state->statusConnection =
        _state->files->addEventListener(platform::ExpansionFilesEvent::STATUS, [s](platform::Event&) {
            s->waiting = false;
            s->timer->stop();
        });
    _state->timerConnection = _state->timer->addEventListener(platform::TimerEvent::TIMER_COMPLETE,
                                                              [s](platform::Event&) { s->onTimeout(); });
}

OBBStatusRequest::~OBBStatusRequest()
{
    destroy();
}

void OBBStatusRequest::request()
{
    if (_state)
        _state->request();
}

void OBBStatusRequest::destroy()
{
    if (!_state)
        return;
    // Cleared before the reset, because an alert callback may hold its own reference for a moment
    // and must then find nothing waiting.
    _state->timer->stop();
    _state->waiting = false;
    _state.reset();
}

bool OBBStatusRequest::waiting() const
{
    return _state && _state->waiting;
}

} // namespace app
