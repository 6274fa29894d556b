#pragma once

#include <cstddef>
#include <vector>

namespace app {

// The rules of tracing one number: the hot spots along its strokes, in the tracing clip's
// coordinates, and which of them the child's pointer has passed. At most one is passed per frame;
// the number is traced once all are (at once when there are none).
class TraceRound {
public:
    struct Spot {
        double x = 0, y = 0, width = 0, height = 0;
        bool touched = false;
    };
    enum class Outcome { nothing, touched, completed };

    void addSpot(double x, double y, double width, double height);
    // One frame's pointer, held, at (x, y): the first untouched spot containing it, edges included,
    // is touched. completed comes once, in the frame in which the last spot is touched (or the
    // first frame, without spots); afterwards nothing.
    Outcome touch(double x, double y);

    std::size_t touchedCount() const { return _touched; }
    std::size_t spotCount() const { return _spots.size(); }
    bool complete() const { return _completed; }
    // The index of the spot touched by the last touch that touched one.
    std::size_t lastTouched() const { return _lastTouched; }
    const std::vector<Spot>& spots() const { return _spots; }

private:
    std::vector<Spot> _spots;
    std::size_t _touched = 0;
    std::size_t _lastTouched = 0;
    bool _completed = false;
};

} // namespace app
