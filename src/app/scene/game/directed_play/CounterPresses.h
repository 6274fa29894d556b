#pragma once

#include <functional>
#include <memory>

namespace platform {
class MouseEvent;
class MovieClip;
} // namespace platform

namespace app {

class MovieClipCounter;

// A game's counter: the counter clip over the counter container's "number_clip" and "highlight",
// and the presses on the container, heard only while listening.
class CounterPresses {
public:
    CounterPresses(std::shared_ptr<platform::MovieClip> container, std::function<void()> pressed);
    ~CounterPresses();

    // The counter over the container's clips; none without a container.
    std::shared_ptr<MovieClipCounter> makeCounter() const;
    void listen(bool on);

private:
    void onPress(platform::MouseEvent& e);

    std::weak_ptr<platform::MovieClip> container;
    std::function<void()> pressed;
    bool listening = false;
};

} // namespace app
