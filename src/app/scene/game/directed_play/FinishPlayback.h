#pragma once

#include "app/data/StatsRecord.h"
#include "app/scene/game/directed_play/DirectedPlayRules.h"
#include "platform/events/Connection.h"

#include <functional>

namespace app {

class DirectedPlayGameManager;

// How a directed-play game plays what its rules make of a finish press: the press handed to the
// rules with the statistics record begun, a right answer (the game won and stopped, the swipe skip
// armed, the voice-over given the end of the game, the answer logged), a wrong one (told and
// logged) and the template's own finish. The game's manager owns one.
class FinishPlayback {
public:
    static constexpr int DEFAULT_FINISH_DELAY_MS = 1000;

    explicit FinishPlayback(DirectedPlayGameManager& game) : game(game) {}
    ~FinishPlayback() { delayed.disconnect(); }

    // The press handed to the game's rules, its record begun with the rules' number.
    DirectedPlayOutcome press(StatsActivity activity);
    void accept();
    // The flag goes to the voice-over (the one-to-one game: too few).
    void refuse(bool flag);
    // The template without rules: every zone holding a piece, as many as the number, ends the game
    // a moment later; otherwise it restarts.
    void playDefault();
    // The end of the game as a callback that is safe after the game is gone.
    std::function<void()> gameOverCallback() const;
    // The game's end, sent once: a swipe and the end of the correct line may both come.
    void endGame();
    void cancel() { delayed.disconnect(); }

    // The record of the last finish press.
    const StatsRecord& record() const { return _record; }

private:
    DirectedPlayGameManager& game;
    StatsRecord _record;
    platform::Connection delayed;
    bool gameOverSent = false;
};

} // namespace app
