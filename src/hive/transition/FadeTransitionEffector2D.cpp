#include "hive/transition/FadeTransitionEffector2D.h"

#include "platform/display/DisplayObjectContainer.h"

namespace hive {

FadeTransitionEffector2D::FadeTransitionEffector2D(std::string soundRef, double speed)
    : BasicTransitionEffector2D(std::move(soundRef)), transitionSpeed(speed)
{
}

void FadeTransitionEffector2D::beginTransition()
{
    // The instant begin ends at once without a source or for the same scene; otherwise its one step is
    // already a fade step on the opacities the roots have now, which may end the fade there.
    BasicTransitionEffector2D::beginTransition();
    if (!_isTransiting)
        return;
    if (auto source = sourceSceneDObj())
        source->setAlpha(1);
    if (auto target = targetSceneDObj())
        target->setAlpha(0);
}

void FadeTransitionEffector2D::step()
{
    if (_isTransiting)
        fadeStep();
}

void FadeTransitionEffector2D::fadeStep()
{
    auto source = sourceSceneDObj();
    auto target = targetSceneDObj();
    double alpha = source ? source->alpha() : 0;
    alpha -= alpha * transitionSpeed;
    if (source)
        source->setAlpha(alpha);
    if (target)
        target->setAlpha(1 - alpha);
    if (alpha <= 0.01)
        endTransition();
}

void FadeTransitionEffector2D::cancelTransition()
{
    if (_isTransiting) {
        if (auto source = sourceSceneDObj())
            source->setAlpha(1);
    }
    BasicTransitionEffector2D::cancelTransition();
}

void FadeTransitionEffector2D::endTransition()
{
    if (auto source = sourceSceneDObj())
        source->setAlpha(0);
    if (auto target = targetSceneDObj())
        target->setAlpha(1);
    BasicTransitionEffector2D::endTransition();
}

} // namespace hive
