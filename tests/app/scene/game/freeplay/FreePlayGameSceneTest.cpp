/*
 * Drives the free-play menu through its keys, game buttons, piece toggle, pausing and enabling,
 * and checks which game is shown, what gets logged and what is saved. Most tests enter the menu
 * with a fixed random draw that decides the opening game, then tap or navigate and compare the
 * events in the trace. The player model and its stored record outlive a visit to the menu, so
 * tests that loop over rows reset the piece count or the saved mark between them.
 */
#include "FreePlayMenuFixture.h"

#include "DatabaseSettle.h"

#include "app/data/StatsRecord.h"
#include "app/scene/game/freeplay/FreeplayMobileMovieclipButton.h"
#include "platform/time/Clock.h"

using freeplaytest::MenuTest;

namespace {

// Marks a persisted field in memory only: a later save writes it, so the record shows whether one ran.
void markUnsaved(app::PlayerModel& model)
{
    model.trackingPatch["unsaved"]["mark"] = 1;
}

// Reads the stored record into a fresh model, so a mark that exists only in the running model does
// not count.
bool markSaved()
{
    app::ProgressRecord saved;
    saved.open();
    app::PlayerModel stored;
    saved.loadInto(stored);
    return stored.trackingPatch.count("unsaved") != 0;
}

} // namespace

TEST_F(MenuTest, KeysAreMappedBeforeTheyNavigate)
{
    struct Row {
        const char* key;
        unsigned piecesBefore;
        unsigned piecesAfter;
        std::vector<std::string> events;
        bool saved;
        const char* game;
    };
    // The plain jigsaw key saves but keeps the count and logs no choice, unlike the two keys that
    // name a piece count. The unknown key changes nothing, so the game of the row before it is
    // still the current one.
    const Row rows[] = {
        {"nine_piece_jigsaw", 6, 9, {"s:EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_NINE_PIECE 7"}, true, "jigsaw_game_scene"},
        {"six_piece_jigsaw", 9, 6, {"s:EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_SIX_PIECE 7"}, true, "jigsaw_game_scene"},
        {"jigsaw", 9, 9, {}, true, "jigsaw_game_scene"},
        {"collect_items", 6, 6, {}, false, "collect_items_game_scene"},
        {"hidden_number", 6, 6, {}, false, "hidden_number_game_scene"},
        {"no_such_key", 6, 6, {}, false, "hidden_number_game_scene"},
    };
    config->pauseOff();
    enterMenu(0.4); // hidden_number
    for (const auto& row : rows) {
        config->playerModel()->setNumJigsawPieces(row.piecesBefore);
        // Stores the starting count before the mark is set, so a mark found in the record later
        // can only come from a save made by the navigation.
        config->saveProgress();
        markUnsaved(*config->playerModel());
        trace.clear();
        menu->navigateTo(row.key);
        EXPECT_EQ(config->playerModel()->numJigsawPieces(), row.piecesAfter) << row.key;
        EXPECT_EQ(events(), row.events) << row.key;
        EXPECT_EQ(markSaved(), row.saved) << row.key;
        EXPECT_EQ(currentGame(), row.game) << row.key;
        if (row.saved) {
            EXPECT_EQ(savedPieces(), row.piecesAfter) << row.key;
        }
        // Takes the mark out of both the model and the record; left in, the next row's first save
        // would store it and every later row would look saved.
        config->playerModel()->trackingPatch.erase("unsaved");
        config->saveProgress();
    }
}

TEST_F(MenuTest, EachGameButtonLogsItsChoiceInOrder)
{
    struct Row {
        const char* key;
        unsigned pieces;
        std::vector<std::string> events;
        const char* game;
    };
    // The order of the events is part of the check: the counting and hidden number buttons log the
    // statistics event first, the jigsaw button the analytics one. The jigsaw button then adds a
    // second pair that names the stored piece count.
    const Row rows[] = {
        {"collect_items", 9,
         {"s:ACTIVITY_CHOSEN Counting game 7", "a:numbers_gaming/buttonclick/counting_7"}, "collect_items_game_scene"},
        {"hidden_number", 9,
         {"s:ACTIVITY_CHOSEN Hidden numbers game 7", "a:numbers_gaming/buttonclick/hideseek_7"},
         "hidden_number_game_scene"},
        {"jigsaw", 9,
         {"a:numbers_gaming/buttonclick/puzzle_7", "s:ACTIVITY_CHOSEN Jigsaw 7",
          "s:EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_NINE_PIECE 7", "a:numbers_gaming/buttonclick/puzzle_9piece_7"},
         "jigsaw_game_scene"},
        {"jigsaw", 6,
         {"a:numbers_gaming/buttonclick/puzzle_7", "s:ACTIVITY_CHOSEN Jigsaw 7",
          "s:EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_SIX_PIECE 7", "a:numbers_gaming/buttonclick/puzzle_6piece_7"},
         "jigsaw_game_scene"},
    };
    config->pauseOff();
    enterMenu(0.0);
    for (const auto& row : rows) {
        config->playerModel()->setNumJigsawPieces(row.pieces);
        // The last two rows tap the same button, and a button ignores taps for a while after its
        // click.
        rt.advance(2100); // past the buttons' quiet time
        trace.clear();
        tap(*button(row.key));
        EXPECT_EQ(events(), row.events) << row.key;
        EXPECT_EQ(currentGame(), row.game) << row.key;
        EXPECT_EQ(config->playerModel()->numJigsawPieces(), row.pieces) << "a button keeps the piece count";
        // Exactly the tapped button is lit, since each clip is named after its key.
        for (const auto& b : view()->gameButtons())
            EXPECT_EQ(b->isHighlit, b->clip()->name() == row.key) << row.key << " " << b->clip()->name();
    }
}

TEST_F(MenuTest, AGameButtonClicksOnlyOnAQuickReleaseAndRebuildsTheGameAlreadyShown)
{
    config->pauseOff();
    enterMenu(0.0);
    ASSERT_EQ(currentGame(), "collect_items_game_scene");
    // Both the scene and its view are kept, because a rebuild replaces the view while the scene
    // object stays the same.
    auto game = menu->sceneManager()->currentScene();
    auto firstView = std::dynamic_pointer_cast<app::KobbleScene>(game)->currentView();
    rt.advance(2100);

    // A long press does nothing.
    trace.clear();
    const auto c = centre(*button("hidden_number"));
    rt.press(c.x, c.y);
    // Holding for 300 ms makes the press too long to count as a click.
    rt.advance(300);
    rt.release(c.x, c.y);
    EXPECT_EQ(currentGame(), "collect_items_game_scene");
    EXPECT_TRUE(events().empty());

    // The game already shown gets a fresh view and its choice is logged again.
    tap(*button("collect_items"));
    EXPECT_EQ(currentGame(), "collect_items_game_scene");
    EXPECT_EQ(menu->sceneManager()->currentScene(), game);
    EXPECT_NE(std::dynamic_pointer_cast<app::KobbleScene>(game)->currentView(), firstView);
    EXPECT_EQ(events(), (std::vector<std::string>{"s:ACTIVITY_CHOSEN Counting game 7",
                                                  "a:numbers_gaming/buttonclick/counting_7"}));
    // During the rest that follows its click the button ignores another tap.
    const auto rebuilt = std::dynamic_pointer_cast<app::KobbleScene>(game)->currentView();
    trace.clear();
    tap(*button("collect_items"));
    EXPECT_EQ(std::dynamic_pointer_cast<app::KobbleScene>(game)->currentView(), rebuilt);
    EXPECT_TRUE(events().empty());
}

TEST_F(MenuTest, TheRandomOpeningPicksEachGameByTheDrawAndLogsNothing)
{
    struct Row {
        double r;
        const char* game;
        bool toggleShown;
    };
    // The draws fit three equal shares: 0.34 lies just above one third and gives the second game,
    // 0.67 just above two thirds and gives the third, and 0.999 shows that the top of the range
    // still gives the third.
    const Row rows[] = {{0.0, "collect_items_game_scene", false},
                        {0.34, "hidden_number_game_scene", false},
                        {0.67, "jigsaw_game_scene", true},
                        {0.999, "jigsaw_game_scene", true}};
    config->pauseOff();
    for (const auto& row : rows) {
        markUnsaved(*config->playerModel());
        trace.clear();
        enterMenu(row.r);
        EXPECT_EQ(currentGame(), row.game) << row.r;
        EXPECT_TRUE(events().empty()) << row.r;
        // The mark was set before entering, so it reaches the record only if the opening itself
        // saves.
        EXPECT_EQ(markSaved(), std::string(row.game) == "jigsaw_game_scene") << "landing on the jigsaw saves";
        EXPECT_EQ(toggle()->skin()->visible(), row.toggleShown) << row.r;
        EXPECT_EQ(config->backButtonTrackingToken, std::optional<std::string>("free_play_game_scene"));
        // A button's clip name is the start of its scene's name, as "jigsaw" is of
        // "jigsaw_game_scene", so the lit button is the one whose name is found at position 0.
        for (const auto& b : view()->gameButtons())
            EXPECT_EQ(b->isHighlit, std::string(row.game).find(b->clip()->name()) == 0) << b->clip()->name();
        // Leaving parks the menu: the next visit starts with no current game.
        config->playerModel()->trackingPatch.erase("unsaved");
        config->saveProgress();
        root->navigateTo("away");
        EXPECT_EQ(menu->sceneManager()->currentScene(), nullptr);
        EXPECT_EQ(currentGame(), "(none)");
    }
}

TEST_F(MenuTest, TheToggleSwitchesThePieceCountAndRebuildsTheJigsaw)
{
    config->pauseOff();
    config->playerModel()->setNumJigsawPieces(6);
    enterMenu(0.9);
    ASSERT_EQ(currentGame(), "jigsaw_game_scene");
    EXPECT_TRUE(toggle()->selected()) << "six pieces: built selected";
    EXPECT_TRUE(toggle()->skin()->visible());
    auto jigsaw = std::dynamic_pointer_cast<app::KobbleScene>(menu->sceneManager()->currentScene());

    struct Step {
        bool selectedAfter;
        unsigned pieces;
        const char* event;
    };
    // Six pieces means selected, so the first tap switches to nine and deselects, and the second
    // brings six back.
    const Step steps[] = {{false, 9, "s:EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_NINE_PIECE 7"},
                          {true, 6, "s:EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_SIX_PIECE 7"}};
    for (const auto& s : steps) {
        // Taken afresh for each tap, since every switch has to replace the view left by the one
        // before.
        auto before = jigsaw->currentView();
        trace.clear();
        tap(*toggle()->skin());
        EXPECT_EQ(toggle()->selected(), s.selectedAfter);
        EXPECT_EQ(config->playerModel()->numJigsawPieces(), s.pieces);
        EXPECT_EQ(savedPieces(), s.pieces);
        EXPECT_EQ(events(), std::vector<std::string>{s.event}) << "the toggle sends no analytics";
        EXPECT_EQ(menu->sceneManager()->currentScene(), jigsaw);
        EXPECT_NE(jigsaw->currentView(), before) << "the jigsaw is rebuilt";
        EXPECT_TRUE(toggle()->skin()->visible()) << "a rebuild leaves the toggle as it is";
    }

    // Over another game the toggle is hidden and a tap where it sits does nothing.
    rt.advance(2100);
    tap(*button("collect_items"));
    ASSERT_EQ(currentGame(), "collect_items_game_scene");
    EXPECT_FALSE(toggle()->skin()->visible());
    // The skin is visible only while its centre is measured; it is hidden again before the click,
    // which is what the check is about.
    toggle()->skin()->setVisible(true);
    const auto c = centre(*toggle()->skin());
    toggle()->skin()->setVisible(false);
    trace.clear();
    rt.click(c.x, c.y);
    // Still selected from the last step above, so a click that got through would show here as
    // false.
    EXPECT_TRUE(toggle()->selected());
    EXPECT_EQ(currentGame(), "collect_items_game_scene");
    EXPECT_TRUE(events().empty());
}

TEST_F(MenuTest, TheToggleIsBuiltFromTheStoredCount)
{
    for (unsigned pieces : {6u, 9u}) {
        config->pauseOff();
        config->playerModel()->setNumJigsawPieces(pieces);
        // A draw of 0.0 opens the counting game, so the toggle has to match the stored count even
        // while the jigsaw is not shown.
        enterMenu(0.0);
        EXPECT_EQ(toggle()->selected(), pieces == 6) << pieces;
        root->navigateTo("away");
    }
}

TEST_F(MenuTest, PausingDisablesTheGameButtonsAndEndsTheirHighlight)
{
    config->pauseOff();
    enterMenu(0.0);
    EXPECT_TRUE(button("collect_items")->isHighlit);
    config->pauseOn();
    for (const auto& b : view()->gameButtons()) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->isHighlit);
    }
    EXPECT_TRUE(toggle()->isEnabled()) << "the toggle is not one of the game buttons";
    config->pauseOff();
    // Resuming makes the buttons usable again but does not bring back the highlight that the pause
    // ended, not even on the current game's button.
    for (const auto& b : view()->gameButtons()) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(b->isHighlit);
    }
}

TEST_F(MenuTest, EnablingTheMenuReachesItsCurrentGame)
{
    config->pauseOff();
    enterMenu(0.0);
    auto game = menu->sceneManager()->currentScene();
    // The menu's own state is not what is checked: disabling and enabling have to be passed on to
    // the scene it currently shows.
    menu->disable();
    EXPECT_FALSE(game->isEnabled());
    menu->enable();
    EXPECT_TRUE(game->isEnabled());
    // Deactivating the menu leaves its game current, but disabled.
    menu->deactivate();
    EXPECT_EQ(menu->sceneManager()->currentScene(), game);
    EXPECT_FALSE(game->isEnabled());
}

TEST(FreeplayMobileMovieclipButtonTest, CarriesAFlagItsOwnerSets)
{
    auto clip = std::make_shared<platform::MovieClip>();
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(clip);
    // Made through the base button's factory, which has to return the derived type for the flag to
    // be reachable.
    auto b = hive::MobileMovieClipButton::create<app::FreeplayMobileMovieclipButton>(clip);
    EXPECT_FALSE(b->isCurrent());
    b->setIsCurrent(true);
    EXPECT_TRUE(b->isCurrent());
    b->destroy();
}

TEST_F(MenuTest, TheJigsawButtonsTwoStatisticsEventsAreOneMoment)
{
    app::LocalStatsLogging::init();
    // The start of the session is written and settled before the menu opens, so the jigsaw tap has
    // a session to end.
    app::LocalStatsLogging::log(app::StatsRecord::now(app::StatsEvent::GameStart));
    testing_support::settleDatabase();
    config->pauseOff();
    enterMenu(0.0);
    config->playerModel()->setNumJigsawPieces(9);
    rt.advance(2100);

    // A second goes by between the tap's two statistics calls, as it may on a slow device.
    platform::TraceSink capture = platform::setTraceSink({});
    platform::setTraceSink([&capture](const std::string& line) {
        capture(line);
        // This line is traced between the two statistics calls, so moving the clock here puts a
        // full second between them.
        if (line == "params obj id = Jigsaw ACTIVITY_CHOSEN Jigsaw 7")
            platform::Clock::advance(1000);
    });
    // Cut down to the whole second, as 12345 ms would become 12000 ms, and read before the tap so
    // that the jump is not included.
    const std::int64_t tapped = platform::systemTimeMs() / 1000 * 1000;
    trace.clear();
    tap(*button("jigsaw"));
    // Puts the earlier sink back before the local variable that the temporary one refers to goes
    // out of scope.
    platform::setTraceSink(capture);
    ASSERT_EQ(events().size(), 4u);
    ASSERT_EQ(events()[2], "s:EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_NINE_PIECE 7");

    std::int64_t start = 0;
    // Starts at a value no session can have, so a query that is never answered fails the check.
    double played = -1;
    auto a = app::LocalStatsLogging::requestLastTimePlayed([&](std::int64_t t) { start = t; });
    // With a single session logged, the average is simply that session's length. If the second
    // event carried its own later time, the session would come out 1000 ms longer than tapped -
    // start.
    auto b = app::LocalStatsLogging::requestAverageTimePlayed([&](double ms) { played = ms; });
    testing_support::settleDatabase();
    EXPECT_EQ(played, static_cast<double>(tapped - start)) << "the session ends at the tap, the moment both name";
    app::LocalStatsLogging::destroy();
    testing_support::settleDatabase();
}
