#pragma once

#include "ArtKit.h"
#include "CreatureArt.h"

namespace spritegen {

// Two friendly monsters who love cupcakes: a squat green one with one big eye and two horns,
// and a round purple one with two eyes and orange spikes.
class MonsterArt : public CreatureArt {
public:
    enum class Variant { OneEyed, Spiky };

    explicit MonsterArt(Variant variant) : _variant(variant) {}

    void draw(cairo_t* cr, const Pose& pose) const override;
    ItemKind item() const override { return ItemKind::Cupcake; }

private:
    void drawOneEyed(cairo_t* cr, const Pose& pose) const;
    void drawSpiky(cairo_t* cr, const Pose& pose) const;
    void drawArms(cairo_t* cr, const Pose& pose, Rgb colour, double shoulderY) const;

    Variant _variant;
};

} // namespace spritegen
