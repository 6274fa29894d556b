/*
 * Connects the group games' rules with the creatures standing in dropTargetMarkers. Moves and
 * finish presses come back from the rules as outcomes, which are turned into signals, counter
 * frames or answer playback. The help methods record the mode before they touch the slots, because
 * later calls to reapplyHelp depend on what the rules then ask for. Creatures in draggables are
 * stepped and disabled after the base game.
 */
#include "app/scene/game/directed_play/DirectedPlayGroupGameManager.h"

#include "app/scene/game/directed_play/DirectedPlayGroupCreature.h"
#include "app/scene/game/directed_play/MarkerSlots.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"

#include <algorithm>
#include <cstdlib>

namespace app {

void DirectedPlayGroupGameManager::highlightSingle(int index)
{
    MarkerSlots::highlightOccupiedAt(dropTargetMarkers, index);
}

void DirectedPlayGroupGameManager::highlightEmptyMarkers(int num)
{
    helpModes().silhouettes();
    // The sign is dropped, so a signed difference can be passed: 3 placed of 5 gives -2, and two
    // empty slots light up.
    MarkerSlots::showEmpty(dropTargetMarkers, std::abs(num));
}

void DirectedPlayGroupGameManager::unHighlightEmptyMarkers()
{
    // Hides the silhouettes but leaves the help mode as it was, so reapplyHelp can bring them
    // back.
    MarkerSlots::hideEmpty(dropTargetMarkers);
}

void DirectedPlayGroupGameManager::showExtraCreatures(int count)
{
    helpModes().extraCreatures();
    MarkerSlots::highlightOccupied(dropTargetMarkers, count);
}

void DirectedPlayGroupGameManager::cancelAllHighlights()
{
    MarkerSlots::unhighlightCreatures(dropTargetMarkers);
}

void DirectedPlayGroupGameManager::reapplyHelp()
{
    if (_rules->helpActive())
        MarkerSlots::showHelp(dropTargetMarkers, help());
}

void DirectedPlayGroupGameManager::updateCounter()
{
    if (counter)
        counter->showFrame(_rules->counterFrame());
}

void DirectedPlayGroupGameManager::releaseTaken()
{
    updateCounter();
    userInteractionSignal.dispatch(false);
}

void DirectedPlayGroupGameManager::keepStepping(const std::shared_ptr<DirectedPlayGroupCreature>& creature)
{
    // A second entry for the same creature would give it an extra update per frame.
    if (std::find(draggables.begin(), draggables.end(), creature) == draggables.end())
        draggables.push_back(creature);
}

bool DirectedPlayGroupGameManager::taken(DirectedPlayOutcome outcome)
{
    if (outcome == DirectedPlayOutcome::Taken)
        return true;
    userInteractionSignal.dispatch(true);
    return false;
}

void DirectedPlayGroupGameManager::playFinishPress(StatsActivity activity)
{
    // Every outcome other than Correct takes the refuse path, so too few and too many sound alike
    // here.
    if (answers.press(activity) == DirectedPlayOutcome::Correct)
        answers.accept();
    else
        answers.refuse(false);
}

void DirectedPlayGroupGameManager::update()
{
    if (!_isEnabled)
        return;
    DirectedPlayGameManager::update();
    // A creature in a zone is also the zone's occupant: it steps twice a frame update.
    for (auto& c : std::vector(draggables))
        c->update();
}

void DirectedPlayGroupGameManager::disable()
{
    if (!_isEnabled)
        return;
    DirectedPlayGameManager::disable();
    // The loop runs over a copy, so a creature that changes draggables while being disabled cannot
    // invalidate the iteration.
    for (auto& c : std::vector(draggables))
        c->disable();
}

void DirectedPlayGroupGameManager::destroy()
{
    // The creatures are registered with the drag and drop, which the base tears down with them.
    draggables.clear();
    DirectedPlayGameManager::destroy();
}

} // namespace app
