/*
 * Plays the outcome of a finish press on the game. The press method asks the rules and begins a
 * record, which accept or refuse then completes and logs, so the press comes first. Accept also
 * gives its listeners a callback that leads to the end of the game, and playDefault runs the same
 * callback after a delay.
 */
#include "app/scene/game/directed_play/FinishPlayback.h"

#include "app/data/LocalStatsLogging.h"
#include "app/scene/game/directed_play/DirectedPlayGameManager.h"
#include "app/scene/game/directed_play/IDirectedPlayDropTarget.h"
#include "platform/time/Scheduler.h"

namespace app {

DirectedPlayOutcome FinishPlayback::press(StatsActivity activity)
{
    _record = StatsRecord::now(StatsEvent::Answer, activity, game._rules->statsNumber());
    return game._rules->finish();
}

void FinishPlayback::accept()
{
    game.beginSwipeInterrupt();
    game.setCounterClicksEnabled(false);
    game.markWon();
    // Kept alive through the dispatch: a listener may end the game at once.
    auto keep = game.sharedAs<DirectedPlayGameManager>();
    game.correctAnswerSignal.dispatch(game.gameOverCallback());
    game.disable();
    game.onAnswerAccepted();
    _record.outcome = StatsOutcome::Correct;
    LocalStatsLogging::log(_record);
}

void FinishPlayback::refuse(bool flag)
{
    // The rules counted the wrong answer already; the template without rules counts its own.
    if (!game._rules)
        ++game._waCount;
    game.incorrectAnswerSignal.dispatch(flag);
    _record.outcome = StatsOutcome::Incorrect;
    LocalStatsLogging::log(_record);
}

std::function<void()> FinishPlayback::gameOverCallback() const
{
    // Held weakly, so a listener or timer that keeps the callback does not keep the game alive;
    // with the game gone the call does nothing.
    std::weak_ptr<DirectedPlayGameManager> weak = game.sharedAs<DirectedPlayGameManager>();
    return [weak] {
        if (auto self = weak.lock())
            self->onGameOver();
    };
}

void FinishPlayback::endGame()
{
    if (gameOverSent || game._destroyed)
        return;
    // Set before the dispatch, so a listener that comes back here finds the end already sent.
    gameOverSent = true;
    game.endSwipeInterrupt();
    game._gameOver.dispatch();
}

void FinishPlayback::playDefault()
{
    int occupied = 0;
    for (const auto& t : game.targets)
        if (t->occupant())
            ++occupied;
    // With a number of 3, two occupied zones restart the game and three win it.
    if (occupied != game.currentNumber) {
        game.restart();
        return;
    }
    game.disable();
    game.markWon();
    game.setCounterClicksEnabled(false);
    delayed = platform::callAfter(DEFAULT_FINISH_DELAY_MS, game.gameOverCallback());
}

} // namespace app
