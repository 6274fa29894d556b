/*
 * Wraps a timeline clip so that it can be rewound and have its pointer input switched, with the
 * subject optional in both operations because it is gone after destroy.
 */
#include "app/animation/KobbleMovieClip.h"

#include "app/utils/DebugHelper.h"
#include "platform/timeline/MovieClip.h"

namespace app {

std::shared_ptr<platform::MovieClip> KobbleMovieClip::announced(std::shared_ptr<platform::MovieClip> subject)
{
    DebugHelper::log("KobbleMovieClip constructor");
    return subject;
}

KobbleMovieClip::KobbleMovieClip(std::shared_ptr<platform::MovieClip> subjectclip, bool thiscontain)
    : animation::SuperMovieClip(announced(std::move(subjectclip)), thiscontain)
{
}

void KobbleMovieClip::reset()
{
    if (_subjectClip) // none after destroy
        _subjectClip->gotoAndStop(1);
}

void KobbleMovieClip::setInput(bool on)
{
    // The flag and the wrapper's own input change even without a subject, so isEnabled reports the
    // last request.
    _isEnabled = on;
    setMouseEnabled(on);
    if (_subjectClip) {
        _subjectClip->setMouseEnabled(on);
        _subjectClip->setMouseChildren(on);
    }
}

void KobbleMovieClip::enable()
{
    setInput(true);
}

void KobbleMovieClip::disable()
{
    setInput(false);
}

void KobbleMovieClip::destroy()
{
    // Emptied before the base teardown, so nothing there can reach the old callback.
    callbackOnComplete = {};
    animation::SuperMovieClip::destroy();
}

} // namespace app
