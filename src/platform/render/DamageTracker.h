#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class BitmapData;

// One thing a frame paints: an object's own content (or its content drawn as part of a mask), with
// everything that decides its pixels.
struct DrawRecord {
    const void* object = nullptr;
    int role = 0;               // 0: content, 1: mask coverage
    std::uint64_t revision = 0; // the content's revision
    Matrix matrix;              // where it lands
    double alpha = 1;
    std::uint64_t group = 0; // signature of the groups, effects and masks around it
    int form = 0;            // how it is drawn: 0 its raster, 1 a raster of another scale, 2 its vectors
    Rectangle box;           // the device pixels it can touch, effects of enclosing groups included
    // A bitmap's pixels: when only their revision changed, only the boxes they changed are damaged.
    const BitmapData* data = nullptr;
    std::uint64_t dataRevision = 0;
    double reachX = 0, reachY = 0; // how far enclosing effects spread a change
    bool operator==(const DrawRecord&) const = default;
};

// Joins regions whose common box adds little area to what they cover, so overlapping and touching
// pieces become one.
void mergeRegions(std::vector<Rectangle>& regions);

// Finds the regions of a frame that can differ from the one before: the old and new boxes of every
// record that appeared, disappeared, changed or moved in the paint order.
class DamageTracker {
public:
    void beginFrame();
    // owner tells apart two objects that lived at the same address one after the other; an object
    // without one (not held by a shared_ptr) always counts as changed.
    void record(const DrawRecord& r, std::weak_ptr<const void> owner);
    // Device boxes (whole pixels) to redraw, overlapping ones merged, after which this frame is the
    // one compared against.
    std::vector<Rectangle> endFrame();
    // The next frame is compared against nothing (everything in it is new).
    void reset();

private:
    struct Key {
        const void* object;
        int role;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<const void*>()(k.object) * 31u + std::size_t(k.role);
        }
    };
    struct Entry {
        DrawRecord record;
        std::weak_ptr<const void> owner;
        std::uint32_t order;
    };

    std::unordered_map<Key, Entry, KeyHash> _previous;
    std::unordered_map<Key, Entry, KeyHash> _current;
    std::uint32_t _order = 0;
};

} // namespace platform
