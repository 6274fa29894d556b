#include "HubFixture.h"

#include "../../model/ScriptedRandom.h"

#include "app/definitions/DirectedPlayDefinitions.h"
#include "app/loading/DirectedPlaySheets.h"
#include "platform/core/AssetFault.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "platform/storage/SharedObject.h"

#include <algorithm>
#include <optional>
#include <set>

using namespace app;
using hubtest::HubTest;

namespace {

// The addends the round set-up may give each number once a draw equal to the number is drawn again.
std::set<int> allowedAddends(int n)
{
    if (n <= 4) {
        std::set<int> s{1, 2, 3, 4};
        s.erase(n);
        return s;
    }
    if (n <= 15)
        return {1, 2, 3, 4};
    if (n == 16)
        return {1, 2, 3};
    if (n == 17)
        return {1, 2};
    if (n <= 19)
        return {1};
    return {0};
}

} // namespace

TEST_F(HubTest, EveryNumberGetsAnAddendThatKeepsTheRoundWithinTwenty)
{
    enterHub();
    const double rs[] = {0, 0.26, 0.51, 0.76, 0.999};
    // One round on the number n whose addend draws begin at rs[k] and go on through the list.
    auto draw = [&](int n, int k) {
        model()->setCurrentDirectedPlaySet({{n}, {}, {}, {}});
        ScriptedRandom random;
        // The set's one number, then a narrative other than the current one (no redraw).
        random.script({0, model()->currentDirectedPlayNarrative() == "Chicken" ? 0.2 : 0.0});
        for (int j = 0; j < 5; ++j)
            random.script({rs[(k + j) % 5]});
        hub->initDirectedPlay(true);
        EXPECT_EQ(model()->currentDirectedPlayNumber(), unsigned(n));
        return int(model()->currentDirectedPlayStartValue());
    };
    for (int n = 1; n <= 20; ++n) {
        for (int k = 0; k < 5; ++k) {
            const int t = draw(n, k);
            SCOPED_TRACE("n " + std::to_string(n) + " r " + std::to_string(rs[k]));
            EXPECT_TRUE(allowedAddends(n).count(t)) << t;
            EXPECT_EQ(model()->currentDirectedPlayTargetTotal(), unsigned(n + t));
            EXPECT_LE(n + t, 20);
        }
    }

    // Where a draw lands, the redraw of an addend equal to the number included.
    struct Row {
        int n;
        int k;
        int t;
    };
    const Row rows[] = {{1, 0, 2},  {2, 1, 3},  {4, 3, 1},  {4, 4, 1},  {5, 0, 1},  {5, 4, 4},
                        {15, 2, 3}, {16, 4, 3}, {17, 2, 2}, {18, 4, 1}, {19, 4, 1}, {20, 2, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(draw(row.n, row.k), row.t) << "n " << row.n << " r " << rs[row.k];
}

TEST_F(HubTest, TheDrawHelpersStayInTheirRanges)
{
    ScriptedRandom random;
    random.script({0, 0.999, 0.5, 0, 0.999});
    EXPECT_EQ(GameRootScene::getRandomNumber(1, 5), 1);
    EXPECT_EQ(GameRootScene::getRandomNumber(1, 5), 4);
    // An empty range gives its lower end.
    EXPECT_EQ(GameRootScene::getRandomNumber(1, 1), 1);
    EXPECT_EQ(GameRootScene::getRandomDirectedPlayNarrative(), "Chicken");
    EXPECT_EQ(GameRootScene::getRandomDirectedPlayNarrative(), "Penguin");
    EXPECT_EQ(GameRootScene::getDirectedPlayTargetVal(0), 0);
    EXPECT_EQ(GameRootScene::getDirectedPlayTargetVal(21), 0);
}

TEST_F(HubTest, RoundsNeverRepeatTheirNarrativeAndASecondUseMeansRepeatedInstructions)
{
    enterHub();
    ScriptedRandom random;
    // Each round: the number, the narrative (redrawn while it repeats), the addend.
    // First: Chicken. Second: Chicken again, redrawn to Glimmet. Third: Chicken, used before.
    random.script({0, 0, 0.5, 0, 0, 0.4, 0.5, 0, 0, 0.5, 0.76});
    hub->initDirectedPlay(true);
    EXPECT_EQ(model()->currentDirectedPlayNarrative(), "Chicken");
    EXPECT_FALSE(model()->allDirectedPlaySessionCompleted());
    hub->initDirectedPlay(true);
    EXPECT_EQ(model()->currentDirectedPlayNarrative(), "Glimmet");
    EXPECT_FALSE(model()->allDirectedPlaySessionCompleted());
    hub->initDirectedPlay(true);
    EXPECT_EQ(model()->currentDirectedPlayNarrative(), "Chicken");
    EXPECT_TRUE(model()->allDirectedPlaySessionCompleted());
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(HubTest, KeysChangeTheModeDrawRoundsAndCountBeforeTheyNavigate)
{
    enterHub();
    ASSERT_EQ(current(), "number_select_scene");
    struct Row {
        const char* key;
        unsigned modeBefore;
        unsigned numberBefore;
        unsigned modeAfter;
        unsigned numberAfter;
        bool roundDrawn;
        std::vector<std::string> events;
        const char* scene;
    };
    const Row rows[] = {
        {"pibbet", 1, 7, 2, 0, true, {"a:directplay/launch/launch"}, "directed_play_intro_scene"},
        // Later entries skip the intro; already in directed play, the free-play number stays.
        {"pibbet", 2, 7, 2, 7, true, {"a:directplay/launch/launch"}, "one_to_one_game_scene"},
        {"directed_play_start", 2, 7, 2, 7, true, {}, "one_to_one_game_scene"},
        // "kobble" wins over "pibbet"; the key has no entry, so nothing navigates.
        {"kobble_pibbet", 2, 7, 1, 7, false, {}, "one_to_one_game_scene"},
        {"kobble_home", 2, 7, 1, 7, false, {}, "number_select_scene"},
        {"colour_1",
         1,
         5,
         1,
         5,
         false,
         {"s:ACTIVITY_CHOSEN Coloring 5", "a:numbers_coloring/buttonclick/5"},
         "colouring_scene"},
        {"video_2", 1, 0, 1, 0, false, {"s:ACTIVITY_CHOSEN Video 0"}, "video_scene"},
        {"game_1", 1, 3, 1, 3, false, {"a:numbers_gaming/buttonclick/3"}, "free_play_game_scene"},
        {"no_such_key", 1, 3, 1, 3, false, {}, "free_play_game_scene"},
    };
    for (const auto& row : rows) {
        model()->setCurrentMode(row.modeBefore);
        model()->setCurrentFreePlayNumber(row.numberBefore);
        const int narratives = narrativesCounted();
        trace.clear();
        hub->navigationSignal->dispatch(row.key);
        SCOPED_TRACE(row.key);
        EXPECT_EQ(model()->currentMode(), row.modeAfter);
        EXPECT_EQ(model()->currentFreePlayNumber(), row.numberAfter);
        EXPECT_EQ(narrativesCounted(), narratives + (row.roundDrawn ? 1 : 0));
        std::vector<std::string> seen;
        for (const auto& e : events())
            if (e.rfind("s:vo.play", 0) != 0 && e.rfind("s:timeout", 0) != 0)
                seen.push_back(e);
        EXPECT_EQ(seen, row.events);
        EXPECT_EQ(current(), row.scene);
    }
}

TEST_F(HubTest, EachPreparedChildSetsThePanelTheWheelAndThePromptFlag)
{
    enterHub();
    enterChild("trace_scene");
    constexpr unsigned KEEP = 99;
    struct Row {
        const char* child;
        unsigned mode; // KEEP: unchanged
        std::optional<bool> wheelShown;
        bool prompts;
    };
    const Row rows[] = {
        {"number_select_scene", DropDownPanel::MODE_OVERLAY, false, true},
        {"trace_scene", DropDownPanel::MODE_DROP_DOWN, false, true},
        {"one_to_one_game_scene", DropDownPanel::MODE_DROP_DOWN, false, true},
        {"parents_scene", DropDownPanel::MODE_DROP_DOWN, false, true},
        {"directed_play_intro_scene", DropDownPanel::MODE_HIDDEN, false, false},
        {"app_store_scene", DropDownPanel::MODE_HIDDEN, false, true},
        {"video_scene", KEEP, true, false},
        {"payoff_scene", DropDownPanel::MODE_HIDDEN, std::nullopt, false},
        {"addition_game_scene", KEEP, std::nullopt, true},
        {"subtraction_game_scene", KEEP, std::nullopt, true},
        {"colouring_scene", KEEP, std::nullopt, true},
    };
    // Each row from two different starting points, so "unchanged" is told apart from a setting.
    struct Start {
        unsigned mode;
        bool wheelShown;
        bool prompts;
    };
    for (const Start& s :
         {Start{DropDownPanel::MODE_DROP_DOWN, true, false}, Start{DropDownPanel::MODE_HIDDEN, false, true}}) {
        for (const auto& row : rows) {
            enterChild(row.child == std::string("colouring_scene") ? "trace_scene" : "colouring_scene");
            panel()->mode(s.mode);
            wheel()->visible(s.wheelShown);
            s.prompts ? view()->enableVideoTimeouts() : view()->disableVideoTimeouts();
            enterChild(row.child);
            SCOPED_TRACE(std::string(row.child) + " from mode " + std::to_string(s.mode));
            EXPECT_EQ(current(), row.child);
            EXPECT_EQ(panel()->currentMode(), row.mode == KEEP ? s.mode : row.mode);
            EXPECT_EQ(wheel()->skin()->visible(), row.wheelShown.value_or(s.wheelShown));
            EXPECT_EQ(view()->videoTimeoutsEnabled(), row.prompts);
        }
    }

    // While the hub is disabled its children change nothing.
    enterChild("colouring_scene");
    panel()->mode(DropDownPanel::MODE_DROP_DOWN);
    hub->disable();
    enterChild("directed_play_intro_scene");
    EXPECT_EQ(panel()->currentMode(), DropDownPanel::MODE_DROP_DOWN);
    EXPECT_TRUE(view()->videoTimeoutsEnabled());
}

TEST_F(HubTest, ThePayoffSavesTheRecordBeforeDrawingTheNextRoundAndLeavesThePanelLive)
{
    enterHub();
    hub->navigationSignal->dispatch("pibbet");
    enterChild("subtraction_game_scene");
    // The last game switched the whole panel off at its right answer.
    panel()->disable();
    const int narratives = narrativesCounted();
    enterChild("payoff_scene");

    EXPECT_EQ(panel()->currentMode(), DropDownPanel::MODE_HIDDEN);
    EXPECT_EQ(narrativesCounted(), narratives + 1);
    // The saved sets still hold the number drawn for the next round.
    const unsigned next = model()->currentDirectedPlayNumber();
    auto saved = config->sharedObject()->data().dump();
    EXPECT_NE(saved.find(std::to_string(next)), std::string::npos) << saved;
    bool inModel = false;
    for (const auto& set : model()->currentDirectedPlaySet())
        inModel = inModel || std::count(set.begin(), set.end(), int(next));
    EXPECT_FALSE(inModel);
    EXPECT_TRUE(panel()->isEnabled());
    EXPECT_TRUE(panel()->dropDownButton()->isEnabled());
    EXPECT_TRUE(panel()->pibbetButton()->isEnabled());
    for (const auto& b : panel()->numberButtons())
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(view()->videoTimeoutsEnabled());
}

TEST_F(HubTest, EveryActivationLogsAGameStartAndAParkedHubComesBackHome)
{
    trace.clear();
    enterHub();
    EXPECT_EQ(count("s:game.start 0"), 1);
    EXPECT_EQ(panel()->currentMode(), DropDownPanel::MODE_OVERLAY);
    EXPECT_FALSE(wheel()->skin()->visible());

    // Reactivated over another child: the panel and the wheel keep what that child set.
    enterChild("video_scene");
    panel()->mode(DropDownPanel::MODE_DROP_DOWN);
    hub->deactivate();
    trace.clear();
    hub->activate();
    EXPECT_EQ(count("s:game.start 0"), 1);
    EXPECT_EQ(panel()->currentMode(), DropDownPanel::MODE_DROP_DOWN);
    EXPECT_TRUE(wheel()->skin()->visible());

    // Parked, it forgets its child and its view lets go of Config.
    root->sceneManager()->unsetCurrentScene();
    EXPECT_EQ(hub->sceneState(), hive::SceneStates::STATE_PARKED);
    EXPECT_EQ(config->gameRootUIManager(), nullptr);
    EXPECT_EQ(hub->sceneManager()->currentScene(), nullptr);
    config->pauseOff();
    enterHub();
    EXPECT_EQ(current(), "number_select_scene");
    EXPECT_EQ(panel()->currentMode(), DropDownPanel::MODE_OVERLAY);
    EXPECT_EQ(config->gameRootUIManager(), ui());
    // The rebuilt panel is down, and so the app is paused under it and the host prompts.
    EXPECT_TRUE(config->paused());
    EXPECT_TRUE(view()->promptTimerRunning());
}

TEST_F(HubTest, ARoundWhoseCreaturesArtWasReportedUnusableIsNotEntered)
{
    enterHub();
    ASSERT_EQ(current(), "number_select_scene");
    platform::AssetFault::reset();
    for (const auto& [type, sheet] : DirectedPlaySheets::all())
        platform::AssetFault::report(sheet.image.file().string(), "cut short");
    hub->navigationSignal->dispatch("pibbet");
    EXPECT_EQ(current(), "number_select_scene") << "entered a game with an empty belt";
    hub->navigationSignal->dispatch("directed_play_start");
    EXPECT_EQ(current(), "number_select_scene");

    platform::AssetFault::reset();
    hub->navigationSignal->dispatch("pibbet");
    EXPECT_EQ(current(), "directed_play_intro_scene");
}
