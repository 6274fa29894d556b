#include "platform/storage/AsyncFileWrite.h"

#include "platform/core/MainQueue.h"
#include "platform/storage/FileWorker.h"

namespace platform {

// Shared by the handle and the delivery task; only the app's thread touches it.
struct AsyncFileWrite::State {
    Callback onDone;
    bool pending = true;
};

namespace {

void deliver(const std::shared_ptr<AsyncFileWrite::State>& state, FileWriteResult result)
{
    postToMain([state, result = std::move(result)] {
        if (!state->pending)
            return;
        state->pending = false;
        // Moved out first, so that a callback that releases its own handle is safe.
        auto onDone = std::move(state->onDone);
        state->onDone = nullptr;
        if (onDone)
            onDone(result);
    });
}

} // namespace

AsyncFileWrite AsyncFileWrite::start(const std::filesystem::path& path, std::string bytes, Callback onDone)
{
    auto state = std::make_shared<State>();
    state->onDone = std::move(onDone);
    FileWorker::post([state, path, bytes = std::move(bytes)] { deliver(state, writeFileAtomically(path, bytes)); });
    return AsyncFileWrite(state);
}

AsyncFileWrite AsyncFileWrite::refuse(std::string error, Callback onDone)
{
    auto state = std::make_shared<State>();
    state->onDone = std::move(onDone);
    // Through the worker all the same, so that results still come in the order the writes were asked for.
    FileWorker::post([state, error = std::move(error)] {
        FileWriteResult result;
        result.error = error;
        deliver(state, std::move(result));
    });
    return AsyncFileWrite(state);
}

AsyncFileWrite& AsyncFileWrite::operator=(AsyncFileWrite&& other) noexcept
{
    if (this != &other) {
        cancel();
        _state = std::move(other._state);
    }
    return *this;
}

void AsyncFileWrite::cancel()
{
    if (!_state)
        return;
    _state->pending = false;
    _state->onDone = nullptr; // lets go of whatever the callback holds
    _state.reset();
}

bool AsyncFileWrite::pending() const
{
    return _state && _state->pending;
}

} // namespace platform
