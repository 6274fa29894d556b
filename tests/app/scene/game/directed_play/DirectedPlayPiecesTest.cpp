/*
 * Tests the pieces a directed play game is made of: conveyor slots, creatures, zones, the drag
 * manager, the sprite sheet factory and the markers. Presses, moves and releases on the test stage
 * go through a real drag manager, and the tests then look at where the creature ended up. A
 * creature dropped on a zone joins its occupants; one dropped elsewhere flies to its slot, or to
 * the origin if it has none. Creatures and zones must be registered with the manager before they
 * are dragged.
 */
#include "../../SceneTestSupport.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayDragDropManager.h"
#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "platform/display/Shape.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

using namespace app;

namespace {

class DirectedPlayPiecesTest : public scenetest::SceneFixture {
protected:
    DirectedPlayPiecesTest() { EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR); }

    // The home slot decides where a missed drop ends: with none given, the creature flies to the
    // origin and is removed.
    static std::shared_ptr<DirectedPlayDraggable> creature(std::shared_ptr<DirectedPlaySpawner> home = nullptr)
    {
        auto clip = DirectedPlayAssetFactory().getSpriteSheetClip("Chicken");
        clip->gotoAndStop("idle");
        return hive::Draggable::create<DirectedPlayDraggable>(clip, home);
    }
    // A 400 by 400 zone at the stage's top left.
    static std::shared_ptr<DirectedPlayDropTarget> zone()
    {
        auto box = std::make_shared<platform::Shape>();
        box->graphics().beginFill(0x00FF00);
        box->graphics().drawRect(0, 0, 400, 400);
        return hive::DropTarget::create<DirectedPlayDropTarget>(box);
    }
    // The caller registers the pieces and destroys the manager at the end of the test.
    std::shared_ptr<DirectedPlayDragDropManager> dragDrop()
    {
        auto m = hive::DragDropManager::create<DirectedPlayDragDropManager>(rt.stagePtr(), nullptr);
        rt.stage().addChild(m);
        return m;
    }
    // The clock is stepped after the press, the move and the release, so each is handled before
    // the next arrives.
    void drag(double fromX, double fromY, double toX, double toY)
    {
        rt.press(fromX, fromY);
        rt.step();
        rt.move(toX, toY);
        rt.step();
        rt.release(toX, toY);
        rt.step();
    }
};

} // namespace

TEST_F(DirectedPlayPiecesTest, TheConveyorRunsLeftAndWraps)
{
    struct Case {
        double x;
        double after;
    };
    // A slot moves 3 to the left per update and wraps if it stood at -120 or less before the move.
    // So -119 just goes to -122, while -120 goes to -123 and then 1440 to the right, to 1317.
    for (const Case c : {Case{-119, -122}, Case{-122, 1315}, Case{-120, 1317}, Case{500, 497}}) {
        SCOPED_TRACE(c.x);
        auto slot = hive::DraggableObjectSpawner::create<DirectedPlaySpawner>(
            DirectedPlayAssetFactory().getSpriteSheetClip("Ladybird"), "Ladybird");
        slot->setX(c.x);
        // Stands for a slot whose creature has been taken; the picture may return only out of
        // sight, at the wrap.
        slot->hide();
        slot->update();
        EXPECT_DOUBLE_EQ(slot->x(), c.after);
        EXPECT_EQ(slot->isShowing(), c.x <= -120) << "a taken picture comes back only with the wrap";
    }
}

TEST_F(DirectedPlayPiecesTest, ASlotTakesItsPlaceholdersPlace)
{
    auto parent = std::make_shared<platform::Sprite>();
    auto place = parent->addChild(std::make_shared<platform::Sprite>());
    place->setX(300);
    place->setY(640);
    place->setScaleX(1.5);
    place->setRotation(10);
    auto slot = hive::DraggableObjectSpawner::create<DirectedPlaySpawner>(
        DirectedPlayAssetFactory().getSpriteSheetClip("Penguin1"), "Penguin1", place);
    EXPECT_DOUBLE_EQ(slot->x(), 300);
    EXPECT_DOUBLE_EQ(slot->y(), 640);
    EXPECT_DOUBLE_EQ(slot->scaleX(), 1.5);
    EXPECT_NEAR(slot->rotation(), 10, 1e-9);
    // The slot copies the placeholder's position, scale and rotation and takes the placeholder out
    // of its parent, so the two never show together.
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(DirectedPlayPiecesTest, AZoneKeepsItsCreaturesInArrivalOrder)
{
    auto m = dragDrop();
    auto z = zone();
    // At index 0 the zone lies beneath the creatures and does not cover them.
    rt.stage().addChildAt(z, 0);
    m->registerObject(z);
    std::vector<std::shared_ptr<DirectedPlayDraggable>> pieces;
    for (int i = 0; i < 4; ++i) {
        auto p = creature();
        p->setX(600 + i * 150);
        p->setY(600);
        m->addChild(p);
        m->registerObject(p);
        pieces.push_back(p);
    }
    // The creatures start at x 600, 750, 900 and 1050, outside the 400 wide zone, and are dropped
    // inside it at 100, 160, 220 and 280.
    for (int i = 0; i < 4; ++i)
        drag(600 + i * 150, 600, 100 + i * 60, 200);
    ASSERT_EQ(z->occupants().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(z->occupants()[static_cast<std::size_t>(i)], pieces[static_cast<std::size_t>(i)]);
    // This counts zones that hold something, not creatures: four creatures in one zone make 1.
    EXPECT_EQ(m->occupiedTargets(), 1);

    // A creature in a zone shows no picture (the games' creatures bring their own back); moved
    // apart and shown, each is picked up by pressing itself.
    EXPECT_FALSE(pieces[1]->spriteSheetClip()->visible());
    for (int i = 0; i < 4; ++i) {
        pieces[static_cast<std::size_t>(i)]->setX(600 + i * 150);
        pieces[static_cast<std::size_t>(i)]->setY(600);
        pieces[static_cast<std::size_t>(i)]->spriteSheetClip()->setVisible(true);
    }
    std::vector<std::shared_ptr<hive::DropTarget>> from;
    // The signal's second argument is the zone the creature is taken from, still known although
    // the pick-up has already begun.
    auto c = m->draggablePickUpSignal.add([&](auto, std::shared_ptr<hive::DropTarget> t) { from.push_back(t); });
    rt.press(pieces[1]->x(), pieces[1]->y());
    rt.step();
    EXPECT_EQ(m->dragObject(), pieces[1]);
    EXPECT_EQ(from, (std::vector<std::shared_ptr<hive::DropTarget>>{z}));
    // Lifting the second creature closes the gap and leaves the others in their order of arrival.
    EXPECT_EQ(z->occupants(), (std::vector<std::shared_ptr<hive::Draggable>>{pieces[0], pieces[2], pieces[3]}));

    // Let go outside the zone, the creature does not rejoin it, so three are left for the emptying
    // below.
    rt.release(700, 700);
    rt.step();

    m->emptyOccupiedTargets();
    EXPECT_TRUE(z->occupants().empty());
    EXPECT_EQ(m->occupiedTargets(), 0);
    m->destroy();
}

TEST_F(DirectedPlayPiecesTest, ACreatureWithoutASlotFliesToTheOriginAndLeaves)
{
    auto m = dragDrop();
    auto p = creature();
    p->setX(500);
    p->setY(500);
    m->addChild(p);
    m->registerObject(p);
    // No zone is registered, so the drop misses.
    drag(500, 500, 800, 300);
    // While it flies the creature is disabled, so it cannot be caught halfway.
    EXPECT_FALSE(p->isEnabled());
    rt.advance(300);
    EXPECT_DOUBLE_EQ(p->x(), 0);
    EXPECT_DOUBLE_EQ(p->y(), 0);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_TRUE(m->registeredDraggables().empty()) << "flown home, it is gone from the manager";
    m->destroy();
}

TEST_F(DirectedPlayPiecesTest, ACreatureFliesHomeToItsSlot)
{
    auto m = dragDrop();
    auto slot = hive::DraggableObjectSpawner::create<DirectedPlaySpawner>(
        DirectedPlayAssetFactory().getSpriteSheetClip("Chicken"), "Chicken");
    slot->setX(200);
    slot->setY(650);
    rt.stage().addChild(slot);
    // The slot is empty while its creature is out; its picture must be back once the creature has
    // landed.
    slot->hide();
    auto p = creature(slot);
    p->setX(500);
    p->setY(500);
    m->addChild(p);
    m->registerObject(p);
    drag(500, 500, 800, 300);
    rt.advance(300);
    EXPECT_DOUBLE_EQ(p->x(), 200);
    EXPECT_DOUBLE_EQ(p->y(), 650);
    EXPECT_TRUE(slot->isShowing());
    m->destroy();
}

TEST_F(DirectedPlayPiecesTest, TheFactoryKnowsEightTypes)
{
    for (const char* type :
         {"Chicken", "Ladybird", "Monster1", "Monster2", "Penguin1", "Penguin2", "Glimmet1", "Glimmet2"}) {
        SCOPED_TRACE(type);
        auto clip = DirectedPlayAssetFactory().getSpriteSheetClip(type);
        ASSERT_TRUE(clip);
        EXPECT_DOUBLE_EQ(clip->scaleX(), 0.75);
        // The labels that a creature's states are played by; a sheet lacking one fails with that
        // label's name.
        for (const char* label : {"idle", "over", "givenItem", "idleItem", "highlightIdle", "highlightIdleItem",
                                  "draggable", "drag", "success"}) {
            bool found = false;
            for (const auto& l : clip->frameLabels())
                found = found || l.name == label;
            EXPECT_TRUE(found) << label;
        }
    }
    // A shortened name, a wrong case and an empty name must all be refused: the match is exact,
    // and the message quotes the name it was given.
    for (const char* unknown : {"Monster", "chicken", ""}) {
        try {
            DirectedPlayAssetFactory().getSpriteSheetClip(unknown);
            ADD_FAILURE() << "no error for \"" << unknown << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + unknown + "\""), std::string::npos) << e.what();
        }
    }
    const DirectedPlayAssetFactory lowResolution(false);
    // A low-resolution factory has no clip to give and returns null for a known type, yet it still
    // throws for an unknown one. Callers therefore have to check for null.
    EXPECT_EQ(lowResolution.getSpriteSheetClip("Chicken"), nullptr);
    EXPECT_THROW(lowResolution.getSpriteSheetClip("Monster"), std::invalid_argument);
}

TEST_F(DirectedPlayPiecesTest, AMarkerShowsItsSilhouetteAndFreesItsCreature)
{
    auto marker = DropTargetMarker::create(library.createMovieClip("DropTargetMarkerSkinChicken"), {320, 410});
    EXPECT_EQ(marker->skin()->currentFrameLabel(), "hide");
    marker->show();
    EXPECT_EQ(marker->skin()->currentFrameLabel(), "show");
    marker->hide();
    EXPECT_EQ(marker->skin()->currentFrameLabel(), "hide");
    auto p = creature();
    // Placing a creature on a marker must make it available again, so it is locked first to show
    // the change.
    p->setCanPickUp(false);
    marker->setDraggable(p);
    EXPECT_TRUE(p->canPickUp());
    EXPECT_DOUBLE_EQ(marker->location().x, 320);
}
