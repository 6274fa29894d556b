/*
 * Runs a chain of timed steps over one shared state: run hides the root and arms turnAway, which
 * arms turnBack, which arms showAgain. Each step arms its successor even when the stage has gone,
 * so the chain still reaches the end and clears runningFix.
 */
#include "utils/BlankScreenFix.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/time/Scheduler.h"

namespace utils {

namespace {

// The result differs from the current orientation in every branch, so the stage really turns:
// "upsideDown" gives "rotatedLeft", and either rotated one gives "upsideDown".
std::string orientationToTurnTo(const std::string& current)
{
    if (current == "unknown")
        return "rotatedRight";
    if (current == "upsideDown")
        return "rotatedLeft";
    if (current == "rotatedLeft" || current == "rotatedRight")
        return "upsideDown";
    return "rotatedLeft";
}

} // namespace

BlankScreenFix::State& BlankScreenFix::state()
{
    static State s;
    return s;
}

void BlankScreenFix::run(platform::Stage& stage, const std::shared_ptr<platform::DisplayObject>& root)
{
    auto& s = state();
    // A stage that no shared_ptr owns yields null here, and the later steps then skip it.
    s.stage = std::dynamic_pointer_cast<platform::Stage>(stage.weak_from_this().lock());
    s.root = root;
    // During a running fix the stage is already black and perhaps turned; recording that would
    // make it the state to restore.
    if (!s.runningFix) {
        s.defaultOriented = stage.orientation();
        s.stageColor = stage.color();
    }
    // A timer left from the earlier chain would otherwise turn the stage or show the app too soon.
    cancelSteps();
    s.runningFix = true;
    s.toOrientation = orientationToTurnTo(stage.orientation());
    if (root)
        root->setVisible(false);
    stage.setColor(0);
    s.orientedStartedTimer = platform::callAfter(orientedStarted, [] { turnAway(); });
}

void BlankScreenFix::turnAway()
{
    auto& s = state();
    if (auto stage = s.stage.lock())
        stage->setOrientation(s.toOrientation);
    s.orientedRestoredTimer = platform::callAfter(orientedRestored, [] { turnBack(); });
}

void BlankScreenFix::turnBack()
{
    auto& s = state();
    if (auto stage = s.stage.lock())
        stage->setOrientation(s.defaultOriented);
    s.visibleActivatedTimer = platform::callAfter(visibleActivated, [] { showAgain(); });
}

void BlankScreenFix::showAgain()
{
    auto& s = state();
    if (auto root = s.root.lock())
        root->setVisible(true);
    if (auto stage = s.stage.lock())
        stage->setColor(s.stageColor);
    // From here on the next run records orientation and colour afresh.
    s.runningFix = false;
}

void BlankScreenFix::cancelSteps()
{
    auto& s = state();
    s.orientedStartedTimer.disconnect();
    s.orientedRestoredTimer.disconnect();
    s.visibleActivatedTimer.disconnect();
}

void BlankScreenFix::reset()
{
    cancelSteps();
    auto& s = state();
    s.stage.reset();
    s.root.reset();
    s.defaultOriented.clear();
    s.stageColor = 0;
    s.toOrientation.clear();
    s.runningFix = false;
}

} // namespace utils
