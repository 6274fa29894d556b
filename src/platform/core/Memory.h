#pragma once

#include <functional>

namespace platform {

// How the process hands memory back to the system. Scenes decode large things (rasters of their art,
// sounds, sprite sheets) and let go of them when they are parked; by default the C allocator keeps
// what was freed inside its heap, so resident memory only ever grows through a session.

// Large blocks (pixel buffers, decoded sounds) are mapped on their own, so freeing one returns it at
// once. The runtime calls this when it starts.
void tuneAllocator();

// Returns what caches hold for content no longer shown, then the free pages inside the heap, to the
// system: called once a scene has been parked.
void releaseFreedMemory();

// The caches that releaseFreedMemory empties of unused entries (the running runtime's renderer);
// an empty function for none.
void setCacheReleaser(std::function<void()> releaser);

} // namespace platform
