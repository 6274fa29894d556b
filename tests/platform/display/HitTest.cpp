/*
 * Checks which object a press lands on, how single objects answer point tests, and how masks are
 * tied to their owners. The main table builds a new scene for each case and asks the stage's input
 * router for the target at one fixed point, so a case differs only in its tree and flags. Targets
 * are compared by name, and the stage stands for a press that hits nothing else.
 */
#include "DisplayFixtures.h"

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

// The stage is recognised by address, so the result does not depend on its name. An empty pointer
// gets a text of its own and cannot pass for a stage hit.
std::string nameOf(const std::shared_ptr<InteractiveObject>& o, const Stage& stage)
{
    if (!o)
        return "<none>";
    return o.get() == &stage ? "stage" : o->name();
}

// IN2, as a table: each case builds a scene on a 200x200 stage and names who a press at (20, 20) hits.
TEST(DisplayHit, TargetTable)
{
    struct Case {
        const char* what;
        std::function<void(Stage&)> build;
        const char* expected;
    };
    std::vector<Case> cases = {
        {"a sprite's own graphics", [](Stage& s) { s.addChild(filledSprite("button", 0, 0, 50, 50)); }, "button"},
        {"nothing there: the stage", [](Stage& s) { s.addChild(filledSprite("far", 100, 100, 50, 50)); }, "stage"},
        {"a shape belongs to its parent sprite",
         [](Stage& s) {
             // The sprite has no graphics of its own. It becomes the target only because a Shape
             // is not interactive and hands the hit to its parent.
             auto p = s.addChild(emptySprite("piece"));
             p->addChild(filledShape("skin", 0, 0, 50, 50));
         },
         "piece"},
        {"the deepest interactive object wins",
         [](Stage& s) {
             auto p = s.addChild(filledSprite("panel", 0, 0, 100, 100));
             p->addChild(filledSprite("button", 10, 10, 20, 20));
         },
         "button"},
        {"mouseChildren=false takes the whole subtree",
         [](Stage& s) {
             auto p = s.addChild(emptySprite("clip"));
             p->addChild(filledSprite("part", 10, 10, 20, 20));
             // The part still supplies the area that is hit, since clip draws nothing; the flag
             // only moves the result up to clip.
             p->setMouseChildren(false);
         },
         "clip"},
        {"mouseEnabled=false container over a shape falls through to what is below",
         [](Stage& s) {
             s.addChild(filledSprite("below", 0, 0, 50, 50));
             auto overlay = s.addChild(filledSprite("overlay", 0, 0, 100, 100));
             // The shape's hit would go to overlay, which is disabled. The search must then carry
             // on to the sibling underneath and not stop at the stage.
             overlay->addChild(filledShape("decor", 0, 0, 100, 100));
             overlay->setMouseEnabled(false);
         },
         "below"},
        {"mouseEnabled=false: its interactive children still take hits",
         [](Stage& s) {
             auto panel = s.addChild(filledSprite("panel", 0, 0, 100, 100));
             // The child covers 15..25 on both axes, so the point is inside it. The panel's flag
             // switches off the panel alone, not its children.
             panel->addChild(filledSprite("ok", 15, 15, 10, 10));
             panel->setMouseEnabled(false);
         },
         "ok"},
        {"mouseEnabled=false and mouseChildren=false: fully transparent to presses",
         [](Stage& s) {
             s.addChild(filledSprite("below", 0, 0, 50, 50));
             auto panel = s.addChild(filledSprite("panel", 0, 0, 100, 100));
             panel->addChild(filledSprite("ok", 15, 15, 10, 10));
             // With both flags off neither the panel nor its child may answer, so the press passes
             // to the sibling added earlier.
             panel->setMouseEnabled(false);
             panel->setMouseChildren(false);
         },
         "below"},
        {"an invisible object is not hit",
         [](Stage& s) {
             s.addChild(filledSprite("below", 0, 0, 50, 50));
             s.addChild(filledSprite("hidden", 0, 0, 50, 50))->setVisible(false);
         },
         "below"},
        {"a hidden ancestor hides its subtree",
         [](Stage& s) {
             auto p = s.addChild(emptySprite("hiddenParent"));
             p->addChild(filledSprite("child", 0, 0, 50, 50));
             p->setVisible(false);
         },
         "stage"},
        {"alpha 0 still hits", [](Stage& s) { s.addChild(filledSprite("ghost", 0, 0, 50, 50))->setAlpha(0); }, "ghost"},
        {"masked out: not hit",
         [](Stage& s) {
             s.addChild(filledSprite("below", 0, 0, 50, 50));
             auto strip = s.addChild(filledSprite("strip", 0, 0, 100, 100));
             // The mask covers x 50..100, so the strip is cut away at x = 20 even though its own
             // fill reaches there.
             strip->setMask(s.addChild(filledShape("mask_clip", 50, 0, 50, 100)));
         },
         "below"},
        {"inside the mask: hit, and the mask itself is never hit",
         [](Stage& s) {
             auto strip = s.addChild(filledSprite("strip", 0, 0, 100, 100));
             // Added after the strip, the mask lies on top and contains the point. It would win by
             // stacking order if masks could be targets.
             auto m = s.addChild(filledSprite("maskClip", 0, 0, 30, 30));
             strip->setMask(m);
         },
         "strip"},
        {"a mask on an ancestor clips its children",
         [](Stage& s) {
             auto wheel = s.addChild(emptySprite("wheel"));
             wheel->addChild(filledSprite("item", 0, 0, 100, 100));
             auto m = std::make_shared<Shape>();
             m->graphics().beginFill(0);
             // The visible part is 60..100 on both axes, so the item at (20, 20) is clipped
             // although the mask is set on its parent.
             m->graphics().drawRect(60, 60, 40, 40);
             wheel->setMask(m); // not in the display list: placed in the wheel's parent's space
         },
         "stage"},
        {"a transparent bitmap pixel hits by the box",
         [](Stage& s) {
             auto holder = s.addChild(emptySprite("holder"));
             // The holder draws nothing, so the hit can come only from the bitmap's 40 by 40 box;
             // its pixels' alpha is not consulted.
             holder->addChild(std::make_shared<Bitmap>(BitmapData::create(40, 40, true, 0x00000000)));
         },
         "holder"},
        {"the empty corner of a circle misses",
         [](Stage& s) {
             auto disc = s.addChild(emptySprite("disc"));
             disc->graphics().beginFill(0);
             // The distance from the centre is sqrt(25² + 25²), about 35.4, against a radius of
             // 30, while the box starts at 15 on both axes.
             disc->graphics().drawCircle(45, 45, 30); // (20, 20) is outside the circle but inside its box
             disc->graphics().endFill();
         },
         "stage"},
        {"a text field takes its box",
         [](Stage& s) {
             // No size is set, so this case relies on the default box of a text field reaching
             // (20, 20).
             auto f = s.addChild(std::make_shared<TextField>());
             f->setName("label");
         },
         "label"},
        {"a drop target hit through its non-interactive skin",
         [](Stage& s) {
             auto target = s.addChild(emptySprite("dropTarget"));
             target->addChild(filledShape("skin", 0, 0, 50, 50));
         },
         "dropTarget"},
        {"a drop target with an interactive skin part: the part is the target",
         [](Stage& s) {
             auto target = s.addChild(emptySprite("dropTarget"));
             target->addChild(filledShape("skin", 0, 0, 50, 50));
             target->addChild(filledSprite("part", 10, 10, 20, 20));
         },
         "part"},
        {"the topmost sibling wins",
         [](Stage& s) {
             s.addChild(filledSprite("first", 0, 0, 50, 50));
             s.addChild(filledSprite("second", 0, 0, 50, 50));
         },
         "second"},
        {"rotation and scale are followed",
         [](Stage& s) {
             auto r = s.addChild(filledSprite("rotated", 40, 0, 30, 10));
             // Scaled, the sprite is 30 by 30 before the turn. With scaleY 1 it would cover only x
             // 30..40 and miss the point, so the case needs both the scale and the rotation.
             r->setRotation(90);
             r->setScaleY(3); // covers x 10..40, y 0..30
         },
         "rotated"},
    };
    for (auto& c : cases) {
        auto stage = std::make_shared<Stage>(200, 200);
        c.build(*stage);
        // The router is asked directly and no pointer event is sent, so hover, press and drag
        // state play no part.
        EXPECT_EQ(nameOf(stage->input().hitTarget(20, 20), *stage), c.expected) << c.what;
    }
}

TEST(DisplayHit, HitTestPointAndShapes)
{
    auto stage = std::make_shared<Stage>(200, 200);
    auto disc = stage->addChild(emptySprite("disc", 100, 100));
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(0, 0, 20);
    disc->graphics().endFill();

    // The circle's box is 80..120 on both axes and contains (85, 85), but that point is about 21.2
    // from the centre and the radius is 20. The last argument chooses between the box and the
    // drawn fill.
    EXPECT_TRUE(disc->hitTestPoint(85, 85, false)) << "the box";
    EXPECT_FALSE(disc->hitTestPoint(85, 85, true)) << "outside the round fill";
    EXPECT_TRUE(disc->hitTestPoint(100, 110, true));
    disc->setVisible(false);
    EXPECT_TRUE(disc->hitTestPoint(100, 110, true)) << "visibility is ignored";

    // A hidden zone used only for point tests, off stage: relative to its own root.
    auto zone = filledShape("wanderZone", 10, 10, 30, 30);
    // The zone covers 10..40 in its own root's space. Being hidden and off stage must not affect
    // the answer.
    zone->setVisible(false);
    EXPECT_TRUE(zone->hitTestPoint(15, 15, true));
    EXPECT_FALSE(zone->hitTestPoint(5, 5, true));
}

TEST(DisplayHit, MaskBookkeeping)
{
    auto a = filledSprite("a", 0, 0, 10, 10);
    auto b = filledSprite("b", 0, 0, 10, 10);
    auto m = filledShape("m", 0, 0, 5, 5);
    a->setMask(m);
    EXPECT_TRUE(m->isMask());
    EXPECT_EQ(m->maskOwner(), a.get());
    // Taking the mask over has to update both sides: the old owner loses its mask and the mask
    // names the new owner.
    b->setMask(m); // one object masks one other at a time
    EXPECT_EQ(a->mask(), nullptr);
    EXPECT_EQ(m->maskOwner(), b.get());
    b->setMask(nullptr);
    EXPECT_FALSE(m->isMask());
    // An object cannot mask itself. The call throws, and a can still be given another mask
    // afterwards.
    EXPECT_THROW(a->setMask(a), std::invalid_argument);
    a->setMask(m);
    // This drops the only reference to a. Its destruction must clear the owner link in m, which
    // would otherwise point at a dead object.
    a.reset();
    EXPECT_FALSE(m->isMask()) << "a dead owner releases its mask";
}

} // namespace
} // namespace platform
