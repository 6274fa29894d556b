/*
 * Turns pointer events on the clip into guarded clicks. handleMouseDown stamps the time when a
 * finger lands on or slides onto the button, and handleMouseUp measures the release against that
 * stamp to decide whether onClick runs. A click locks the button; while it is locked both handlers
 * return at once, until the scheduled unlock clears the flag.
 */
#include "app/ui/KobbleMobileMovieClipButton.h"

#include "app/utils/DebugHelper.h"
#include "platform/display/MouseEvent.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"

namespace app {

void KobbleMobileMovieClipButton::destroy()
{
    refractionPeriodID.disconnect();
    hive::MobileMovieClipButton::destroy();
}

void KobbleMobileMovieClipButton::addClipEventListeners()
{
    hive::MobileMovieClipButton::addClipEventListeners();
    if (!_clip)
        return;
    _clip->addEventListener(platform::MouseEvent::MOUSE_UP, this, &KobbleMobileMovieClipButton::handleMouseUp);
    _clip->addEventListener(platform::MouseEvent::ROLL_OVER, this, &KobbleMobileMovieClipButton::handleMouseDown);
    _clip->addEventListener(platform::MouseEvent::ROLL_OUT, this, &KobbleMobileMovieClipButton::handleRollOut);
}

void KobbleMobileMovieClipButton::removeClipEventListeners()
{
    if (_clip) {
        _clip->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &KobbleMobileMovieClipButton::handleMouseUp);
        _clip->removeEventListener(platform::MouseEvent::ROLL_OVER, this,
                                   &KobbleMobileMovieClipButton::handleMouseDown);
        _clip->removeEventListener(platform::MouseEvent::ROLL_OUT, this, &KobbleMobileMovieClipButton::handleRollOut);
    }
    hive::MobileMovieClipButton::removeClipEventListeners();
}

void KobbleMobileMovieClipButton::lock()
{
    locked = true;
    // The connection lives in this object, so a destroyed button is never unlocked.
    refractionPeriodID = platform::callAfter(REFRACTION_DURATION, [this] { unlock(); });
}

void KobbleMobileMovieClipButton::unlock()
{
    locked = false;
    refractionPeriodID.disconnect();
}

void KobbleMobileMovieClipButton::handleMouseDown(platform::MouseEvent& e)
{
    // A press ignored here leaves the old mouseDownAtTime in place. If the lock ends while that
    // finger is still down, its release is measured from the earlier press, more than 2000 ms
    // back, and fails the threshold.
    if (locked || !_isEnabled)
        return;
    const bool sameTouch = e.type() == platform::MouseEvent::MOUSE_DOWN && _pointerOver;
    _pointerOver = true;
    // Stamped again even for the same touch, so the time held counts from the press and not from
    // the roll-over before it.
    mouseDownAtTime = platform::getTimer();
    if (sameTouch)
        return;
    showEnabledOverState();
    playClickSound();
}

void KobbleMobileMovieClipButton::handleMouseUp(platform::MouseEvent& e)
{
    if (locked || !_isEnabled)
        return;
    _pointerOver = false;
    const std::int64_t held = platform::getTimer() - mouseDownAtTime;
    DebugHelper::log("KobbleMobileMovieClipButton : held ms", held);
    // The limit itself still clicks: 220 ms passes, 221 does not. A refused release neither locks
    // the button nor stops the event.
    if (held > actionThreshold)
        return;
    // Locked before the handler runs, because the handler may call destroy, which must find the
    // pending unlock to cancel it.
    lock();
    if (_isEnabled)
        showDefaultEnabledState();
    e.stopImmediatePropagation();
    if (onClick) {
        // The handler may destroy this button; call copies and touch nothing afterwards.
        ClickHandler handler = onClick;
        ClickParams params = onClickParams;
        handler(params);
    }
}

void KobbleMobileMovieClipButton::handleRollOut(platform::MouseEvent&)
{
    _pointerOver = false;
    if (_isEnabled)
        showDefaultEnabledState();
}

} // namespace app
