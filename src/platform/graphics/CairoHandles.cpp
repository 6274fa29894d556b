/*
 * Defines the deleters behind SurfacePtr and ContextPtr, each dropping one cairo reference.
 */
#include "platform/graphics/CairoHandles.h"

#include <cairo.h>

namespace platform {

void SurfaceRelease::operator()(cairo_surface_t* s) const
{
    cairo_surface_destroy(s);
}

void ContextRelease::operator()(cairo_t* cr) const
{
    cairo_destroy(cr);
}

} // namespace platform
