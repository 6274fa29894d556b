#pragma once

#include "platform/events/Connection.h"

#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace app {

// The round's number, shown over a game for a moment when the host says it: put on top of the
// game's children and taken off a while after the last show.
class NumberFlash {
public:
    static constexpr double X = 640;
    static constexpr double Y = 400;
    static constexpr int SHOW_MS = 1000;

    explicit NumberFlash(std::shared_ptr<platform::DisplayObject> clip = nullptr);
    ~NumberFlash();

    // At the centre of the design; shown over the game, it lets the presses through to the creatures.
    void place();
    // On top of the game; a show while it is shown starts the wait again.
    void show(platform::DisplayObjectContainer& game);
    bool isShownIn(const platform::DisplayObjectContainer& game) const;
    // The pending hiding dropped (the clip stays where it is).
    void cancel();

    const std::shared_ptr<platform::DisplayObject>& clip() const { return _clip; }

private:
    std::shared_ptr<platform::DisplayObject> _clip;
    platform::Connection hiding;
};

} // namespace app
