#pragma once

#include "CreatureArt.h"

namespace spritegen {

// A round red ladybird standing up, with a big dark head and a spotted shell; her item is a leaf.
class LadybirdArt : public CreatureArt {
public:
    void draw(cairo_t* cr, const Pose& pose) const override;
    ItemKind item() const override { return ItemKind::Leaf; }
};

} // namespace spritegen
