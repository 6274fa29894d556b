#pragma once

#include "platform/storage/FileIO.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// A whole-file write on the file worker (writeFileAtomically), whose result comes back on the app's
// thread through the main queue, never inside start(). The returned handle stands for the caller's
// interest in the result: releasing it (or cancel) drops the result, so an owner that is gone is
// never called. The write itself still happens, so a save asked for is never lost.
class AsyncFileWrite {
public:
    using Callback = std::function<void(const FileWriteResult&)>;

    [[nodiscard]] static AsyncFileWrite start(const std::filesystem::path& path, std::string bytes, Callback onDone);
    // A write refused before it started: the error is delivered the same way as an I/O error.
    [[nodiscard]] static AsyncFileWrite refuse(std::string error, Callback onDone);

    AsyncFileWrite() = default;
    AsyncFileWrite(AsyncFileWrite&& other) noexcept = default;
    AsyncFileWrite& operator=(AsyncFileWrite&& other) noexcept;
    AsyncFileWrite(const AsyncFileWrite&) = delete;
    AsyncFileWrite& operator=(const AsyncFileWrite&) = delete;
    ~AsyncFileWrite() { cancel(); }

    // Call on the app's thread.
    void cancel();
    // True until the result has been delivered or dropped.
    bool pending() const;

    struct State;

private:
    explicit AsyncFileWrite(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

} // namespace platform
