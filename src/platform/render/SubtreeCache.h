#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/graphics/CairoHandles.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class DisplayObject;
class EventDispatcher;

// Whole subtrees of objects that ask for it (cacheAsBitmap) drawn once into one image at the scale
// they are shown at, and blitted at whole-pixel offsets while nothing inside them changes: a dragged
// piece of vector art then costs one blit a frame. An entry is keyed by the object and made afresh
// when its signature (the subtree's contents, placements and effects, the scale and the quality)
// changes. The renderer makes and reads the entries; this class only keeps them.
class SubtreeCache {
public:
    // Largest image kept (pixels); a larger subtree is drawn object by object.
    static constexpr double MAX_PIXELS = 4096.0 * 4096.0;
    // Entries unused for this many frames are dropped.
    static constexpr std::uint64_t KEEP_FRAMES = 90;

    struct Entry {
        std::weak_ptr<const EventDispatcher> owner;
        std::uint64_t signature = 0;
        SurfacePtr surface;  // null: the subtree draws nothing (or is too large: see tooLarge)
        Rectangle box;       // the image's pixels, relative to the object's origin on the device
        bool tooLarge = false;
        std::uint64_t lastFrame = 0;
        std::uint64_t madeFrame = 0;
    };

    SubtreeCache() = default;
    SubtreeCache(const SubtreeCache&) = delete;
    SubtreeCache& operator=(const SubtreeCache&) = delete;

    // The entry of the object, current for the signature, or null when it must be made again (the
    // caller then fills the returned slot via store()).
    Entry* find(const DisplayObject& object, std::uint64_t signature);
    Entry& store(const DisplayObject& object, std::uint64_t signature);
    // Ends a frame: drops entries of objects that are gone or were not used for KEEP_FRAMES frames.
    void endFrame();
    // Drops the images of everything the last frame did not draw (a scene just parked).
    void dropUnused();
    void clear() { _entries.clear(); }

    std::uint64_t frame() const { return _frame; }
    std::size_t size() const { return _entries.size(); }
    // Images made since creation (for tests and benchmarks of reuse).
    std::uint64_t imagesMade() const { return _imagesMade; }

private:
    std::unordered_map<const DisplayObject*, Entry> _entries;
    std::uint64_t _frame = 1;
    std::uint64_t _imagesMade = 0;
};

} // namespace platform
