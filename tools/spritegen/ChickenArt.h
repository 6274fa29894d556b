#pragma once

#include "CreatureArt.h"

namespace spritegen {

// A round yellow hen with a red comb; her item is a corn cob.
class ChickenArt : public CreatureArt {
public:
    void draw(cairo_t* cr, const Pose& pose) const override;
    ItemKind item() const override { return ItemKind::Corn; }
};

} // namespace spritegen
