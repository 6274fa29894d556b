#pragma once

#include "ItemArt.h"
#include "Pose.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spritegen {

// One creature's drawing. draw() paints it with its feet on the origin, up being negative y, in
// logical units (a frame is 200 units across); the frame renderer adds the ground shadow, the
// jump, lean and squash of the pose, the highlight glow and the sparkles around it.
class CreatureArt {
public:
    virtual ~CreatureArt() = default;

    virtual void draw(cairo_t* cr, const Pose& pose) const = 0;
    virtual ItemKind item() const = 0;
    // Floating creatures hover over a smaller, fainter shadow.
    virtual bool floats() const { return false; }

    // "chicken", "ladybird", "penguin1", "penguin2", "monster1", "monster2", "glimmet1",
    // "glimmet2"; any other name throws std::invalid_argument.
    static std::unique_ptr<CreatureArt> create(std::string_view name);
    static std::vector<std::string> names();

protected:
    // Swing of a wing, flipper or arm hanging from a shoulder on `side` (-1 left, 1 right):
    // rest angle, raised by pose.arms, wobbled by pose.flap. Rotating by it moves a limb that
    // points down outwards and up.
    static double limbAngle(double side, const Pose& pose, double rest = 0.2, double raise = 1.9);
};

} // namespace spritegen
