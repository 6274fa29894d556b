/*
 * Plays the hidden number game through its scene and view, and builds single levels directly where
 * the handling of slots is tested. A played test starts the scene tree with a number, presses
 * copies at points no scenery covers, moves the simulated time on and then reads labels, the
 * current picture, the music or the recorded analytics. Time passes only when a test advances it,
 * and the change to the next picture falls between 3.9 and 4.1 seconds after the last find.
 */
#include "../FreePlayGameFixture.h"
#include "../../../../model/ScriptedRandom.h"

#include "ReviewPicture.h"

#include "app/loading/AssetProvider.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumber.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameLevel.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameScene.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameSceneView.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberRound.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberSceneVoxController.h"
#include "app/vox/VoxManager.h"
#include "hive/sound/SoundManager.h"
#include "hive/sound/ISoundInstance.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>

using namespace app;

namespace {

// The class names here belong to the two scene classes that the fixture's constructor activates,
// and entrySceneID has to equal the sceneID of the nested scene.
constexpr const char* TREE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="hidden_number_game_scene">
    <scene sceneID="hidden_number_game_scene" class="app.scene.game.freeplay.hidden_number.HiddenNumberGameScene"
           skinID="HiddenNumberGameSceneSkin"/>
  </scene>
</config>)";

// Nine slots in a row, each with its own tint and turn, under a strip of scenery.
constexpr const char* NINE_SLOTS = R"xml(<library>
  <symbol name="TestSlot" kind="shape"><rect left="-40" top="-50" w="80" h="100" fill="#FFFFFF"/></symbol>
  <symbol name="TestNineSlotPicture" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <rect name="sky" x="0" y="0" w="1280" h="600" fill="#88CCFF"/>
      <instance symbol="TestSlot" name="number_container_1" x="80" y="300" tint="#FF0000" tint-amount="0.1"/>
      <instance symbol="TestSlot" name="number_container_2" x="210" y="300" rotation="10" tint="#FF0000" tint-amount="0.2"/>
      <instance symbol="TestSlot" name="number_container_3" x="340" y="300" tint="#FF0000" tint-amount="0.3"/>
      <rect name="bush" x="300" y="320" w="100" h="60" fill="#00AA00"/>
      <instance symbol="TestSlot" name="number_container_4" x="470" y="300" scale="1.2" tint="#FF0000" tint-amount="0.4"/>
      <instance symbol="TestSlot" name="number_container_5" x="600" y="300" tint="#FF0000" tint-amount="0.5"/>
      <instance symbol="TestSlot" name="number_container_6" x="730" y="300" tint="#FF0000" tint-amount="0.6"/>
      <instance symbol="TestSlot" name="number_container_7" x="860" y="300" tint="#FF0000" tint-amount="0.7"/>
      <instance symbol="TestSlot" name="number_container_8" x="990" y="300" tint="#FF0000" tint-amount="0.8"/>
      <instance symbol="TestSlot" name="number_container_9" x="1120" y="300" tint="#FF0000" tint-amount="0.9"/>
    </keyframe></layer>
  </symbol>
  <symbol name="TestNoSlotPicture" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1"><rect w="100" h="100" fill="#88CCFF"/></keyframe></layer>
  </symbol>
</library>)xml";

class HiddenNumberGameTest : public freeplay_test::FreePlayGameFixture {
protected:
    HiddenNumberGameTest()
    {
        // Both the scene classes and the test pictures are in place before a test body runs, so a
        // test can call start() or ask for a test symbol straight away.
        KobbleSceneFactory::activate({&KobbleScene::sceneClass(), &HiddenNumberGameScene::sceneClass()});
        library.loadString(NINE_SLOTS, "nine-slots.xml", ZZ_ASSETS_DIR);
    }
    std::shared_ptr<HiddenNumberGameSceneView> view() const { return currentView<HiddenNumberGameSceneView>(); }
    // Asks the view each time, so after a change of picture this returns the new level. A test
    // that still needs the old one must keep its own pointer.
    std::shared_ptr<HiddenNumberGameLevel> level() const { return view()->currentLevel(); }

    // A point of a copy's number that no scenery covers, on the stage.
    platform::Point visiblePointOf(const HiddenNumber& copy)
    {
        // Tries 25 points of the number's bounds, beginning with the centre. In a box at x 100
        // that is 200 wide, the first row tries x 200, 160, 240, 140 and 260. A point counts only
        // if it hits the number and the copy is the topmost child there; otherwise the press would
        // land on whatever covers it.
        const auto box = copy.subjectClip()->getBounds(rt.stage());
        for (double fy : {0.5, 0.3, 0.7, 0.2, 0.8})
            for (double fx : {0.5, 0.3, 0.7, 0.2, 0.8}) {
                const platform::Point p{box.x + box.width * fx, box.y + box.height * fy};
                if (copy.subjectClip()->hitTestPoint(p.x, p.y, true) && topmostUnder(p) == &copy)
                    return p;
            }
        // Marks the test as failed but lets it go on, and the centre is returned so that the
        // caller still has a point to press.
        ADD_FAILURE() << "copy " << copy.index() << " has no uncovered point";
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // The copy an uncovered press at p would reach, if any.
    const platform::DisplayObject* topmostUnder(platform::Point p)
    {
        // Later children are drawn above earlier ones, so the search runs backwards and stops at
        // the first visible hit. That may be a piece of scenery, which is why the caller compares
        // the result with the copy.
        const auto& kids = level()->skin()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if ((*it)->visible() && (*it)->hitTestPoint(p.x, p.y, true))
                return it->get();
        return nullptr;
    }
    void find(const HiddenNumber& copy, platform::Point releaseAt)
    {
        pressAt(visiblePointOf(copy));
        // The parameter hides the method of the same name, so the call needs this->.
        this->releaseAt(releaseAt);
    }
    void findAll()
    {
        // Copies already found are skipped. The release point is worked out before the press,
        // while the copy still has its waiting look.
        for (const auto& copy : level()->hiddenNumbers())
            if (!copy->found())
                find(*copy, visiblePointOf(*copy));
    }
    std::string label(const HiddenNumber& copy) const
    {
        // A clip may have no label; the placeholder text then makes the comparison fail with a
        // readable message.
        auto l = copy.subjectClip()->currentLabel();
        return l ? *l : "(none)";
    }
};

std::shared_ptr<HiddenNumberGameLevel> buildNineSlotLevel(AssetProvider& assets, unsigned number)
{
    // The provider belongs to the caller: the shared pointer has an empty deleter, so it never
    // frees it, and the provider must outlive the level. The 5 is the number of slots to keep.
    return HiddenNumberGameLevel::create(assets.getMovieClip("TestNineSlotPicture"), number, 5,
                                         std::shared_ptr<IAssetProvider>(&assets, [](IAssetProvider*) {}),
                                         std::make_shared<HiddenNumberGameLevel::ItemFoundSignal>(),
                                         std::make_shared<platform::Signal<>>());
}

} // namespace

TEST_F(HiddenNumberGameTest, ALevelKeepsFiveSlotsAsCopiesWithTheirPlacesAndTints)
{
    AssetProvider assets(library);
    ScriptedRandom random;
    // Each draw picks an index among the slots still left. 0.0 of nine is index 0, slot 1; 0.99 of
    // eight is 7.92, index 7, slot 9; 0.45 of seven is 3.15, index 3, slot 5; 0.0 of six is slot
    // 2.
    random.script({0.0, 0.99, 0.45, 0.0}); // drops slots 1, 9, 5 and 2: keeps 3, 4, 6, 7, 8
    // A separate instance of the picture serves as the reference, because building a level takes
    // the slots out of its own instance.
    auto slotsSkin = assets.getMovieClip("TestNineSlotPicture");
    std::vector<std::pair<platform::Matrix, platform::ColorTransform>> slots;
    for (const auto& child : slotsSkin->children())
        if (child->name().find("number_container") != std::string::npos)
            slots.emplace_back(child->transform(), child->colorTransform());

    auto level = buildNineSlotLevel(assets, 7);
    const auto& copies = level->hiddenNumbers();
    ASSERT_EQ(copies.size(), 5u);
    // The slots were recorded in child order, so slot number k is found at slots[k - 1].
    const std::vector<int> kept = {8, 7, 6, 4, 3}; // reverse of child order, 1-based slot numbers
    const auto& kids = level->skin()->children();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(kept[i]));
        // The place goes to the copy as a whole, but the tint only to the number inside it.
        EXPECT_EQ(copies[i]->transform(), slots[kept[i] - 1].first);
        EXPECT_EQ(copies[i]->subjectClip()->colorTransform(), slots[kept[i] - 1].second);
        EXPECT_EQ(label(*copies[i]), "up");
        EXPECT_FALSE(copies[i]->outline()->visible());
    }
    for (const auto& child : kids)
        EXPECT_EQ(child->name().find("number_container"), std::string::npos) << "slot left: " << child->name();
    // In the skin's child order the copies stand where their slots stood: the bush covers copy 3 only.
    const auto indexOf = [&](const platform::DisplayObject& o) { return level->skin()->getChildIndex(o); };
    // The copies are listed in reverse, so copies[4] is slot 3 and copies[3] is slot 4, the two
    // neighbours of the bush in the picture.
    const int bush = indexOf(*level->skin()->getChildByName("bush"));
    EXPECT_LT(indexOf(*copies[4]), bush) << "slot 3 lies beneath the bush";
    EXPECT_GT(indexOf(*copies[3]), bush) << "slot 4 lies above it";
    EXPECT_EQ(copies[0]->subjectClip()->numChildren() > 0, true);

    // A revisit (reset) keeps the same copies in the same places.
    const auto before = copies;
    level->reset();
    EXPECT_EQ(level->hiddenNumbers(), before);
    EXPECT_EQ(level->hiddenNumbers()[2]->transform(), slots[5].first);
    level->destroy();
}

TEST_F(HiddenNumberGameTest, APictureWithoutSlotsIsABuildError)
{
    AssetProvider assets(library);
    // The picture has only a plain rectangle and no child named as a slot, so there is nothing to
    // hide a number in and create() must refuse.
    EXPECT_THROW(HiddenNumberGameLevel::create(assets.getMovieClip("TestNoSlotPicture"), 3, 5,
                                               std::shared_ptr<IAssetProvider>(&assets, [](IAssetProvider*) {}),
                                               std::make_shared<HiddenNumberGameLevel::ItemFoundSignal>(),
                                               std::make_shared<platform::Signal<>>()),
                 std::invalid_argument);
}

TEST_F(HiddenNumberGameTest, APressThenAReleaseFarAwayFindsTheCopyOnceWhateverElseHappens)
{
    start(TREE, 7);
    // Copied, so that the references into it do not depend on what the level does with its own
    // list.
    auto copies = level()->hiddenNumbers();
    ASSERT_EQ(copies.size(), 5u);
    const auto& copy = *copies[0];

    // Two resets on a revisit must not make a press count twice.
    level()->reset();
    level()->reset();
    pressAt(visiblePointOf(copy));
    EXPECT_EQ(label(copy), "down");
    // The copy already counts as found on the press, before the release. That is what keeps the
    // hint and the second press below away from it.
    EXPECT_TRUE(copy.found());
    // A hint reaches the waiting copies only, not the pressed one.
    view()->highlightHidden(true);
    rt.step();
    EXPECT_FALSE(copy.highlightClip()->visible());
    EXPECT_TRUE(copies[1]->highlightClip()->visible());
    EXPECT_EQ(label(*copies[1]), "highlight");
    // A second finger on the same copy counts nothing; the release lands far from it.
    pressAt(visiblePointOf(copy));
    // The release point lies far from the copy, yet the find still counts: the press chose the
    // copy, and the place of the release does not matter.
    releaseAt({5, 5});
    EXPECT_EQ(level()->foundCount(), 1u);
    EXPECT_EQ(label(copy), "found");
    EXPECT_FALSE(copy.outline()->visible());
    // Long enough for both animations to end: the found copy goes on to "disabled" and shows its
    // outline, and the hinted one returns to "up".
    settle(1500);
    EXPECT_EQ(label(copy), "disabled");
    EXPECT_TRUE(copy.outline()->visible());
    EXPECT_FALSE(copies[1]->highlightClip()->visible()) << "the hint ends with its label";
    EXPECT_EQ(label(*copies[1]), "up");
    // A found copy takes neither a press nor a hint.
    pressAt(visiblePointOf(copy));
    releaseAt(visiblePointOf(copy));
    EXPECT_EQ(level()->foundCount(), 1u);
    view()->highlightHidden(true);
    EXPECT_FALSE(copy.highlightClip()->visible());
}

TEST_F(HiddenNumberGameTest, AWholePictureCompletesAfterFourSecondsAndTheNextFollowsThirdThenFirst)
{
    start(TREE, 12);
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(rt.stage().qualityName(), "medium");
    EXPECT_EQ(v->musicID(), "MUSIC_HIDDEN");
    ASSERT_TRUE(v->backgroundMusic());
    EXPECT_DOUBLE_EQ(v->backgroundMusic()->volume(), 0.45);

    // Picture 1 has five copies; the child finds each one as a person would.
    EXPECT_EQ(level()->hiddenNumbers().size(), 5u);
    const auto firstLevel = level();
    // These two seconds make the first reported time exceed 6, since the wait after the last find
    // adds about four more.
    rt.advance(2000);
    std::vector<std::function<void()>> carried;
    // Listens in on the finds and stores the callbacks without calling them, so the test does not
    // itself bring on the completion.
    auto c = v->itemFoundSignal()->add([&](std::function<void()> cb) { carried.push_back(cb); });
    findAll();
    // Checked with ASSERT because back() on an empty vector is undefined.
    ASSERT_EQ(carried.size(), 5u);
    EXPECT_EQ(std::count_if(carried.begin(), carried.end(), [](const auto& f) { return bool(f); }), 1)
        << "only the last find carries the completion callback";
    EXPECT_TRUE(bool(carried.back()));
    EXPECT_TRUE(level()->waitingToComplete());
    // 3.9 seconds is just short of the wait and the further 0.2 just past it, so the two checks
    // enclose the change at four seconds.
    rt.advance(3900);
    EXPECT_EQ(view()->currentLevelIndex(), 0u);
    const auto early = analytics();
    EXPECT_TRUE(std::none_of(early.begin(), early.end(),
                             [](const std::string& e) { return e.find("complete_hideseek") != std::string::npos; }));
    rt.advance(200);
    EXPECT_EQ(view()->currentLevelIndex(), 1u);
    EXPECT_EQ(level()->hiddenNumbers().size(), 6u);
    // The earlier level is switched off and taken out of the display but not thrown away; the view
    // returns to the same object later.
    EXPECT_FALSE(firstLevel->isEnabled());
    EXPECT_EQ(firstLevel->parent(), nullptr);

    findAll();
    rt.advance(4100);
    EXPECT_EQ(view()->currentLevelIndex(), 2u);
    EXPECT_EQ(level()->hiddenNumbers().size(), 7u);
    findAll();
    rt.advance(4100);
    EXPECT_EQ(view()->currentLevelIndex(), 0u);
    // Compares pointers: the first picture is reused, and the loop below shows that its copies
    // were set back to unfound.
    EXPECT_EQ(level(), firstLevel);
    EXPECT_TRUE(firstLevel->isEnabled());
    for (const auto& copy : level()->hiddenNumbers()) {
        EXPECT_FALSE(copy->found());
        EXPECT_EQ(label(*copy), "up");
    }

    // Each picture: "complete_hideseek" twice, the second with the seconds since the game opened.
    std::vector<std::string> completes;
    for (const auto& e : analytics())
        if (e.find("complete_hideseek") != std::string::npos)
            completes.push_back(e);
    ASSERT_EQ(completes.size(), 6u);
    EXPECT_EQ(completes[0], "numbers_gaming/complete_hideseek/12");
    // Entries with an odd index end in the seconds, which follow the last slash. Indexes 1 and 3
    // therefore belong to the first and second picture.
    const double first = std::stod(completes[1].substr(completes[1].rfind('/') + 1));
    const double second = std::stod(completes[3].substr(completes[3].rfind('/') + 1));
    EXPECT_GT(first, 6.0);
    EXPECT_GT(second, first + 4.0) << "the seconds count from the game's start, not the picture's";

    const auto row = activityRow(LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER, 12);
    // One completion is counted per picture, although each picture sends two events.
    EXPECT_EQ(row.numTimesSuccessfullyCompleted, 3u);

    // Leaving the scene must undo the stage quality it raised, or the setting would carry over to
    // what is shown next.
    current()->deactivate();
    EXPECT_EQ(rt.stage().qualityName(), "low");
}

TEST_F(HiddenNumberGameTest, LeavingDuringTheWaitSendsNothingAndAStatisticsRowStartsTheSecondEvent)
{
    start(TREE, 4);
    findAll();
    EXPECT_TRUE(level()->waitingToComplete());
    stop();
    // Five seconds is more than the wait of four, so a completion still pending after stop() would
    // have fired by now.
    rt.advance(5000);
    for (const auto& e : analytics())
        EXPECT_EQ(e.find("complete_hideseek"), std::string::npos) << e;
    const auto row = activityRow(LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER, 4);
    EXPECT_EQ(row.numTimesSuccessfullyCompleted, 0u);
    const auto events = analytics();
    EXPECT_EQ(std::count(events.begin(), events.end(), "numbers_gaming/start_hideseek/4"), 1);
}

TEST_F(HiddenNumberGameTest, AStatisticsAnswerAfterTheSceneHasGoneIsDropped)
{
    // Must be set before start(), so that the scene is stopped before the first step can deliver
    // the answer.
    stepAfterStart = false;
    start(TREE, 11);
    stop();
    // Lets the database finish and then steps the runtime, so the late answer has had its chance
    // to arrive before the events are read.
    testing_support::settleDatabase();
    rt.step(3);
    const auto events = analytics();
    // The comparison covers the whole string, so the event ending in /11/0 is not counted here and
    // has its own check.
    EXPECT_EQ(std::count(events.begin(), events.end(), "numbers_gaming/start_hideseek/11"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "numbers_gaming/start_hideseek/11/0"), 0);
}

TEST_F(HiddenNumberGameTest, PauseStopsTheMusicAndTheCopiesStayAsTheyAre)
{
    start(TREE, 5);
    auto v = view();
    // The pause acts on the view, its voice controller and the music; the music instance is gone,
    // not merely silent.
    config->pauseOn();
    EXPECT_FALSE(v->isEnabled());
    EXPECT_FALSE(v->voxController()->isEnabled());
    EXPECT_FALSE(v->backgroundMusic());
    EXPECT_TRUE(level()->isEnabled()) << "the pause flag does not switch the pictures";
    config->pauseOff();
    EXPECT_TRUE(v->isEnabled());
    // The pause dropped the instance, so the music has to exist again before its volume can be
    // read.
    ASSERT_TRUE(v->backgroundMusic());
    EXPECT_DOUBLE_EQ(v->backgroundMusic()->volume(), 0.45);
}

TEST_F(HiddenNumberGameTest, HalfFoundPictureForReview)
{
    start(TREE, 8);
    const auto& copies = level()->hiddenNumbers();
    // Steps by two, so of five copies 0, 2 and 4 are found and 1 and 3 stay hidden to show the
    // hint.
    for (std::size_t i = 0; i < copies.size(); i += 2)
        find(*copies[i], visiblePointOf(*copies[i]));
    // The found copies must reach their final look before the hint starts; the four steps after it
    // let the highlight appear in the picture.
    settle(1500);
    view()->highlightHidden(true);
    rt.step(4);
    // Only the writing of the image is checked; how it looks is left to a person.
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("hidden_number_half_found.png").string()));
}
