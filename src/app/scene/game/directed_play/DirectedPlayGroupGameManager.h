#pragma once

#include "app/scene/game/directed_play/DirectedPlayGameManager.h"

#include <memory>
#include <vector>

namespace app {

class DirectedPlayGroupCreature;

// The view side the two group games share (addition, subtraction): their creatures stand in the
// slots of dropTargetMarkers and step and stop with the game; the help the host switches on
// (silhouettes of empty slots, or highlighted creatures) follows every move once the rules say help
// is on; a finish press is right or wrong, nothing else.
class DirectedPlayGroupGameManager : public DirectedPlayGameManager {
public:
    using DirectedPlayGameManager::DirectedPlayGameManager;

    // The creature of the occupied slot at that rank (from 0).
    void highlightSingle(int index) override;
    // Silhouette mode; the first |num| empty slots show their silhouette.
    void highlightEmptyMarkers(int num);
    void unHighlightEmptyMarkers();
    void cancelAllHighlights();
    bool silhouettesOn() const { return helpModes().silhouettesOn(); }
    bool extraCreaturesOn() const { return helpModes().extraCreaturesOn(); }

    void update() override;
    void disable() override;
    void destroy() override;

protected:
    // The game's rules: the help modes the host switched on and the help they ask for now.
    virtual GroupHelpModes& helpModes() const = 0;
    virtual GroupHelp help() const = 0;

    // Extra-creatures mode; the creatures of the first count occupied slots (none for 0 or less).
    void showExtraCreatures(int count);
    // The help of the active mode, from the third wrong answer on.
    void reapplyHelp();
    // The counter shows the rules' count.
    void updateCounter();
    // A creature let go where the game takes it: the counter follows and the voice-over hears of it.
    void releaseTaken();
    // The creature steps with the game from now on (once).
    void keepStepping(const std::shared_ptr<DirectedPlayGroupCreature>& creature);
    // A move the rules refused is told to the voice-over as a refused action; true when taken.
    bool taken(DirectedPlayOutcome outcome);
    // The press handed to the rules and its outcome played: right or wrong.
    void playFinishPress(StatsActivity activity);

    // The creatures that step with the game: those in the group and those on their way to it.
    std::vector<std::shared_ptr<DirectedPlayGroupCreature>> draggables;
};

} // namespace app
