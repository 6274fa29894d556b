/*
 * Plays a parent's visit to the parents' area against a real statistics database and a simulated
 * clock. Events are logged first, then the area is opened through the title, and the panels fill
 * in once the database has answered and a frame has run. Tests read the panels' text fields, the
 * stacking order of the panels and the analytics events caught in trace, which they clear just
 * before the action they check. The later tests leave the area and return, or leave it while
 * answers are pending, to check what a discarded view does.
 */
#include "../SceneTestSupport.h"

#include "app/data/LocalStatsLogging.h"
#include "app/loading/AssetProvider.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/parents/ParentsScene.h"
#include "app/scene/parents/ParentsSceneView.h"
#include "app/scene/parents/panels/AdditionPanel.h"
#include "app/scene/parents/panels/NumbersPanel.h"
#include "app/scene/parents/panels/OneToOnePanel.h"
#include "app/scene/parents/panels/OptionsPanel.h"
#include "app/scene/parents/panels/SubtractionPanel.h"
#include "app/scene/parents/panels/SummaryPanel.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/ui/DelayedActionMobileToggleButtonWithProgress.h"
#include "app/ui/DraggableNumberSelector.h"
#include "app/ui/OptionsPanelToggleSwitch.h"
#include "app/model/PlayerModel.h"
#include "hive/scene/NavigationTable.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "utils/LocalDateTime.h"

#include "AnalyticsEvents.h"
#include "DatabaseSettle.h"
#include "FixedTimeZone.h"

#include <cstdlib>
#include <map>

using namespace app;
using hive::SceneStates;
using testing_support::FixedTimeZone;
using testing_support::settleDatabase;

namespace {

// A small scene tree in place of the full one. The root names its child directly, while the two
// child scenes reach each other as siblings through "../". The store is a plain KobbleScene, which
// is enough to leave for and come back from.
const char* const TREE = R"(<config>
  <scene sceneID="root" class="app.scene.root.RootScene" skinID="RootSceneSkin">
    <navigation signal="parents_info" to="parents_scene"/>
    <scene sceneID="app_store_scene" class="app.scene.core.KobbleScene" skinID="AppStoreSceneSkin">
      <navigation signal="back" to="../parents_scene"/>
    </scene>
    <scene sceneID="parents_scene" class="app.scene.parents.ParentsScene" skinID="ParentsSceneSkin">
      <navigation signal="app_store_click_unlocked" to="../app_store_scene"/>
    </scene>
  </scene>
</config>)";

// Builds the tree for each test but does not show it, so that a test can log its events before the
// area asks for any figures.
class ParentsSceneTest : public scenetest::SceneFixture {
protected:
    // In POSIX notation the minus sign means east of Greenwich, so this zone is UTC+5:30. Fixing
    // it makes the dates and times on the panels the same on every machine.
    ParentsSceneTest() : zone("ZZT-5:30")
    {
        LocalStatsLogging::init();
        KobbleSceneFactory::activate(
            {&RootScene::sceneClass(), &ParentsScene::sceneClass(), &KobbleScene::sceneClass()});
        root = buildTree<RootScene>(TREE);
        base = designArea();
    }
    ~ParentsSceneTest() override
    {
        // The scenes go before the statistics they question, and settleDatabase() comes last so
        // that work still under way does not run into the next test.
        if (root)
            root->destroy();
        LocalStatsLogging::destroy();
        settleDatabase();
    }

    // One statistics event at a local wall-clock time on 7 March 2026.
    static void logAt(int hour, int minute, const std::string& type, const std::string& activity = "", int number = 0,
                      const std::string& answer = "")
    {
        LoggingParams p(type);
        p.activity = activity;
        p.number = number;
        p.eventType = answer;
        // The time stamp is written from a local time in the fixed zone, so hour 9 and minute 5
        // come back on the summary as "09:05".
        p.timeStamp = utils::LocalDateTime::format(FixedTimeZone::localMs(2026, 3, 7, hour, minute));
        LocalStatsLogging::log(type, p);
    }
    static void logTimes(int times, const std::string& type, const std::string& activity, int number,
                         const std::string& answer = "")
    {
        // All repeats carry the same time, 9:10. In the figures test that lies between the game
        // start at 9:05 and the round end at 9:15, so they do not stretch the session.
        for (int i = 0; i < times; ++i)
            logAt(9, 10, type, activity, number, answer);
    }

    // The title on screen, then its Parents button, as a parent would.
    void openThroughTheTitle()
    {
        root->prepare();
        base->addChild(root->view());
        root->activate();
        tap(*root->rootSceneView()->titleDropDownPanel()->parents());
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on.
        ASSERT_EQ(current(), "parents_scene");
        rt.advance(1100); // the title slides up
        // The panels' questions are answered in the background. Settling waits for the answers and
        // the step after it lets the panels show them; without both, a test would read the fields
        // as they were before.
        settleDatabase();
        rt.step();
    }
    std::string current() const
    {
        // No current scene below the root means that the title itself is showing, which gets a
        // name of its own so that a failed comparison reads clearly.
        auto c = root->sceneManager()->currentScene();
        return c ? c->sceneID() : "(title)";
    }
    std::shared_ptr<ParentsScene> parents() const
    {
        return std::dynamic_pointer_cast<ParentsScene>(root->sceneManager()->getSceneByID("parents_scene"));
    }
    // Null while the scene is parked, as after leaving for the store. It is looked up anew at each
    // call, so after a return it gives the new view and not the old one.
    std::shared_ptr<ParentsSceneView> view() const { return parents()->parentsSceneView(); }

    // Everything caught since the last trace.clear(), in the order it was sent.
    std::vector<std::string> events() const { return testing_support::analyticsEvents(trace); }
    std::vector<std::string> fields(const Panel& panel, std::initializer_list<std::string> names) const
    {
        std::vector<std::string> out;
        for (const auto& n : names)
            out.push_back(panel.fieldText(n));
        return out;
    }
    std::vector<std::string> bands(const DirectedPlayResultsPanel& panel) const
    {
        // The four bands run from small numbers to large. In the figures test, answers for 3 and 5
        // fall in the first, 12 in the third and 16 in the last.
        const auto& f = panel.spec().bandFields;
        return fields(panel, {f[0], f[1], f[2], f[3]});
    }
    std::vector<std::string> summaryFields() const
    {
        using S = SummaryPanel;
        // The order here is the order of the expected lists in the tests, so a field added or
        // moved must be changed there too.
        return fields(*view()->summaryPanel,
                      {S::FAVOURITE_NUMBER, S::FAVOURITE_NUMBER_SELECTED, S::FAVOURITE_ACTIVITY,
                       S::FAVOURITE_ACTIVITY_SELECTED, S::LAST_DATE_PLAYED, S::LAST_TIME_PLAYED, S::AVERAGE_TIME_PLAYED,
                       S::ONE_TO_ONE_OVERALL, S::ADDITION_OVERALL, S::SUBTRACTION_OVERALL});
    }
    std::vector<std::string> numbersFields() const
    {
        using N = NumbersPanel;
        return fields(*view()->numbersPanel,
                      {N::TRACED, N::COUNTING_GAME, N::HIDDEN_NUMBERS, N::JIGSAW_6_PIECE, N::JIGSAW_9_PIECE});
    }
    // The padlock's centre, where a finger holds it.
    platform::Point lockPoint() const { return view()->storeLockButton->skin()->localToGlobal({0, 0}); }
    void holdLock(std::int64_t ms)
    {
        // The point is taken once, before the press, so the finger lifts exactly where it went
        // down even if the skin changes during the hold.
        auto at = lockPoint();
        rt.press(at.x, at.y);
        rt.advance(ms);
        rt.release(at.x, at.y);
        rt.advance(3000); // what was gathered fades away
    }
    // A higher child index is drawn further in front, so the panel with the highest index of the
    // six covers the others.
    int stackIndex(const Panel& p) const { return view()->skin()->getChildIndex(*p.skin()); }
    void screenshot(const char* name)
    {
        // Kept for review when asked for: ZZ_SCREENSHOT_DIR=build ctest -R app_scene_parents
        if (const char* dirName = std::getenv("ZZ_SCREENSHOT_DIR")) {
            EXPECT_TRUE(rt.screenshot(std::string(dirName) + "/" + name));
        }
    }

    // Declared first, so it is made before the other members and undone after them. The time zone
    // therefore holds for as long as any of them exists.
    FixedTimeZone zone;
    std::shared_ptr<platform::Sprite> base;
    std::shared_ptr<RootScene> root;
    platform::TraceCapture trace;
};

} // namespace

TEST_F(ParentsSceneTest, AParentSeesTheFiguresOfWhatWasPlayed)
{
    // With the round end at 9:15 this makes one session of 10 minutes, which gives the summary its
    // date, its start time "09:05" and its average of "10 mins".
    logAt(9, 5, LocalStatsLogging::EVENT_GAME_START);
    // The number 7 wins with three choices against one for 4. Among the activities, collecting
    // items has three choices, tracing two and the hidden number one, so the summary names the
    // counting game, "Selected 3 times".
    logTimes(3, LocalStatsLogging::EVENT_NUMBER_CHOSEN, "", 7);
    logTimes(1, LocalStatsLogging::EVENT_NUMBER_CHOSEN, "", 4);
    logTimes(3, LocalStatsLogging::EVENT_ACTIVITY_CHOSEN, LocalStatsLogging::ACTIVITY_COLLECT_ITEMS, 4);
    logTimes(1, LocalStatsLogging::EVENT_ACTIVITY_COMPLETED, LocalStatsLogging::ACTIVITY_COLLECT_ITEMS, 4);
    logTimes(2, LocalStatsLogging::EVENT_ACTIVITY_CHOSEN, LocalStatsLogging::ACTIVITY_TRACE, 4);
    logTimes(2, LocalStatsLogging::EVENT_ACTIVITY_COMPLETED, LocalStatsLogging::ACTIVITY_TRACE, 4);
    logTimes(1, LocalStatsLogging::EVENT_ACTIVITY_CHOSEN, LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER, 4);
    logTimes(2, LocalStatsLogging::EVENT_JIGSAW_CHOSEN, LocalStatsLogging::ACTIVITY_JIGSAW_SIX_PIECE, 4);
    logTimes(1, LocalStatsLogging::EVENT_JIGSAW_COMPLETED, LocalStatsLogging::ACTIVITY_JIGSAW_SIX_PIECE, 4);
    const std::string A = LocalStatsLogging::EVENT_ANSWER;
    const std::string OK = LocalStatsLogging::ANSWER_CORRECT;
    const std::string NO = LocalStatsLogging::ANSWER_INCORRECT;
    // Two correct out of three for the number 3 and one out of one for 5 make 3 of 4 together, or
    // 75%. Both numbers belong to one band, so the band and the overall figure agree.
    logTimes(2, A, LocalStatsLogging::ACTIVITY_ONE_TO_ONE, 3, OK);
    logTimes(1, A, LocalStatsLogging::ACTIVITY_ONE_TO_ONE, 3, NO);
    logTimes(1, A, LocalStatsLogging::ACTIVITY_ONE_TO_ONE, 5, OK);
    // 29 of 50 is 58%. In binary floating point 29/50 times 100 comes out just under 58, so
    // cutting off the decimals after such a sum would show 57.
    logTimes(29, A, LocalStatsLogging::ACTIVITY_ADDITION, 12, OK);
    logTimes(21, A, LocalStatsLogging::ACTIVITY_ADDITION, 12, NO);
    // 1 of 3 is 33.3%, shown as 33.
    logTimes(1, A, LocalStatsLogging::ACTIVITY_SUBTRACTION, 16, OK);
    logTimes(2, A, LocalStatsLogging::ACTIVITY_SUBTRACTION, 16, NO);
    logAt(9, 15, LocalStatsLogging::EVENT_ROUND_END);
    settleDatabase();

    trace.clear();
    openThroughTheTitle();
    EXPECT_EQ(summaryFields(),
              (std::vector<std::string>{"7", "Selected 3 times", "Counting game", "Selected 3 times", "3/7/2026",
                                        "09:05", "10 mins", "75% correct", "58% correct", "33% correct"}));
    EXPECT_EQ(numbersFields(), std::vector<std::string>(5, "-")) << "the number 1, never played";
    EXPECT_EQ(bands(*view()->oneToOnePanel), (std::vector<std::string>{"75% correct", "-", "-", "-"}));
    EXPECT_EQ(bands(*view()->additionPanel), (std::vector<std::string>{"-", "-", "58% correct", "-"}));
    EXPECT_EQ(bands(*view()->subtractionPanel), (std::vector<std::string>{"-", "-", "-", "33% correct"}));
    screenshot("parents_summary.png");

    // The numbers tab, then the number 4 on the strip.
    tap(*view()->numbersPanel->tabButton());
    EXPECT_EQ(view()->topmostPanel, view()->numbersPanel);
    // The tile is found by the name of its clip and not by its place in the list, so the test does
    // not depend on the order of the strip.
    std::shared_ptr<platform::DisplayObject> four;
    for (const auto& b : view()->numbersPanel->numberSelector()->numberButtons())
        if (b->clip()->name() == "number_button_4")
            four = b;
    ASSERT_NE(four, nullptr);
    tap(*four);
    rt.advance(600);
    // For the number 4: traced twice, the counting game completed once, the hidden number chosen
    // but never completed and so "0", the six-piece jigsaw completed once. The nine-piece jigsaw
    // was never chosen, which shows as "-" and not as "0".
    EXPECT_EQ(numbersFields(), (std::vector<std::string>{"2", "1", "0", "1", "-"}));
    screenshot("parents_numbers.png");
    // The event numbers_1 comes from no tap. It is sent when the figures for the number 1 arrive
    // after opening, and so stands before the tap on the numbers tab.
    EXPECT_EQ(events(), (std::vector<std::string>{"parents/utilityclick/backbutton",
                                                  "parents/buttonclick/parentsbutton", "parents/tabclick/numbers_1",
                                                  "parents/tabclick/numbers", "parents/tabclick/numbers_4"}));
    tap(*view()->additionPanel->tabButton());
    screenshot("parents_addition.png");
    tap(*view()->optionsPanel->tabButton());
    screenshot("parents_options.png");
}

TEST_F(ParentsSceneTest, ANewDatabaseShowsNothingChosenYet)
{
    openThroughTheTitle();
    screenshot("parents_summary_fresh.png");
    EXPECT_EQ(summaryFields(), (std::vector<std::string>{"None chosen", "", "None chosen", "", "Not yet played", "",
                                                         "-", "-", "-", "-"}));
    EXPECT_EQ(numbersFields(), std::vector<std::string>(5, "-"));
    // The casts to the shared base give the braced list a single element type; three different
    // pointer types would not compile in this loop.
    for (const DirectedPlayResultsPanel* p : {static_cast<DirectedPlayResultsPanel*>(view()->oneToOnePanel.get()),
                                              static_cast<DirectedPlayResultsPanel*>(view()->additionPanel.get()),
                                              static_cast<DirectedPlayResultsPanel*>(view()->subtractionPanel.get())})
        EXPECT_EQ(bands(*p), std::vector<std::string>(4, "-")) << p->spec().name;
    // The sounds are looked for while the view exists. The store test checks the other side, that
    // the tab sound is no longer registered once the scene is parked.
    for (const char* id : {"sfx_parents_exit", "sfx_parents_submenu", "sfx_parents_tab"})
        EXPECT_TRUE(hive::SoundManager::soundIsRegistered(id)) << id;
}

TEST_F(ParentsSceneTest, AParentTapsTheOptionSwitches)
{
    openThroughTheTitle();
    tap(*view()->optionsPanel->tabButton());
    auto model = config->playerModel();
    auto options = view()->optionsPanel;
    // One row per tap, worked through in order on the same panel. The mute switches store the
    // opposite of what their events say: soundeffoff goes with a mute of true, musicon with false.
    // Music and the puzzle hint are tapped twice, so both directions of a switch are covered.
    const struct {
        const char* child;
        std::shared_ptr<OptionsPanelToggleSwitch> toggle;
        const char* event;
        std::function<bool()> value;
        bool expected;
    } taps[] = {
        {"puzzle_hint_toggle", options->hintToggleButton, "parents/tabclick/options_puzzlehinton",
         [&] { return model->getJigsawHintVisible(); }, true},
        {"mute_sfx_toggle", options->sfxMuteToggleButton, "parents/tabclick/options_soundeffoff",
         [&] { return model->getSFXMute(); }, true},
        {"mute_music_toggle", options->musicMuteToggleButton, "parents/tabclick/options_musicoff",
         [&] { return model->getMusicMute(); }, true},
        {"mute_music_toggle", options->musicMuteToggleButton, "parents/tabclick/options_musicon",
         [&] { return model->getMusicMute(); }, false},
        {"puzzle_hint_toggle", options->hintToggleButton, "parents/tabclick/options_puzzlehintoff",
         [&] { return model->getJigsawHintVisible(); }, false},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.event);
        const bool before = t.toggle->selected();
        trace.clear();
        // The tap goes to the skin's child found by name, while the state is read from the button
        // object. The test therefore also shows that the two belong together.
        tap(*options->skin()->getChildByName(t.child));
        rt.advance(300);
        EXPECT_NE(t.toggle->selected(), before) << "the tap flipped the switch";
        EXPECT_EQ(events(), std::vector<std::string>{t.event}) << "the event tells the new state";
        EXPECT_EQ(t.value(), t.expected);
        auto knob = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(options->skin()->getChildByName(t.child))
                        ->getChildByName("draggable_toggle");
        // The knob sits left of its origin when the switch is selected and at or right of it when
        // not.
        EXPECT_EQ(knob->x() < 0, t.toggle->selected()) << "the knob went to its new side";
    }
}

TEST_F(ParentsSceneTest, TheGateOpensAndClosesOnlyAfterAFullHold)
{
    openThroughTheTitle();
    auto store = view()->appStoreButton;
    EXPECT_FALSE(view()->gateOpen());
    EXPECT_FALSE(store->isEnabled());

    // A tap on the store button while locked goes nowhere.
    trace.clear();
    tap(*store);
    EXPECT_EQ(current(), "parents_scene");

    // 100 ms short of the full hold. The trace has not been cleared since before the tap on the
    // locked store button, so the empty list below covers both that tap and this hold.
    holdLock(2900);
    EXPECT_FALSE(view()->gateOpen());
    EXPECT_FALSE(store->isEnabled());
    EXPECT_TRUE(events().empty());

    holdLock(3000);
    EXPECT_TRUE(view()->gateOpen());
    EXPECT_EQ(view()->storeLockButton->skin()->currentLabel(), "_selected");
    EXPECT_TRUE(store->isEnabled());
    EXPECT_EQ(events(), std::vector<std::string>{"parents/buttonclick/shoplockoff"});
    // Enabling the view again keeps the open gate's store button usable.
    parents()->disable();
    EXPECT_FALSE(store->isEnabled());
    parents()->enable();
    EXPECT_TRUE(store->isEnabled());

    // The same hold closes the gate again, with an event of its own. Enabling the scene afterwards
    // must respect the closed gate and not simply switch every button on.
    trace.clear();
    holdLock(3000);
    EXPECT_FALSE(view()->gateOpen());
    EXPECT_EQ(view()->storeLockButton->skin()->currentLabel(), "_unselected");
    EXPECT_FALSE(store->isEnabled());
    EXPECT_EQ(events(), std::vector<std::string>{"parents/buttonclick/shoplockon"});
    parents()->disable();
    parents()->enable();
    EXPECT_FALSE(store->isEnabled()) << "a locked gate keeps the store button off";
}

TEST_F(ParentsSceneTest, TabsTradePlacesWithTheTopPanel)
{
    openThroughTheTitle();
    auto v = view();
    std::map<std::string, std::shared_ptr<Panel>> byName = {
        {"summary", v->summaryPanel},     {"numbers", v->numbersPanel},   {"options", v->optionsPanel},
        {"one_to_one", v->oneToOnePanel}, {"addition", v->additionPanel}, {"subtraction", v->subtractionPanel},
    };
    // The summary starts highest of the six.
    for (const auto& [name, panel] : byName)
        if (name != "summary") {
            EXPECT_LT(stackIndex(*panel), stackIndex(*v->summaryPanel)) << name;
        }

    // The steps build on each other, each starting from the stacking left by the one before. The
    // second tap on summary finds it on top already: nothing moves, yet the event is sent again.
    // An unknown name changes nothing and sends nothing.
    const struct {
        const char* tab; // whose tab is pressed ("bogus" is sent by hand)
        const char* top; // the panel on top afterwards
        std::vector<std::string> sent;
    } steps[] = {
        {"numbers", "numbers", {"parents/tabclick/numbers"}},
        {"summary", "summary", {"parents/tabclick/summary"}},
        {"summary", "summary", {"parents/tabclick/summary"}},
        {"one_to_one", "one_to_one", {"parents/tabclick/1:1"}},
        {"addition", "addition", {"parents/tabclick/addition"}},
        {"subtraction", "subtraction", {"parents/tabclick/subtraction"}},
        {"options", "options", {"parents/tabclick/options"}},
        {"bogus", "options", {}},
    };
    std::string topName = "summary";
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tab);
        // The places are read before the tap and then exchanged on paper. If numbers stood at 4
        // and summary at 9, choosing numbers must give 9 and 4, with the other four as they were.
        // When the chosen panel is already on top, the swap is with itself and changes nothing.
        std::map<std::string, int> expected;
        for (const auto& [name, panel] : byName)
            expected[name] = stackIndex(*panel);
        // The chosen panel and the one on top exchange their places; nothing else moves.
        std::swap(expected[s.top], expected[topName]);
        trace.clear();
        if (std::string(s.tab) == "bogus")
            v->summaryPanel->tabClicked.dispatch("bogus");
        else
            tap(*byName[s.tab]->tabButton());
        EXPECT_EQ(events(), s.sent);
        EXPECT_EQ(v->topmostPanel, byName[s.top]);
        for (const auto& [name, panel] : byName)
            EXPECT_EQ(stackIndex(*panel), expected[name]) << name;
        topName = s.top;
    }

    // An arrow of the summary: its own event, then the panel's.
    tap(*v->summaryPanel->tabButton());
    trace.clear();
    tap(*v->summaryPanel->additionButton);
    EXPECT_EQ(v->topmostPanel, v->additionPanel);
    EXPECT_EQ(events(), (std::vector<std::string>{"parents/tabclick/summary_addarrow", "parents/tabclick/addition"}));
}

TEST_F(ParentsSceneTest, TheStoreAndBackGiveAFreshLockedView)
{
    openThroughTheTitle();
    // Holding the first view keeps its memory in use, so the second cannot be given the same
    // address and the comparison of the two pointers means something.
    auto first = view();
    // Another panel on top and an open gate make the first view differ from a new one, so the
    // checks after the return would notice any state carried over.
    tap(*first->numbersPanel->tabButton());
    holdLock(3000);
    trace.clear();
    tap(*first->appStoreButton);
    EXPECT_EQ(current(), "app_store_scene");
    EXPECT_EQ(events(), std::vector<std::string>{"parents/buttonclick/shoppingcart"});
    EXPECT_EQ(parents()->sceneState(), SceneStates::STATE_PARKED);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(hive::SoundManager::soundIsRegistered("sfx_parents_tab"));

    trace.clear();
    // The way back is sent on the store scene's own signal, as its skin is not tapped here.
    std::dynamic_pointer_cast<KobbleScene>(root->sceneManager()->getSceneByID("app_store_scene"))
        ->navigationSignal->dispatch("back");
    EXPECT_EQ(current(), "parents_scene");
    auto second = view();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->gateOpen());
    EXPECT_FALSE(second->appStoreButton->isEnabled());
    EXPECT_EQ(second->topmostPanel, second->summaryPanel);
    EXPECT_EQ(second->summaryPanel->fieldText(SummaryPanel::FAVOURITE_NUMBER), "") << "asked again";
    settleDatabase();
    rt.step();
    EXPECT_EQ(second->summaryPanel->fieldText(SummaryPanel::FAVOURITE_NUMBER), "None chosen");
    // A single numbers_1 since the trace was cleared: the second view asked for its own figures,
    // once.
    EXPECT_EQ(events(), std::vector<std::string>{"parents/tabclick/numbers_1"});
}

TEST_F(ParentsSceneTest, LeavingWithAnswersPendingCallsNothing)
{
    root->prepare();
    base->addChild(root->view());
    root->activate();
    // The signals are sent directly and the database is not settled in between, so the scene is
    // left with its questions still open.
    trace.clear();
    // In and out again before any answer has come.
    root->navigationSignal->dispatch("parents_info");
    // The two text fields are held here because the view is gone by the time they are read. Text
    // written by a late answer would show in them.
    auto number = std::dynamic_pointer_cast<platform::TextField>(
        view()->summaryPanel->skin()->getChildByName(SummaryPanel::FAVOURITE_NUMBER));
    auto traced = std::dynamic_pointer_cast<platform::TextField>(
        view()->numbersPanel->skin()->getChildByName(NumbersPanel::TRACED));
    ASSERT_TRUE(number && traced);
    // Kept in memory past its destroy, as a dispatch in progress would keep it.
    std::shared_ptr<Panel> kept[] = {view()->summaryPanel, view()->numbersPanel};
    parents()->navigationSignal->dispatch("app_store_click_unlocked");
    EXPECT_EQ(view(), nullptr);
    settleDatabase();
    rt.step(3);
    EXPECT_EQ(events(), std::vector<std::string>{}) << "the jigsaw rows would have sent numbers_1";
    EXPECT_EQ(number->text(), "") << "the favourite number would read None chosen";
    EXPECT_EQ(traced->text(), "-");
}

TEST_F(ParentsSceneTest, ASkinWithoutItsPartsStopsTheBuild)
{
    // The store's skin is a valid skin without the parts this view needs. Building must throw,
    // with a message that names the view, the skin and the missing part, so that a faulty skin can
    // be traced from the message alone.
    auto table = std::make_shared<hive::NavigationTable>();
    try {
        KobbleSceneView::create<ParentsSceneView>(KobbleSceneView::Args{std::make_shared<AssetProvider>(library),
                                                                        std::make_shared<NavigationSignal>(), table,
                                                                        config, nullptr, "AppStoreSceneSkin"});
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ParentsSceneView: the skin AppStoreSceneSkin has no \"store_lock_button\"");
    }
}
