/*
 * Detects a flick from the last two sampled positions of a draggable. The owner calls
 * resetSamples() at pick-up and updateDrag() while it is held; the drop signal then compares the
 * two samples. The target is held weakly, so this component does not keep it alive.
 */
#include "app/scene/game/freeplay/collect_items/FlickGestureComponent.h"

#include "hive/dragdrop/Draggable.h"

#include <cmath>

namespace app {

FlickGestureComponent::FlickGestureComponent(const std::shared_ptr<hive::Draggable>& target, double distance)
    : swipeDetectDist(distance)
{
    setTarget(target);
}

FlickGestureComponent::~FlickGestureComponent()
{
    destroy();
}

// Detaches from the previous target before attaching to the new one, so a drop is not reported
// twice; null just detaches. The signal is given a plain this, which is why the destructor also
// comes through here.
void FlickGestureComponent::setTarget(const std::shared_ptr<hive::Draggable>& target)
{
    if (auto previous = _target.lock())
        previous->draggableDropSignal.remove(this, &FlickGestureComponent::onTargetDrop);
    _target = target;
    if (target)
        target->draggableDropSignal.add(this, &FlickGestureComponent::onTargetDrop);
}

void FlickGestureComponent::updateDrag()
{
    lastPos = currentPos;
    if (auto target = _target.lock())
        currentPos = {target->x(), target->y()};
}

void FlickGestureComponent::resetSamples()
{
    // If the target is gone, the old position stays and both samples still become equal, so no
    // flick is measured.
    if (auto target = _target.lock())
        currentPos = {target->x(), target->y()};
    lastPos = currentPos;
}

void FlickGestureComponent::onTargetDrop(std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>)
{
    // From (100, 100) to (130, 140) the length is 50: with a distance of 25 it dispatches (0.6,
    // 0.8), while with 50 nothing is sent, as the length must exceed it.
    const double dx = currentPos.x - lastPos.x;
    const double dy = currentPos.y - lastPos.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len > swipeDetectDist)
        swipeSignal.dispatch(dx / len, dy / len);
}

void FlickGestureComponent::destroy()
{
    setTarget(nullptr);
    lastPos = {0, 0};
    currentPos = {0, 0};
    swipeSignal.removeAll();
}

} // namespace app
