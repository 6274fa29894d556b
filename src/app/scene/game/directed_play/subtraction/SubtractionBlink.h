#pragma once

#include "platform/events/Connection.h"

#include <functional>
#include <memory>

namespace platform {
class MovieClip;
class Timer;
} // namespace platform

namespace app {

// The subtraction game's pointing blink: the take-away zone or the origin flips between "on" and
// "off" while the host points at it. At most one blink runs; stopping it puts both clips back on
// "off". A blink asked for before the skin was read (the host can start before the game is on the
// stage) starts once the clips are known.
class SubtractionBlink {
public:
    static constexpr const char* ON_LABEL = "on";
    static constexpr const char* OFF_LABEL = "off";
    static constexpr int BLINK_MS = 200;

    enum class Clip { Zone, Origin };
    using ClipSource = std::function<std::shared_ptr<platform::MovieClip>(Clip)>;

    // clips gives the zone's and the origin's clip (none while the skin is unread).
    explicit SubtractionBlink(ClipSource clips);
    ~SubtractionBlink();

    // ready: the skin is read; otherwise the blink waits for skinRead.
    void start(Clip which, bool ready);
    void stop();
    // The skin is read: a blink asked for earlier starts.
    void skinRead();
    bool isBlinking() const;
    void destroy();

private:
    ClipSource clips;
    std::shared_ptr<platform::Timer> timer;
    std::weak_ptr<platform::MovieClip> blinking;
    enum class Pending { None, Zone, Origin } pending = Pending::None;
    platform::Connection ticks;
};

} // namespace app
