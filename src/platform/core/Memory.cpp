#include "platform/core/Memory.h"

#include <cstdlib> // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
std::function<void()>& cacheReleaser()
{
    static std::function<void()> releaser;
    return releaser;
}

// Above this a block gets its own mapping. Fixing it also stops glibc raising it after each freed
// mapping (up to 32 MB), which is what kept freed rasters in the heap.
constexpr int MMAP_THRESHOLD = 256 * 1024;
} // namespace

void tuneAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
#endif
}

void setCacheReleaser(std::function<void()> releaser)
{
    cacheReleaser() = std::move(releaser);
}

void releaseFreedMemory()
{
    if (auto release = cacheReleaser())
        release();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
