#pragma once

#include "platform/backend/Runtime.h"
#include "platform/display/Stage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A headless runtime for tests: virtual clock, null audio device, frames stepped one at a time, input
// injected at stage coordinates or on named objects, frames rendered to PNG on demand. It resets the
// process-wide services when it starts and when it ends, so tests do not see each other.
class TestRuntime {
public:
    explicit TestRuntime(int width = 1280, int height = 800, double frameRate = 30);
    ~TestRuntime();

    Runtime& runtime() { return *_runtime; }
    Stage& stage() { return _runtime->stage(); }
    const std::shared_ptr<Stage>& stagePtr() const { return _runtime->stagePtr(); }

    // One loop turn (one frame period of virtual time).
    void step(int frames = 1);
    // Runs turns until at least ms of virtual time has passed.
    void advance(std::int64_t ms);
    std::int64_t now() const;

    // Input, in stage pixels or on the centre of an object found by a "/"-separated name path.
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void click(double x, double y);
    void wheel(double x, double y, int delta);
    void click(std::string_view path);
    void press(std::string_view path);
    void release(std::string_view path);
    bool keyDown(unsigned code);
    bool keyUp(unsigned code);

    // Renders the stage now and returns the unpremultiplied ARGB pixel at a stage point.
    std::uint32_t pixel(int x, int y);
    bool screenshot(const std::string& path);

private:
    static void resetServices();
    std::unique_ptr<Runtime> _runtime;
};

} // namespace platform
