#pragma once

#include "app/drawing/DrawManager.h"
#include "app/scene/game/freeplay/number_trace/TraceRound.h"

#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace app {

class HotSpot;

// The tracing stroke controller: besides the strokes, every frame while the pointer is held it
// tests the pointer against the number's hot spots (in the tracing clip's own coordinates, so a
// moved, scaled or turned clip still works), and says drawingComplete once all have been passed.
// Disabling closes an open stroke.
class TraceGameDrawManager : public DrawManager {
public:
    using DrawManager::DrawManager;

    // Makes a hot spot of the clip (which leaves the display); the clip's parent is the space the
    // hot spots are tested in.
    void registerHotSpot(const std::shared_ptr<platform::DisplayObject>& clip);
    void update() override;
    // The pointer, given in the canvas's coordinates: at most one hot spot is touched.
    void testHotSpotContactAtPoint(const platform::Point& point);
    void enable() override;
    void disable() override;
    void destroy() override;

    const std::vector<std::shared_ptr<HotSpot>>& hotSpots() const { return _hotSpots; }
    const TraceRound& round() const { return _round; }
    std::size_t numHotspotsTouched() const { return _round.touchedCount(); }
    bool completeDispatched() const { return _completeDispatched; }

    platform::Signal<> drawingComplete;

private:
    std::vector<std::shared_ptr<HotSpot>> _hotSpots;
    TraceRound _round;
    std::weak_ptr<platform::DisplayObjectContainer> _spotSpace;
    bool _completeDispatched = false;
};

} // namespace app
