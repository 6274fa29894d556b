#pragma once

#include <memory>

// cairo's handle types, declared here so that headers can pass them along without cairo's own
// header: only the platform's sources draw with them, and the layers above never see cairo.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// Owners that release a cairo surface or context when they go.
struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const;
};
struct ContextRelease {
    void operator()(cairo_t* cr) const;
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextPtr = std::unique_ptr<cairo_t, ContextRelease>;

} // namespace platform
