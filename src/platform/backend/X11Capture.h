#pragma once

#include "platform/graphics/CairoHandles.h"

struct SDL_Window;

namespace platform {

// Reads what an X11 window shows from the X server into an ARGB32 image of the window's pixel size.
// False when the window is not on X11, not viewable, or its pixels are not 32-bit RGB. Kept apart
// because the X headers' macros clash with our names.
bool readX11Window(SDL_Window* window, cairo_surface_t* into);

} // namespace platform
