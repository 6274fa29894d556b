/*
 * Judges a finish press by the sign of difference(): 4 placed of 6 gives -2, a counted wrong
 * answer, TooFew.
 */
#include "app/scene/game/directed_play/DirectedPlayRules.h"

namespace app {

DirectedPlayOutcome DirectedPlayRules::finish()
{
    if (_won)
        return DirectedPlayOutcome::Refused;
    const int d = difference();
    if (d == 0) {
        _won = true;
        return DirectedPlayOutcome::Correct;
    }
    ++_wrongAnswers;
    return d < 0 ? DirectedPlayOutcome::TooFew : DirectedPlayOutcome::TooMany;
}

} // namespace app
