/*
 * Exercises the base game manager without a concrete game: building from a skin, enabling,
 * highlighting, the big number, marker lookup, swipes and the end of a game. A small skin written
 * in XML supplies two zones and one slot, and a subclass opens the protected members that games
 * rely on. The fixture builds a manager on the stage from shared counter, finish button and number
 * clips. Game ends are counted through the gameOver signal while the runtime's clock is moved by
 * hand. A test that builds several managers must destroy, detach and drop one before making the
 * next.
 */
#include "../../SceneTestSupport.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "app/scene/game/directed_play/DirectedPlayDropTarget.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/DirectedPlayGameManager.h"
#include "app/scene/game/directed_play/DirectedPlayGameSceneView.h"
#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/IDirectedPlayDropTarget.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "app/utils/SwipeHelper.h"
#include "hive/dragdrop/DragDropManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/timeline/MovieClip.h"

using namespace app;

namespace {

// Roles are read from the child names: the zone_target children become drop targets, and
// item_spawner_Chicken_1 becomes a slot of type Chicken. The slot's box is scaled to 0.01, so 200
// by 200 shrinks to 2 by 2.
constexpr const char* SKINS = R"xml(<library>
  <symbol name="TestZoneBox" kind="shape"><rect w="200" h="200" fill="#AA8844"/></symbol>
  <symbol name="TestDirectedSkin" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <rect name="ground" w="1280" h="800" fill="#88CC88"/>
      <instance symbol="TestZoneBox" name="zone_target_1" x="100" y="100"/>
      <instance symbol="TestZoneBox" name="zone_target_2" x="600" y="100"/>
      <instance symbol="TestZoneBox" name="item_spawner_Chicken_1" x="300" y="650" scale="0.01"/>
    </keyframe></layer>
  </symbol>
</library>)xml";

// The base manager with a way to add slots for the marker lookups.
class TestManager : public DirectedPlayGameManager {
public:
    using DirectedPlayGameManager::DirectedPlayGameManager;
    // Pushes a marker straight into the manager's list. An occupied one gets a creature with
    // neither picture nor home slot, which is enough for the lookups, since they only ask whether
    // a creature is there.
    void addMarker(platform::Point at, bool occupied)
    {
        auto m = DropTargetMarker::create(nullptr, at);
        if (occupied)
            m->setDraggable(hive::Draggable::create<DirectedPlayDraggable>(nullptr, nullptr));
        dropTargetMarkers.push_back(m);
    }
    using DirectedPlayGameManager::gameOverCallback;
    using DirectedPlayGameManager::onFinishedClick;
    // The fields a game reads: the swipe detector and the pending hiding of the number.
    const std::shared_ptr<SwipeHelper>& detectorField() const { return swiper; }
    bool numberHidingPending() const { return timeoutID.connected(); }
};

class DirectedPlayGameManagerTest : public scenetest::SceneFixture {
protected:
    DirectedPlayGameManagerTest()
    {
        EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        library.loadString(SKINS, "directed-test-skins.xml", ZZ_ASSETS_DIR);
        ui->addChild(library.createMovieClip("DirectedPlayFinishButton"));
        finish = hive::MobileMovieClipButton::create(std::dynamic_pointer_cast<platform::MovieClip>(ui->getChildAt(0)));
        counter = library.createMovieClip("DirectedPlayCounter");
        number = library.createMovieClip("DirectedPlayNumber7");
    }
    // Some tests destroy the manager themselves and leave it in the field, so destroy must bear a
    // second call. Tests that reset the field skip this one.
    ~DirectedPlayGameManagerTest() override
    {
        if (manager)
            manager->destroy();
        DisplayObjectHighlighter::reset();
    }
    // Passes n as the number the finish check compares with. The field keeps only the newest
    // manager, so an earlier one is no longer cleaned up by the fixture.
    std::shared_ptr<TestManager> make(int n = 2)
    {
        manager = DirectedPlayGameManager::create<TestManager>(
            DirectedPlayAssetFactory(), library.createMovieClip("TestDirectedSkin"), n, counter, finish, number);
        rt.stage().addChild(manager);
        return manager;
    }
    // Drags from the stage centre in two equal moves: a dx of -200 goes through x 640, 540 and
    // 440. The clock is stepped only after the release.
    void swipe(double dx, double dy)
    {
        rt.press(640, 400);
        rt.move(640 + dx / 2, 400 + dy / 2);
        rt.move(640 + dx, 400 + dy);
        rt.release(640 + dx, 400 + dy);
        rt.step();
    }

    std::shared_ptr<platform::Sprite> ui = std::make_shared<platform::Sprite>();
    std::shared_ptr<hive::MobileMovieClipButton> finish;
    std::shared_ptr<platform::MovieClip> counter;
    std::shared_ptr<platform::MovieClip> number;
    std::shared_ptr<TestManager> manager;
};

} // namespace

TEST_F(DirectedPlayGameManagerTest, TheSkinGivesSlotsAndZones)
{
    auto m = make();
    EXPECT_EQ(m->spawnerList().size(), 1u);
    EXPECT_EQ(m->spawnerList()[0]->type(), "Chicken");
    ASSERT_EQ(m->targetList().size(), 2u);
    // From the top-most child down: the second zone first.
    EXPECT_DOUBLE_EQ(m->targetList()[0]->asDropTarget()->getBounds(*m).x, 600);
    // The drag layer has to be the last child, so that dragged creatures are drawn above the skin.
    EXPECT_EQ(m->getChildIndex(*m->dragDrop()), m->numChildren() - 1);
    // Frame 1 stands for a count of zero.
    EXPECT_EQ(m->counterClip()->currentFrame(), 1);
}

TEST_F(DirectedPlayGameManagerTest, EnablingActsOnlyOnAChange)
{
    auto m = make();
    m->enable();
    EXPECT_TRUE(m->isEnabled());
    auto slot = m->spawnerList()[0];
    const double x = slot->x();
    m->disable();
    // The update is called by hand and the clock stands still, so the slot can move only by these
    // calls: 0 while disabled, 3 to the left for the single enabled one.
    m->update();
    EXPECT_DOUBLE_EQ(slot->x(), x);
    EXPECT_FALSE(m->dragDrop()->isEnabled());
    EXPECT_FALSE(finish->isEnabled());
    m->enable();
    m->update();
    EXPECT_DOUBLE_EQ(slot->x(), x - 3);
    EXPECT_TRUE(m->dragDrop()->isEnabled());
    EXPECT_TRUE(finish->isEnabled());
}

TEST_F(DirectedPlayGameManagerTest, HighlightSingleStaysWithinTheTargets)
{
    auto m = make();
    // With two targets the valid indexes are 0 and 1; these are the neighbours just outside and
    // must be ignored rather than read.
    for (int index : {2, -1})
        m->highlightSingle(index);
    EXPECT_TRUE(DisplayObjectHighlighter::highlitObjects().empty());
    m->highlightSingle(1);
    // Highlighting twice leaves one entry, and one unhighlight clears it, so calls are not
    // counted.
    m->highlightSingle(1);
    ASSERT_EQ(DisplayObjectHighlighter::highlitObjects().size(), 1u);
    EXPECT_EQ(DisplayObjectHighlighter::highlitObjects()[0], m->targetList()[1]->asDropTarget());
    m->unhighlightSingle(1);
    EXPECT_TRUE(DisplayObjectHighlighter::highlitObjects().empty());
}

TEST_F(DirectedPlayGameManagerTest, TheNumberShowsUntilASecondAfterTheLastCall)
{
    auto m = make();
    EXPECT_FALSE(m->isNumberShown());
    m->showNumber();
    // The number sits at the middle of the 1280 by 800 stage and, as the last child, above
    // everything else.
    EXPECT_DOUBLE_EQ(number->x(), 640);
    EXPECT_DOUBLE_EQ(number->y(), 400);
    EXPECT_EQ(m->getChildIndex(*number), m->numChildren() - 1);
    rt.advance(500);
    m->showNumber();
    // The first call alone would hide the number at 1000 ms. It must still show at about 1440 and
    // be gone by about 1520, so the second call, at 500, has to restart the wait.
    const auto second = rt.now();
    while (rt.now() < second + 940)
        rt.step();
    EXPECT_TRUE(m->isNumberShown());
    rt.advance(80);
    EXPECT_FALSE(m->isNumberShown());
}

TEST_F(DirectedPlayGameManagerTest, TheGamesSeeTheSwipeDetectorAndTheNumbersHiding)
{
    auto m = make();
    ASSERT_TRUE(m->detectorField());
    EXPECT_EQ(m->detectorField(), m->swipeDetector());
    EXPECT_FALSE(m->detectorField()->isEnabled()) << "off until armed";
    m->beginSwipeInterrupt();
    EXPECT_TRUE(m->detectorField()->isEnabled());
    m->endSwipeInterrupt();
    EXPECT_FALSE(m->detectorField()->isEnabled());

    EXPECT_FALSE(m->numberHidingPending());
    m->showNumber();
    EXPECT_TRUE(m->numberHidingPending());
    rt.advance(1100);
    EXPECT_FALSE(m->isNumberShown());
    // The first hiding has already run, so this call starts a new one for destroy to cancel.
    m->showNumber();
    m->destroy();
    EXPECT_FALSE(m->numberHidingPending()) << "destroy cancels the hiding";
}

TEST_F(DirectedPlayGameManagerTest, TheClosestEmptyMarker)
{
    auto m = make();
    EXPECT_EQ(m->getClosestDropMarker({0, 0}), nullptr);
    m->addMarker({100, 0}, true);
    EXPECT_EQ(m->getClosestDropMarker({0, 0}), nullptr) << "every marker holds a creature";
    m->addMarker({0, 300}, false);
    m->addMarker({300, 0}, false);
    m->addMarker({0, 200}, false);
    // The marker at (100, 0) is only 100 away but occupied, so it is passed over. Of the empty
    // ones, (0, 200) is about 141 away, while (0, 300) and (300, 0) are both about 224 away.
    auto closest = m->getClosestDropMarker({100, 100});
    ASSERT_TRUE(closest);
    EXPECT_DOUBLE_EQ(closest->location().y, 200);
    // 300 from both of the next two: the earlier wins.
    closest = m->getClosestDropMarker({0, 0});
    EXPECT_DOUBLE_EQ(closest->location().y, 200);
    // The two lists split the four markers by whether they hold a creature: three empty, one
    // occupied.
    EXPECT_EQ(m->getEmptyMarkers().size(), 3u);
    EXPECT_EQ(m->getOccupiedDropTargetMarkers().size(), 1u);
    EXPECT_DOUBLE_EQ(m->getDist({0, 0}, {3, 4}), 5);
}

TEST_F(DirectedPlayGameManagerTest, OnlyAnArmedSidewaysSwipeEndsTheGameOnce)
{
    struct Case {
        const char* what;
        bool armed;
        double dx;
        double dy;
        int gameOvers;
    };
    for (const Case c : {Case{"unarmed", false, -200, 0, 0}, Case{"vertical", true, 0, -200, 0},
                         Case{"horizontal", true, 200, 0, 1}}) {
        SCOPED_TRACE(c.what);
        auto m = make();
        int overs = 0;
        auto conn = m->gameOver().add([&] { ++overs; });
        if (c.armed)
            m->beginSwipeInterrupt();
        swipe(c.dx, c.dy);
        // The same swipe again: after the first one has ended the game the detector is off, so the
        // count must stay at 1.
        swipe(c.dx, c.dy);
        EXPECT_EQ(overs, c.gameOvers);
        if (c.gameOvers) {
            EXPECT_FALSE(m->swipeDetector()->isEnabled());
        }
        // The next case reuses the same counter, button and number clips, so this manager has to
        // let go of them first. Clearing the field also keeps the fixture from destroying it
        // again.
        m->destroy();
        rt.stage().removeChild(*m);
        manager.reset();
    }
}

TEST_F(DirectedPlayGameManagerTest, ASwipeAndTheEndOfTheRightLineEndTheGameOnce)
{
    auto m = make();
    int overs = 0;
    auto conn = m->gameOver().add([&] { ++overs; });
    // The callback is fetched before the swipe, as a voice line already playing would hold it, and
    // called after the game has ended. Both paths must share one guard to give a single signal.
    auto endOfLine = m->gameOverCallback();
    m->beginSwipeInterrupt();
    swipe(-200, 0);
    endOfLine();
    EXPECT_EQ(overs, 1);
}

TEST_F(DirectedPlayGameManagerTest, DestroyStopsItsMoves)
{
    auto m = make();
    auto piece = hive::Draggable::create<DirectedPlayDraggable>(nullptr, nullptr);
    m->addChild(piece);
    int arrived = 0;
    m->tweenToLoc(piece, {300, 300}, [&] { ++arrived; });
    // The move is under way but not finished here. After destroy, the further 300 ms must neither
    // bring the piece to 300 nor call the arrival callback.
    rt.advance(100);
    m->destroy();
    rt.advance(300);
    EXPECT_EQ(arrived, 0);
    EXPECT_LT(piece->x(), 300);
}

TEST_F(DirectedPlayGameManagerTest, TheDefaultFinishEndsASecondLaterUnlessDestroyed)
{
    for (bool destroyFirst : {false, true}) {
        SCOPED_TRACE(destroyFirst);
        auto m = make(0); // zones never report a single occupant, so only 0 matches
        int overs = 0;
        auto conn = m->gameOver().add([&] { ++overs; });
        m->onFinishedClick();
        EXPECT_FALSE(m->isEnabled());
        // Winning disables the manager at once although the game over comes a second later;
        // enabling it in between must not reopen play.
        m->enable();
        EXPECT_FALSE(m->isEnabled()) << "a won game stays closed";
        // Destroying inside that second has to cancel the delayed signal, so 1100 ms later the
        // count is still 0.
        if (destroyFirst)
            m->destroy();
        rt.advance(1100);
        EXPECT_EQ(overs, destroyFirst ? 0 : 1);
        if (!destroyFirst)
            m->destroy();
        rt.stage().removeChild(*m);
        manager.reset();
    }
}

TEST(DirectedPlayRangeTest, NumbersFallIntoFourRanges)
{
    // Both edges of each range are tried, since 5 and 6 or 10 and 11 are where an off-by-one would
    // show. Zero has no range of its own and falls into the first.
    const std::pair<int, const char*> cases[] = {{1, "1-5"},    {5, "1-5"},    {6, "6-10"},
                                                 {10, "6-10"},  {11, "11-15"}, {15, "11-15"},
                                                 {16, "16-20"}, {20, "16-20"}, {0, "1-5"}};
    for (const auto& [n, range] : cases)
        EXPECT_EQ(DirectedPlayGameSceneView::numberTrackingRangeString(n), range) << n;
}
