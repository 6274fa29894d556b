/*
 * Turns the held pointer into progress along a number: each registered clip becomes a HotSpot here
 * and a rectangle in the TraceRound under the same index, so the index the round reports finds the
 * HotSpot to mark. update feeds the stroke first, then tests the pointer, and the round's
 * completion leads to a single drawingComplete.
 */
#include "app/scene/game/freeplay/number_trace/TraceGameDrawManager.h"

#include "app/drawing/ICanvas.h"
#include "app/scene/game/freeplay/number_trace/HotSpot.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app {

void TraceGameDrawManager::registerHotSpot(const std::shared_ptr<platform::DisplayObject>& clip)
{
    if (!clip)
        return;
    // The parent is read before the HotSpot is made, because that takes the clip off the display.
    if (auto* parent = clip->parent())
        _spotSpace = std::static_pointer_cast<platform::DisplayObjectContainer>(parent->shared_from_this());
    auto spot = std::make_shared<HotSpot>(clip);
    _round.addSpot(spot->x(), spot->y(), spot->width(), spot->height());
    _hotSpots.push_back(std::move(spot));
}

void TraceGameDrawManager::update()
{
    if (!canUpdate())
        return;
    feedStroke();
    testHotSpotContactAtPoint(_canvasMouseCoords);
}

void TraceGameDrawManager::testHotSpotContactAtPoint(const platform::Point& point)
{
    if (!_canvas)
        return;
    platform::Point p = point;
    auto canvasObject = _canvas->container();
    auto space = _spotSpace.lock();
    // If the canvas has no container or the clips' parent is gone, the point is tested
    // unconverted.
    if (canvasObject && space)
        p = space->globalToLocal(canvasObject->localToGlobal(point));
    const TraceRound::Outcome outcome = _round.touch(p.x, p.y);
    // A round without spots completes with nothing touched; the count and range tests keep that
    // case from indexing the empty list.
    if (outcome != TraceRound::Outcome::nothing && _round.touchedCount() > 0 &&
        _round.lastTouched() < _hotSpots.size())
        _hotSpots[_round.lastTouched()]->setTouched(true);
    if (_round.complete() && !_completeDispatched) {
        _completeDispatched = true;
        drawingComplete.dispatch();
    }
}

void TraceGameDrawManager::enable()
{
    if (_isEnabled)
        return;
    for (const auto& s : _hotSpots)
        s->enable();
    DrawManager::enable();
}

void TraceGameDrawManager::disable()
{
    if (!_isEnabled)
        return;
    for (const auto& s : _hotSpots)
        s->disable();
    setIsDrawing(false);
    DrawManager::disable();
}

void TraceGameDrawManager::destroy()
{
    for (const auto& s : _hotSpots)
        s->destroy();
    _hotSpots.clear();
    drawingComplete.removeAll();
    DrawManager::destroy();
}

} // namespace app
