/*
 * Blinks one clip at a time with a single reused timer. A request made before the skin is read is
 * kept in pending, and skinRead replays it. The clip is held weakly, so a tick after it has gone
 * does nothing.
 */
#include "app/scene/game/directed_play/subtraction/SubtractionBlink.h"

#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"

#include <optional>
#include <string>

namespace app {

SubtractionBlink::SubtractionBlink(ClipSource clips_) : clips(std::move(clips_)) {}

SubtractionBlink::~SubtractionBlink()
{
    destroy();
}

void SubtractionBlink::start(Clip which, bool ready)
{
    // This clears pending as well, so the new request has to be stored after it.
    stop();
    if (!ready)
        pending = which == Clip::Zone ? Pending::Zone : Pending::Origin;
    auto clip = clips(which);
    if (!clip)
        return;
    blinking = clip;
    if (!timer) {
        timer = platform::Timer::create(BLINK_MS);
        ticks = timer->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
            auto c = blinking.lock();
            if (!c)
                return;
            // stop left the clip on "off", so the first tick, 200 ms after the start, turns it on.
            c->gotoAndStop(c->currentLabel() == std::optional<std::string>(ON_LABEL) ? OFF_LABEL : ON_LABEL);
        });
    }
    timer->reset();
    timer->start();
}

void SubtractionBlink::stop()
{
    pending = Pending::None;
    if (timer)
        timer->reset();
    blinking.reset();
    for (const auto& clip : {clips(Clip::Zone), clips(Clip::Origin)})
        if (clip)
            clip->gotoAndStop(OFF_LABEL);
}

void SubtractionBlink::skinRead()
{
    // Copied out first, because start clears pending through stop.
    const Pending asked = pending;
    pending = Pending::None;
    if (asked != Pending::None)
        start(asked == Pending::Zone ? Clip::Zone : Clip::Origin, true);
}

bool SubtractionBlink::isBlinking() const
{
    return timer && timer->running();
}

void SubtractionBlink::destroy()
{
    // The tick handler captures a bare this, so it must be disconnected before this object goes.
    ticks.disconnect();
    if (timer)
        timer->stop();
    timer.reset();
}

} // namespace app
