/*
 * Turns a creature's name into a drawing object owned by the caller, and supplies the shared angle
 * for swinging limbs. Matching is exact and case-sensitive. A new creature needs a branch in the
 * factory and an entry in the name list, which also feeds the error message.
 */
#include "CreatureArt.h"

#include "ChickenArt.h"
#include "GlimmetArt.h"
#include "LadybirdArt.h"
#include "MonsterArt.h"
#include "PenguinArt.h"

#include <stdexcept>

namespace spritegen {

std::unique_ptr<CreatureArt> CreatureArt::create(std::string_view name)
{
    if (name == "chicken")
        return std::make_unique<ChickenArt>();
    if (name == "ladybird")
        return std::make_unique<LadybirdArt>();
    if (name == "penguin1")
        return std::make_unique<PenguinArt>(PenguinArt::Variant::Classic);
    if (name == "penguin2")
        return std::make_unique<PenguinArt>(PenguinArt::Variant::BobbleHat);
    if (name == "monster1")
        return std::make_unique<MonsterArt>(MonsterArt::Variant::OneEyed);
    if (name == "monster2")
        return std::make_unique<MonsterArt>(MonsterArt::Variant::Spiky);
    if (name == "glimmet1")
        return std::make_unique<GlimmetArt>(GlimmetArt::Variant::Round);
    if (name == "glimmet2")
        return std::make_unique<GlimmetArt>(GlimmetArt::Variant::Flame);
    // Reached only when no name matched; the separator is skipped while the list is still empty.
    std::string known;
    for (const std::string& n : names())
        known += (known.empty() ? "" : ", ") + n;
    throw std::invalid_argument("unknown creature \"" + std::string(name) + "\" (known: " + known + ")");
}

std::vector<std::string> CreatureArt::names()
{
    return {"chicken", "ladybird", "penguin1", "penguin2", "monster1", "monster2", "glimmet1", "glimmet2"};
}

double CreatureArt::limbAngle(double side, const Pose& pose, double rest, double raise)
{
    // With side 1, rest 0.2, arms 1 and flap 0 this gives -2.1 radians, about 120 degrees, so a
    // hanging limb ends up outwards and above its shoulder.
    return -side * (rest + pose.arms * raise + pose.flap * 0.25);
}

} // namespace spritegen
