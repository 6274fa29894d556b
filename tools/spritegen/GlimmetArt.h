#pragma once

#include "CreatureArt.h"

namespace spritegen {

// Glimmets: small glowing friendly creatures that hover on tiny wings and love stars. The round
// one is sea green with a glowing bulb on an antenna, the other a pink flame with a curled tip.
class GlimmetArt : public CreatureArt {
public:
    enum class Variant { Round, Flame };

    explicit GlimmetArt(Variant variant) : _variant(variant) {}

    void draw(cairo_t* cr, const Pose& pose) const override;
    ItemKind item() const override { return ItemKind::Star; }
    bool floats() const override { return true; }

private:
    Variant _variant;
};

} // namespace spritegen
