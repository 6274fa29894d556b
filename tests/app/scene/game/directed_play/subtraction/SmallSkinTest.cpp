// The group games over skins smaller than the shipped ones: a full zone, a full group and a skin
// without a conveyor must not break a game.

#include "../GroupGameFixture.h"
#include "app/scene/game/directed_play/DirectedPlayDraggable.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionRules.h"
#include "hive/dragdrop/DragDropManager.h"
#include "platform/timeline/MovieClip.h"

using namespace app;

namespace {

// Each skin is short of one thing. The first has a single creature place in the zone and two on
// the conveyor, the second has two creature places and no conveyor, the third has two creatures in
// the group and one marker in the zone. The tests drop at the zones' own coordinates, (530, 330)
// and (860, 385), so moving an instance here means changing the drops below.
constexpr const char* SMALL_SKINS = R"xml(<library>
  <symbol name="SmallAdditionSkin" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <instance symbol="DirectedPlayAdditionZone" name="group_target" x="530" y="330"/>
      <instance symbol="DirectedPlayCreaturePlace" name="character_Chicken_1" x="400" y="300"/>
      <instance symbol="DirectedPlayItemPlace" name="spawner_Chicken_1" x="300" y="640"/>
      <instance symbol="DirectedPlayItemPlace" name="spawner_Chicken_2" x="420" y="640"/>
    </keyframe></layer>
  </symbol>
  <symbol name="SmallAdditionSkinWithoutBelt" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <instance symbol="DirectedPlayAdditionZone" name="group_target" x="530" y="330"/>
      <instance symbol="DirectedPlayCreaturePlace" name="character_Chicken_1" x="400" y="300"/>
      <instance symbol="DirectedPlayCreaturePlace" name="character_Chicken_2" x="530" y="300"/>
    </keyframe></layer>
  </symbol>
  <symbol name="SmallSubtractionSkin" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <instance symbol="DirectedPlayGroupOrigin" name="group_origin" x="340" y="385"/>
      <instance symbol="DirectedPlayTakeAwayZone" name="takeaway_target" x="860" y="385"/>
      <instance symbol="DirectedPlayCreaturePlace" name="marker_1" x="860" y="385"/>
      <instance symbol="DirectedPlayCreaturePlace" name="draggable_Chicken_1" x="200" y="300"/>
      <instance symbol="DirectedPlayCreaturePlace" name="draggable_Chicken_2" x="400" y="300"/>
    </keyframe></layer>
  </symbol>
</library>)xml";

// Runs a game manager on its own, without a scene around it: the fixture supplies the stage area,
// the marker clips and the frame updates. A test makes its manager after the constructor has
// loaded the skins, since they are looked up by symbol name.
class SmallSkinTest : public scenetest::SceneFixture {
protected:
    SmallSkinTest()
    {
        library.loadString(SMALL_SKINS, "small-skins.xml", ZZ_ASSETS_DIR);
        EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        area = designArea();
    }
    ~SmallSkinTest() override
    {
        // No manager exists yet if a test stops before making one.
        if (game)
            game->destroy();
    }
    // Builds a manager of type T on the named skin. The values are the game's numbers and go in
    // between the skin and the three null arguments, so their count and order must fit T.
    template <class T, class... A>
    std::shared_ptr<T> make(const char* skin, A... values)
    {
        // Makes a new clip on each call. It holds the fixture by pointer, so it must not be called
        // after the fixture is gone.
        auto marker = [this] { return library.createMovieClip("DropTargetMarkerSkinChicken"); };
        auto m = DirectedPlayGameManager::create<T>(DirectedPlayAssetFactory(), library.createMovieClip(skin),
                                                    values..., nullptr, nullptr, nullptr, marker);
        area->addChild(m);
        game = m;
        // No scene drives the manager here, so the frame event does it. The listener holds the
        // manager by shared pointer and keeps it alive for as long as the listener itself exists.
        frames = rt.stage().addEventListener(platform::Event::ENTER_FRAME, [m](platform::Event&) { m->update(); });
        // One frame passes before the test gets the manager, so it has been on the stage for an
        // update by then.
        rt.step();
        return m;
    }

    std::shared_ptr<platform::Sprite> area;
    std::shared_ptr<DirectedPlayGameManager> game;
    platform::Connection frames;
};

} // namespace

// The creature placed at the start takes the zone's only place, so the one dropped at the zone's
// centre finds no slot: the count stays at 1 and the newcomer is sent back.
TEST_F(SmallSkinTest, AdditionWithAFullZoneSendsTheCreatureBack)
{
    auto m = make<AdditionGameManager>("SmallAdditionSkin", 1, 1, 2);
    ASSERT_EQ(m->getPlacedCount(), 1);
    group_game_test::GroupPlayer play(rt, m);
    play.bringFromConveyor({530, 330});
    EXPECT_EQ(m->getPlacedCount(), 1) << "no slot left: a drop over nothing";
    EXPECT_EQ(m->placedCreatures().size(), 1u);
    // Time for the creature's way back to finish before the draggables are counted.
    rt.advance(500);
    EXPECT_EQ(m->dragDrop()->registeredDraggables().size(), 1u) << "the newcomer went back to the belt";
}

// Both places are filled at the start. One creature is let go far outside the zone with no
// conveyor to go back to, and it must still leave: the count falls from 2 to 1 and the manager no
// longer lists it.
TEST_F(SmallSkinTest, AdditionWithoutABeltStillLetsACreatureGo)
{
    auto m = make<AdditionGameManager>("SmallAdditionSkinWithoutBelt", 1, 2, 3);
    ASSERT_EQ(m->getPlacedCount(), 2);
    group_game_test::GroupPlayer play(rt, m);
    play.dragFromSlot(*m->slots()[0], {1000, 760});
    rt.advance(500);
    EXPECT_EQ(m->getPlacedCount(), 1);
    EXPECT_EQ(m->placedCreatures().size(), 1u);
}

TEST_F(SmallSkinTest, SubtractionWithAFullZoneReturnsTheCreatureToTheGroup)
{
    auto m = make<SubtractionGameManager>("SmallSubtractionSkin", 1, 2);
    group_game_test::GroupPlayer play(rt, m);
    play.dragFromSlot(*m->groupSlots()[0], {860, 385});
    ASSERT_EQ(m->getRemoved(), 1);
    // The slot and its creature are noted before the drag. The checks after it can then tell that
    // this same creature is back in this same slot, both as the slot's draggable and as its child
    // on the display list.
    auto second = m->groupSlots()[1];
    auto creature = second->draggable();
    play.dragFromSlot(*second, {860, 385});
    EXPECT_EQ(m->getRemoved(), 1) << "no zone slot left: a release elsewhere";
    EXPECT_EQ(creature, m->groupSlots()[1]->draggable());
    EXPECT_EQ(creature->parent(), m->groupSlots()[1].get());
}

TEST_F(SmallSkinTest, AManagerPlaysOnTheRulesItIsHandedAndRefusesAnotherGames)
{
    auto rules = std::make_shared<SubtractionRules>(1, 2);
    auto marker = [this] { return library.createMovieClip("DropTargetMarkerSkinChicken"); };
    // Built here and not through make, because the first argument is a setup that carries the
    // rules instead of a bare asset factory.
    auto m = DirectedPlayGameManager::create<SubtractionGameManager>(
        DirectedPlayGameSetup(DirectedPlayAssetFactory(), rules), library.createMovieClip("SmallSubtractionSkin"), 1, 2,
        nullptr, nullptr, nullptr, marker);
    area->addChild(m);
    game = m;
    rt.step();
    // The address is compared: equal numbers in a copy would not do, as the drag below must show
    // up in the object the test holds.
    EXPECT_EQ(m->gameRules(), rules.get());
    group_game_test::GroupPlayer play(rt, m);
    play.dragFromSlot(*m->groupSlots()[0], {860, 385});
    EXPECT_EQ(rules->removed(), 1) << "the move reached the rules handed over";

    // The skin and the numbers are those of the addition test above, so the subtraction rules are
    // the one thing that does not fit.
    EXPECT_THROW(DirectedPlayGameManager::create<AdditionGameManager>(
                     DirectedPlayGameSetup(DirectedPlayAssetFactory(), rules),
                     library.createMovieClip("SmallAdditionSkin"), 1, 1, 2, nullptr, nullptr, nullptr, marker),
                 std::invalid_argument);
}
