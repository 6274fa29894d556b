#pragma once

#include <cairo.h>

namespace spritegen {

// What each creature is given in the directed-play games, and what the child drags to it.
enum class ItemKind { Corn, Leaf, Fish, Cupcake, Star };

// Draws the item centred at (x, y). At scale 1 it fills about 90 units square.
void drawItem(cairo_t* cr, ItemKind kind, double x, double y, double scale, double rotation = 0);

} // namespace spritegen
