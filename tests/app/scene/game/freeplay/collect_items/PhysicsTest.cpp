/*
 * Checks the collision rules for circles, rectangles and push zones, with small participants that
 * need no stage. The manager tests register raw pointers, call update() once and then read back
 * where the circles ended up and who was told about whom. Participants must therefore be
 * registered before update() and stay alive while the manager uses them, and registration order
 * decides the order in which hits are reported. A circle pushes a circle by a share of their
 * overlap, a zone pushes by a fixed unit, and a plain rectangle only reports.
 */
#include "app/scene/game/freeplay/collect_items/CollisionManager.h"
#include "app/scene/game/freeplay/collect_items/CollisionZone.h"
#include "app/scene/game/freeplay/collect_items/ICollidable.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace app;

namespace {

// A circle participant without a stage: its position is its circle's centre.
struct Ball : ICircleCollidable {
    Ball(double x, double y, double r, bool fixed = false, bool active = true) : circle(x, y, r), fixed(fixed), active(active) {}
    const Circle& getCollisionCircle() override { return circle; }
    void didCollide(ICollidable& other) override { told.push_back(&other); }
    bool canCollide() const override { return active; }
    double mass() const override { return fixed ? 0 : 1; }
    bool isStatic() const override { return fixed; }
    // Moves the circle even when the ball is fixed, so a manager that pushed a static ball would
    // be caught by the position checks instead of being hidden here.
    void collisionMoveBy(double dx, double dy) override
    {
        circle.x += dx;
        circle.y += dy;
    }
    Circle circle;
    bool fixed;
    bool active;
    // Non-owning pointers in the order of the calls: the size counts the notifications and told[0]
    // is the first partner reported.
    std::vector<ICollidable*> told;
};

// A static participant that ignores pushes, so tests with boxes can learn something only from told
// and from the ball's position.
struct Box : IRectangleCollidable {
    explicit Box(platform::Rectangle r) : rect(r) {}
    platform::Rectangle getCollisionRectangle() const override { return rect; }
    void didCollide(ICollidable& other) override { told.push_back(&other); }
    bool canCollide() const override { return true; }
    double mass() const override { return 0; }
    bool isStatic() const override { return true; }
    void collisionMoveBy(double, double) override {}
    platform::Rectangle rect;
    std::vector<ICollidable*> told;
};

// A push zone made as the level makes it: a rectangle clip in a parent, rotated by the push.
std::shared_ptr<CollisionZone> zoneFrom(double x, double y, double w, double h, double rotation)
{
    auto parent = std::make_shared<platform::Sprite>();
    auto clip = std::make_shared<platform::Shape>();
    // The drawn rectangle gives the clip its extent, with the registration point at its top left
    // corner. A rotation therefore swings it about that corner: 50 by 50 at (100, 100) turned by
    // 90 degrees covers x 50 to 100 and y 100 to 150.
    clip->graphics().beginFill(0xFF0000);
    clip->graphics().drawRect(0, 0, w, h);
    clip->setX(x);
    clip->setY(y);
    clip->setRotation(rotation);
    parent->addChild(clip);
    auto zone = std::make_shared<CollisionZone>(clip);
    // EXPECT is needed here because ASSERT returns without a value, which does not compile in a
    // function that returns a zone.
    EXPECT_EQ(clip->parent(), nullptr) << "the clip leaves its parent";
    return zone;
}

} // namespace

TEST(CircleTest, OverlapIsStrictAndBoundsAreTheSquare)
{
    // The radii add up to 30, the same as the distance, and equality does not count as overlap; at
    // 29.9 it does.
    EXPECT_FALSE(Circle::circlesOverlap(Circle(0, 0, 10), Circle(30, 0, 20))) << "touching";
    EXPECT_TRUE(Circle::circlesOverlap(Circle(0, 0, 10), Circle(29.9, 0, 20)));
    Circle c(5, 6, 3);
    // The square must follow setRadius(), from 9 to 16, or an overlap test that relies on it would
    // use the old radius.
    EXPECT_EQ(c.radiusSq(), 9);
    c.setRadius(4);
    EXPECT_EQ(c.radiusSq(), 16);
    const auto b = c.getBounds();
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.y, 2);
    EXPECT_EQ(b.width, 8);
    EXPECT_EQ(b.height, 8);
    EXPECT_EQ(c.toString(), "Circle x: 5 y: 6 radius: 4");
}

TEST(CollisionManagerTest, CirclesArePushedApartByAQuarterOfTheirOverlapEach)
{
    struct Row {
        const char* what;
        Ball a;
        Ball b;
        double ax, ay, bx, by;
        bool told;
    };
    // The overlap is the sum of the radii minus the distance, and a movable circle moves by a
    // quarter of it. For (0, 0) and (12, 16) with radii 15 the distance is 20, the overlap 10 and
    // the push 2.5 along (0.6, 0.8), which gives 1.5 and 2. A static partner does not make the
    // other's push larger: 8 of overlap still moves the creature by 2. Coincident centres give no
    // direction, so the first circle goes 5 towards +x and the second 5 the other way.
    Row rows[] = {
        {"touching: no collision", Ball(0, 0, 10), Ball(30, 0, 20), 0, 0, 30, 0, false},
        {"two creatures 8 apart in overlap", Ball(0, 0, 20), Ball(32, 0, 20), -2, 0, 34, 0, true},
        {"a creature against the jar", Ball(100, 32, 20), Ball(100, 0, 20, true), 100, 34, 100, 0, true},
        {"along the line through the centres", Ball(0, 0, 15), Ball(12, 16, 15), -1.5, -2, 13.5, 18, true},
        {"two static circles: told, not moved", Ball(0, 0, 20, true), Ball(10, 0, 20, true), 0, 0, 10, 0, true},
        {"coincident centres push along +x", Ball(5, 5, 10), Ball(5, 5, 10), 10, 5, 0, 5, true},
        {"one cannot collide: neither told", Ball(0, 0, 20, false, false), Ball(10, 0, 20), 0, 0, 10, 0, false},
    };
    // By reference, because update() moves these very balls and the told lists are compared with
    // their addresses.
    for (auto& row : rows) {
        CollisionManager manager;
        manager.registerCollidable(&row.a);
        manager.registerCollidable(&row.b);
        manager.update();
        EXPECT_NEAR(row.a.circle.x, row.ax, 1e-9) << row.what;
        EXPECT_NEAR(row.a.circle.y, row.ay, 1e-9) << row.what;
        EXPECT_NEAR(row.b.circle.x, row.bx, 1e-9) << row.what;
        EXPECT_NEAR(row.b.circle.y, row.by, 1e-9) << row.what;
        // Exactly one entry also proves that a pair is not reported twice in one pass.
        EXPECT_EQ(row.a.told.size(), row.told ? 1u : 0u) << row.what;
        EXPECT_EQ(row.b.told.size(), row.told ? 1u : 0u) << row.what;
        if (row.told) {
            EXPECT_EQ(row.a.told[0], &row.b) << row.what;
            EXPECT_EQ(row.b.told[0], &row.a) << row.what;
        }
    }
}

TEST(CollisionManagerTest, RectanglesAreReportedNotMoved)
{
    // The ball spans 40 to 60 on both axes, so it lies within the first box and clear of the one
    // starting at 90. The boxes 0 to 100 and 90 to 140 share a 10 by 10 corner.
    Ball ball(50, 50, 10);
    Box inside({0, 0, 100, 100});
    Box apart({200, 200, 10, 10});
    Box overlapping({90, 90, 50, 50});
    CollisionManager manager;
    // The element type has to be spelled out, since pointers to Box and to Ball have no common
    // type that the compiler would deduce.
    for (ICollidable* c : std::initializer_list<ICollidable*>{&inside, &ball, &apart, &overlapping})
        manager.registerCollidable(c);
    manager.update();
    EXPECT_EQ(ball.circle.x, 50);
    ASSERT_EQ(ball.told.size(), 1u);
    EXPECT_EQ(ball.told[0], &inside) << "the rectangle first in the list tests the pair (circle, rectangle)";
    // Registration order fixes these positions: the ball was registered before the overlapping
    // box, so it is reported first.
    ASSERT_EQ(inside.told.size(), 2u);
    EXPECT_EQ(inside.told[0], &ball);
    EXPECT_EQ(inside.told[1], &overlapping) << "rectangles overlapping by an area";
    EXPECT_TRUE(apart.told.empty());
}

TEST(CollisionManagerTest, DisabledItTellsNoOneAndAnUnknownParticipantCannotLeave)
{
    Ball a(0, 0, 20), b(10, 0, 20);
    CollisionManager manager;
    manager.registerCollidable(&a);
    manager.registerCollidable(&b);
    // The two balls overlap by 30, so an enabled manager would have told both.
    manager.disable();
    manager.update();
    EXPECT_TRUE(a.told.empty());
    Ball stranger(0, 0, 1);
    try {
        manager.unregisterCollidable(&stranger);
        // FAIL() does not throw; it records the failure and returns from the test, so the handler
        // below sees only what unregisterCollidable() throws.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Collidable is not registered with this manager");
    }
    manager.destroy();
    EXPECT_TRUE(manager.collidables().empty());
}

TEST(CollisionZoneTest, AZonePushesOneUnitTowardsItsRotation)
{
    struct Row {
        double rotation;
        double dx, dy;
    };
    const Row rows[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}};
    for (const auto& row : rows) {
        auto zone = zoneFrom(100, 100, 50, 50, row.rotation);
        // A tolerance is used because the sine and cosine of angles such as 90 or 180 degrees do
        // not come out as exact zeros in floating point.
        EXPECT_NEAR(zone->dx, row.dx, 1e-12) << row.rotation;
        EXPECT_NEAR(zone->dy, row.dy, 1e-12) << row.rotation;
        Ball ball(0, 0, 10);
        // The ball is centred on the zone's own rectangle, because the rotation about the corner
        // puts the square in a different place for each row.
        const auto r = zone->getCollisionRectangle();
        ball.circle.x = r.x + r.width / 2;
        ball.circle.y = r.y + r.height / 2;
        const double x0 = ball.circle.x, y0 = ball.circle.y;
        CollisionManager manager;
        manager.registerCollidable(zone.get());
        manager.registerCollidable(&ball);
        manager.update();
        EXPECT_NEAR(ball.circle.x - x0, row.dx, 1e-12) << row.rotation;
        EXPECT_NEAR(ball.circle.y - y0, row.dy, 1e-12) << row.rotation;
        EXPECT_TRUE(ball.told.size() == 1 && ball.told[0] == zone.get());
    }
}

TEST(CollisionZoneTest, TwoZonesPushInOnePassAndNeverAStaticParticipant)
{
    auto right = zoneFrom(0, 0, 100, 100, 0);
    // Turned about (150, 0), this square covers x 50 to 150 and y 0 to 100. It shares the strip x
    // 50 to 100 with the first zone, and the ball at (60, 60) stands in that strip.
    auto down = zoneFrom(150, 0, 100, 100, 90);
    Ball ball(60, 60, 10);
    Ball jar(140, 90, 5, true);
    CollisionManager manager;
    manager.registerCollidable(right.get());
    manager.registerCollidable(down.get());
    manager.registerCollidable(&ball);
    manager.registerCollidable(&jar);
    manager.update();
    // One unit from each zone, whatever the overlap; a static participant is never pushed.
    EXPECT_EQ(ball.circle.x, 61);
    EXPECT_EQ(ball.circle.y, 61);
    EXPECT_EQ(ball.told.size(), 2u);
    EXPECT_EQ(jar.circle.x, 140);
    EXPECT_EQ(jar.circle.y, 90);
    // The jar spans x 135 to 145, beyond the first zone's edge at 100, so only the second zone
    // tells it.
    EXPECT_EQ(jar.told.size(), 1u);
}
