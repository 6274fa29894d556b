/*
 * Checks how position, scale, rotation and drawn content turn into matrices, boxes and converted
 * points, and how a stage tracks changes to its tree. The tests build small trees from the shared
 * fixtures, change them through setters, and compare the getters with numbers worked out by hand.
 * Many of the trees are never put on a stage, so the geometry has to work from parent links alone.
 * Later tests cover the revision counters, filter lists, the stage's own properties and what
 * happens to children when their stage is destroyed.
 */
#include "DisplayFixtures.h"

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

// Compares each component within 1e-9, since boxes that went through a rotation carry rounding
// error; the label tells which table row or step failed.
void expectRect(const Rectangle& r, double x, double y, double w, double h, const std::string& what)
{
    EXPECT_NEAR(r.x, x, 1e-9) << what;
    EXPECT_NEAR(r.y, y, 1e-9) << what;
    EXPECT_NEAR(r.width, w, 1e-9) << what;
    EXPECT_NEAR(r.height, h, 1e-9) << what;
}

TEST(DisplayTransform, ComponentsComposeTheMatrixAndRotationIsInDegrees)
{
    auto s = std::make_shared<Sprite>();
    s->setX(10);
    s->setY(20);
    s->setScaleX(2);
    s->setRotation(90);
    Matrix m = s->transform();
    // With scaleX 2 and 90 degrees the x axis becomes (2 cos, 2 sin) = (0, 2) and the y axis
    // (-sin, cos) = (-1, 0). The comparison has no tolerance, so a cosine of about 6e-17 in place
    // of 0 would fail it.
    EXPECT_EQ(m, Matrix(0, 2, -1, 0, 10, 20)) << "quarter turns are exact";
    EXPECT_DOUBLE_EQ(s->rotation(), 90);
    // Rotation reads back in the range above -180 up to and including 180: 270 becomes -90, and
    // -180 becomes 180.
    s->setRotation(270);
    EXPECT_DOUBLE_EQ(s->rotation(), -90);
    s->setRotation(-180);
    EXPECT_DOUBLE_EQ(s->rotation(), 180);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2) << "rotation keeps the scale";

    s->setAlpha(0.3);
    EXPECT_EQ(s->alpha(), 0.3) << "alpha is not quantised";
    s->setAlpha(3);
    EXPECT_EQ(s->alpha(), 1);

    s->setX(std::nan(""));
    s->setScaleY(std::numeric_limits<double>::infinity());
    EXPECT_EQ(s->x(), 10) << "non-finite values are ignored";
    EXPECT_EQ(s->scaleY(), 1);
}

TEST(DisplayTransform, CopyingAMatrixKeepsRotationAndSkew)
{
    // A placeholder's matrix with rotation and skew, copied onto another object, then moved.
    Matrix placeholder(1.2, 0.5, -0.3, 0.9, 33, 44);
    auto target = std::make_shared<Sprite>();
    target->setTransform(placeholder);
    EXPECT_EQ(target->transform(), placeholder);

    // Changing one component keeps the others, skew included.
    target->setX(50);
    // Writing back the value just read still runs the setter, which has to rebuild the matrix. If
    // it kept only scale and rotation, the skew would be lost and c and d would differ from the
    // placeholder.
    target->setScaleX(target->scaleX());
    Matrix after = target->transform();
    EXPECT_NEAR(after.a, placeholder.a, 1e-12);
    EXPECT_NEAR(after.b, placeholder.b, 1e-12);
    EXPECT_NEAR(after.c, placeholder.c, 1e-12);
    EXPECT_NEAR(after.d, placeholder.d, 1e-12);
    EXPECT_EQ(after.tx, 50);

    target->setRotation(target->rotation() + 90);
    Matrix turned = target->transform();
    // Rotating a skewed object turns both axes: the angle between them stays.
    double before = std::atan2(placeholder.b, placeholder.a) - std::atan2(-placeholder.c, placeholder.d);
    // The first atan2 gives the direction of the x axis and the second the turn of the y axis, so
    // their difference is the skew: about 22.62 - 18.43 = 4.19 degrees here. std::remainder
    // removes whole turns, because either angle may wrap past 180 degrees after the rotation.
    double now = std::atan2(turned.b, turned.a) - std::atan2(-turned.c, turned.d);
    EXPECT_NEAR(std::remainder(before - now, 2 * M_PI), 0, 1e-12);

    // A mirrored matrix reads as a negative scaleX.
    target->setTransform(Matrix(-1, 0, 0, 1, 0, 0));
    // The same matrix could also be read as rotation 180 with scaleY -1. The test pins the reading
    // that leaves rotation at 0.
    EXPECT_DOUBLE_EQ(target->scaleX(), -1);
    EXPECT_DOUBLE_EQ(target->scaleY(), 1);
    EXPECT_NEAR(target->rotation(), 0, 1e-12);
}

// DL6: strokes count in getBounds only, hidden children count, filters do not, an empty object is a
// zero box at its origin.
TEST(DisplayBounds, Table)
{
    // One row of the table: a factory for the object, its expected box with strokes and its
    // expected box without them. The first box also gives the expected width and height.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<DisplayObject>()> make;
        Rectangle bounds; // in the parent's space
        Rectangle rect;
    };
    auto rotatedChild = [] {
        auto p = emptySprite("p", 100, 100);
        auto c = p->addChild(filledShape("c", 10, 0, 20, 10));
        // The 20 by 10 shape turns to cover x -10..0 and y 0..20 around its own origin. Adding its
        // position (10, 0) and the parent's (100, 100) gives the box 100, 100, 10, 20.
        c->setRotation(90);
        return p;
    };
    auto hiddenChild = [] {
        auto p = filledSprite("p", 0, 0, 10, 10);
        // The child spans 30..40 on both axes, so the union with the parent's 0..10 is 40 by 40.
        // It would be 10 by 10 if invisible children were skipped.
        auto c = p->addChild(filledShape("c", 30, 30, 10, 10));
        c->setVisible(false);
        return p;
    };
    auto stroked = [] {
        auto s = std::make_shared<Shape>();
        s->graphics().lineStyle(4, 0);
        s->graphics().beginFill(0xFF);
        s->graphics().drawRect(0, 0, 10, 10);
        s->graphics().endFill();
        return s;
    };
    auto glowing = [] {
        auto s = filledSprite("g", 5, 5, 10, 10);
        s->setFilters({GlowFilter{}});
        return s;
    };
    auto empty = [] {
        auto p = emptySprite("p", 7, 8);
        // The inner sprite sits at (30, 30) but has no content, so it must not stretch the
        // parent's box towards that point.
        p->addChild(emptySprite("inner", 30, 30));
        return p;
    };
    auto scaled = [] {
        auto s = filledSprite("s", -10, 0, 10, 10);
        // Local x 0..10 times -2 gives -20..0, and moving by -10 gives -30..-10. The box is
        // normalised: its x is the left edge and its width stays positive.
        s->setScaleX(-2);
        return s;
    };
    auto bitmap = [] {
        auto b = std::make_shared<Bitmap>(BitmapData::create(8, 4, true, 0));
        b->setX(1);
        return b;
    };
    std::vector<Case> cases = {
        {"rotated child", rotatedChild, {100, 100, 10, 20}, {100, 100, 10, 20}},
        {"hidden child counts", hiddenChild, {0, 0, 40, 40}, {0, 0, 40, 40}},
        {"stroke only in getBounds", stroked, {-2, -2, 14, 14}, {0, 0, 10, 10}},
        {"glow excluded", glowing, {5, 5, 10, 10}, {5, 5, 10, 10}},
        {"empty container: zero box at its origin", empty, {7, 8, 0, 0}, {7, 8, 0, 0}},
        {"mirrored scale", scaled, {-30, 0, 20, 10}, {-30, 0, 20, 10}},
        {"bitmap box, transparent pixels included", bitmap, {1, 0, 8, 4}, {1, 0, 8, 4}},
    };
    for (auto& c : cases) {
        // The parent is untransformed and on no stage, so its space shows just the object's own
        // transform.
        auto parent = emptySprite("parent");
        auto o = parent->addChild(c.make());
        auto& b = c.bounds;
        auto& r = c.rect;
        expectRect(o->getBounds(*parent), b.x, b.y, b.width, b.height, c.what);
        expectRect(o->getRect(*parent), r.x, r.y, r.width, r.height, c.what);
        // Width and height follow the box that includes strokes: the stroked shape reads 14, not
        // 10.
        EXPECT_NEAR(o->width(), b.width, 1e-9) << c.what;
        EXPECT_NEAR(o->height(), b.height, 1e-9) << c.what;
    }
}

TEST(DisplayBounds, InAnotherObjectsSpaceAndOverlapIsStrict)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto layer = stage->addChild(emptySprite("layer", 100, 50));
    layer->setScaleX(2);
    auto a = layer->addChild(filledSprite("a", 0, 0, 10, 10));
    auto b = stage->addChild(filledSprite("b", 120, 50, 10, 10));
    expectRect(a->getBounds(*stage), 100, 50, 20, 10, "a in stage space");
    // The stage box 120..130 is taken through the inverse of the layer's transform: (120 - 100) /
    // 2 = 10, and the width 10 / 2 = 5.
    expectRect(b->getBounds(*a), 10, 0, 5, 10, "b in a's space");
    EXPECT_FALSE(a->hitTestObject(*b)) << "touching edges do not overlap";
    // One unit to the left is enough: b now starts at 119 while a ends at 120.
    b->setX(119);
    EXPECT_TRUE(a->hitTestObject(*b));
    // The point (105, 55) lies well inside a's box of 100..120 by 50..60, so only the zero size
    // can explain the miss.
    auto empty = stage->addChild(emptySprite("empty", 105, 55));
    EXPECT_FALSE(empty->hitTestObject(*a)) << "an empty box never intersects";
}

TEST(DisplayBounds, SettingWidthAndHeightScales)
{
    auto s = filledSprite("s", 0, 0, 20, 10);
    // The new scale is the asked width over the unscaled width: 50 / 20 = 2.5, and likewise 5 / 10
    // = 0.5 for the height.
    s->setWidth(50);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(s->width(), 50);
    s->setHeight(5);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    s->setScaleX(0);
    // At scale 0 the current width is 0 and gives no ratio to work with. The setter has to go by
    // the unscaled width of 20, so 40 / 20 = 2.
    s->setWidth(40);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2) << "a collapsed object can be scaled back";
    auto empty = emptySprite("empty");
    empty->setWidth(30);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1) << "nothing to scale";

    // A text field resizes its box instead.
    auto field = std::make_shared<TextField>();
    field->setWidth(240);
    field->setHeight(30);
    EXPECT_DOUBLE_EQ(field->scaleX(), 1);
    EXPECT_DOUBLE_EQ(field->width(), 240);
    EXPECT_DOUBLE_EQ(field->height(), 30);
}

TEST(DisplayCoordinates, DetachedSubtreesConvertRelativeToTheirTopmostAncestor)
{
    // Not on a stage: the root's space plays the global space.
    auto root = emptySprite("root", 100, 0);
    auto mid = root->addChild(emptySprite("mid", 10, 10));
    mid->setRotation(90);
    mid->setScaleY(2);
    auto leaf = mid->addChild(emptySprite("leaf", 5, 0));

    // Worked by hand: the leaf's offset takes (1, 1) to (6, 1), mid's scaleY makes it (6, 2), the
    // quarter turn (-2, 6), mid's position (8, 16) and the root's (108, 16).
    Point g = leaf->localToGlobal({1, 1});
    // The matrices are chained from the innermost object outwards; another order would apply mid's
    // rotation at the wrong point.
    Matrix expected = leaf->transform().then(mid->transform()).then(root->transform());
    Point e = expected.transformPoint({1, 1});
    EXPECT_NEAR(g.x, e.x, 1e-12);
    EXPECT_NEAR(g.y, e.y, 1e-12);
    EXPECT_NEAR(g.x, 100 + 10 - 2, 1e-12);
    EXPECT_NEAR(g.y, 10 + 6, 1e-12);
    Point back = leaf->globalToLocal(g);
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);

    // Once on stage the same chain plus the stage (identity) applies.
    auto stage = std::make_shared<Stage>(400, 300);
    stage->addChild(root);
    Point onStage = leaf->localToGlobal({1, 1});
    EXPECT_NEAR(onStage.x, g.x, 1e-12);
    EXPECT_NEAR(onStage.y, g.y, 1e-12);
}

TEST(DisplayTransform, TweenPropertiesMapToTheSetters)
{
    for (const char* p : {"x", "y", "scaleX", "scaleY", "alpha", "rotation", "width", "height"}) {
        auto s = filledSprite("s", 0, 0, 10, 10);
        ITweenTarget& t = *s;
        // Alpha gets its own value because its setter clamps at 1, so 45 would not read back. A
        // new sprite for each property keeps one setter's effect out of the next check.
        double v = std::string(p) == "alpha" ? 0.25 : 45;
        t.setTweenValue(p, v);
        EXPECT_NEAR(t.tweenValue(p), v, 1e-9) << p;
    }
    auto s = filledSprite("s", 0, 0, 10, 10);
    EXPECT_THROW(s->tweenValue("colour"), std::invalid_argument);

    // A rotated object's width setter still lands on the asked width.
    s->setRotation(30);
    // At 30 degrees the box is 10 * scaleX * cos 30 + 10 * sin 30 wide, so a width of 20 needs
    // scaleX of about 1.732. Multiplying the scale by 20 / 13.66, the ratio of the widths, would
    // give only about 17.68, because the height's share does not grow with scaleX.
    s->setWidth(20);
    EXPECT_NEAR(s->width(), 20, 1e-9);
    EXPECT_NEAR(s->rotation(), 30, 1e-9);
}

TEST(DisplayStage, RevisionMovesOnVisibleChangesOnly)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto s = stage->addChild(filledSprite("s", 0, 0, 10, 10));
    auto r0 = stage->revision();
    s->setName("renamed");
    s->setCacheAsBitmap(true);
    // A name and the caching flag do not alter what is shown, so neither may move the counter.
    EXPECT_EQ(stage->revision(), r0);
    s->setX(3);
    auto r1 = stage->revision();
    EXPECT_GT(r1, r0);
    // Drawing has to raise two counters: the sprite's own content revision and the revision of the
    // stage that shows it.
    auto c0 = s->contentRevision();
    s->graphics().drawCircle(5, 5, 2);
    EXPECT_GT(s->contentRevision(), c0);
    EXPECT_GT(stage->revision(), r1);

    // A change off stage moves nothing; adding it does.
    auto detached = filledSprite("d", 0, 0, 5, 5);
    auto r2 = stage->revision();
    detached->setX(9);
    EXPECT_EQ(stage->revision(), r2);
    stage->addChild(detached);
    EXPECT_GT(stage->revision(), r2);
}

TEST(DisplayObjectProperties, FiltersAreCopiesAndAssignmentReplaces)
{
    auto s = filledSprite("s", 0, 0, 10, 10);
    GlowFilter white{0xFFFFFF, 1, 6, 6, 2, 1};
    s->setFilters({white, GlowFilter{}});
    auto copy = s->filters();
    copy[0].color = 0x00FFFF;
    EXPECT_EQ(s->filters()[0].color, 0xFFFFFFu) << "changing a read copy changes nothing";
    // Assignment swaps the whole list and does not append: the edited colour is now at index 0,
    // and an empty list removes the filters.
    s->setFilters(copy);
    EXPECT_EQ(s->filters()[0].color, 0x00FFFFu);
    s->setFilters({});
    EXPECT_TRUE(s->filters().empty());
}

TEST(DisplayStage, ChildrenOfADroppedStageCanJoinANewOne)
{
    auto view = emptySprite("view");
    auto inner = view->addChild(emptySprite("inner"));
    {
        // The stage dies at the end of this block while view is still held outside. Its
        // destruction has to clear the parent link, or view would keep pointing at a dead stage
        // and could not join another.
        auto old = std::make_shared<Stage>(100, 100);
        old->addChild(view);
    }
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(inner->stage(), nullptr);
    int heard = 0;
    // The listener sits on the grandchild while only view is added, so the event has to reach
    // descendants too, and once each.
    auto conn = inner->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++heard; });
    auto stage = std::make_shared<Stage>(100, 100);
    stage->addChild(view);
    EXPECT_EQ(heard, 1);
}

TEST(DisplayStage, PropertiesAndResize)
{
    auto stage = std::make_shared<Stage>(800, 600);
    int resizes = 0;
    auto conn = stage->addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    // Setting the current size again is no change and must send no event.
    stage->setStageSize(800, 600);
    EXPECT_EQ(resizes, 0);
    stage->setStageSize(1024, 768);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage->stageWidth(), 1024);
    EXPECT_EQ(stage->stageHeight(), 768);

    for (const char* q : {"low", "medium", "high", "best"}) {
        EXPECT_TRUE(stage->setQuality(q));
        EXPECT_EQ(stage->qualityName(), q);
    }
    // An unknown name is refused and leaves the last accepted quality, "best" from the loop above,
    // in place.
    EXPECT_FALSE(stage->setQuality("ultra"));
    EXPECT_EQ(stage->quality(), StageQuality::Best);

    std::string asked;
    // The handler receives the requested state by name, and the getter reports that state
    // afterwards.
    stage->setDisplayStateHandler([&](const std::string& s) { asked = s; });
    stage->setDisplayState(Stage::DISPLAY_FULL_SCREEN_INTERACTIVE);
    EXPECT_EQ(asked, "fullScreenInteractive");
    EXPECT_EQ(stage->displayState(), "fullScreenInteractive");

    stage->setColor(0x123456);
    EXPECT_EQ(stage->color(), 0x123456u);
    stage->setOrientation("rotatedLeft");
    EXPECT_EQ(stage->orientation(), "rotatedLeft");
    EXPECT_FALSE(stage->supportsOrientationChange());
}

} // namespace
} // namespace platform
