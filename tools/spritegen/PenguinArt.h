#pragma once

#include "CreatureArt.h"

namespace spritegen {

// A plump penguin with a white face and tummy; its item is a fish. The classic one is navy, the
// other sky blue in a pink bobble hat, so the two can be told apart at a glance.
class PenguinArt : public CreatureArt {
public:
    enum class Variant { Classic, BobbleHat };

    explicit PenguinArt(Variant variant) : _variant(variant) {}

    void draw(cairo_t* cr, const Pose& pose) const override;
    ItemKind item() const override { return ItemKind::Fish; }

private:
    void drawHat(cairo_t* cr) const;

    Variant _variant;
};

} // namespace spritegen
