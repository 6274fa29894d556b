/*
 * Plays the jigsaw scene with simulated mouse input and checks pieces, places, sounds, logs and
 * statistics. A piece waits in a tray slot, is carried on an overlay above the stage, and after
 * the drop either snaps to its own place or slides back. The last placed piece starts a wait of
 * 4000 ms before the next picture comes. Many tests put a pause, a release or the end of the scene
 * into one of these moves or waits, where the state of a piece and its enabled flag could drift
 * apart. Helpers on the fixture find pieces and places by id and play a whole drag.
 */
#include "../FreePlayGameFixture.h"

#include "ReviewPicture.h"

#include "app/scene/game/freeplay/jigsaw/JigsawDragDropManager.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameLevel.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameScene.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameSceneView.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPiece.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPieceDropTarget.h"
#include "app/scene/game/freeplay/jigsaw/JigsawRound.h"
#include "hive/sound/ISoundInstance.h"
#include "hive/sound/SoundManager.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <set>

using namespace app;

namespace {

constexpr const char* TREE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="jigsaw_game_scene">
    <scene sceneID="jigsaw_game_scene" class="app.scene.game.freeplay.jigsaw.JigsawGameScene"
           skinID="JigsawGameSceneSkin"/>
  </scene>
</config>)";

class JigsawGameTest : public freeplay_test::FreePlayGameFixture {
protected:
    // The classes named in TREE have to be activated before start() builds the scenes from it.
    JigsawGameTest() { KobbleSceneFactory::activate({&KobbleScene::sceneClass(), &JigsawGameScene::sceneClass()}); }

    std::shared_ptr<JigsawGameSceneView> view() const { return currentView<JigsawGameSceneView>(); }
    std::shared_ptr<JigsawGameLevel> level() const { return view()->currentLevel(); }
    // Ids start at 1 and the list at 0, so piece 1 is at index 0. Id 0 or one past the last makes
    // at() throw.
    std::shared_ptr<JigsawPiece> piece(unsigned id) const { return level()->jigsawPieces().at(id - 1); }
    // Searches by id, so it does not depend on the order of the targets. An id that no target has
    // gives null, which the callers here dereference without a check.
    std::shared_ptr<JigsawPieceDropTarget> place(unsigned id) const
    {
        for (const auto& t : level()->jigsawPieceTargets())
            if (t->id() == id)
                return t;
        return nullptr;
    }
    // Gives stage coordinates, which the press, move and release helpers work in. Pieces in slots,
    // on the overlay and on the board have different parents, so their own x and y cannot be
    // compared directly.
    static platform::Point originOf(const platform::DisplayObject& o) { return o.localToGlobal({0, 0}); }

    // Presses the piece where it waits, carries it to a stage point and lets go; the move plays out.
    void drag(unsigned id, platform::Point to)
    {
        pressAt(originOf(*piece(id)));
        // The first move goes halfway: from x 100 to a target at 700 it stops at 400. The piece's
        // position is read again here, after the press.
        moveTo({(originOf(*piece(id)).x + to.x) / 2, (originOf(*piece(id)).y + to.y) / 2});
        moveTo(to);
        releaseAt(to);
        // Without this the piece would still be snapping or returning when the caller looks at it.
        settle(400);
    }
    void placePiece(unsigned id) { drag(id, originOf(*place(id))); }
};

} // namespace

TEST_F(JigsawGameTest, ANinePieceJigsawPlayedWithOneWrongDropLeavesItsRowsAndEvents)
{
    start(TREE, 7, 9);
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->numPieces(), 9u);
    EXPECT_EQ(v->musicID(), "MUSIC_JIGSAW");
    EXPECT_TRUE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_MUSIC));
    ASSERT_TRUE(level()->built());
    EXPECT_EQ(level()->skinName(), "Jigsaw7Level1");
    EXPECT_EQ(level()->jigsawPieces().size(), 9u);
    EXPECT_EQ(level()->jigsawPieceTargets().size(), 9u);
    EXPECT_EQ(level()->templateClip()->getChildByName("ghost_image_container"), nullptr) << "hint off";
    // A set keeps each slot once, so two pieces in the same slot would make it smaller than nine.
    std::set<platform::DisplayObjectContainer*> slots;
    for (const auto& p : level()->jigsawPieces()) {
        ASSERT_TRUE(p->placeholder());
        EXPECT_EQ(p->parent(), p->placeholder().get());
        slots.insert(p->placeholder().get());
    }
    EXPECT_EQ(slots.size(), 9u) << "one piece per slot";
    int corrects = 0, completes = 0;
    auto c1 = v->onCorrectSignal->add([&] { ++corrects; });
    auto c2 = v->onCompleteSignal->add([&] { ++completes; });

    // The wrong drop: piece 1 let go over the tray slides back to its slot.
    auto slot = piece(1)->placeholder();
    drag(1, {originOf(*place(9)).x + 600, originOf(*place(9)).y});
    EXPECT_EQ(piece(1)->parent(), slot.get());
    EXPECT_EQ(level()->round()->state(1), JigsawRound::PieceState::inSlot);
    EXPECT_TRUE(piece(1)->isEnabled());

    // Piece 1 is placed here as well, which also shows that a wrong drop does not keep a piece
    // from being used again.
    for (unsigned id = 1; id <= 9; ++id)
        placePiece(id);
    EXPECT_EQ(level()->piecesPlacedCount(), 9u);
    EXPECT_EQ(corrects, 8) << "the last piece sends no correct signal";
    EXPECT_EQ(completes, 1);
    for (unsigned id = 1; id <= 9; ++id) {
        // The comparison is exact: the snap must end right on the place, not just near it.
        EXPECT_EQ(piece(id)->x(), place(id)->x());
        EXPECT_EQ(piece(id)->y(), place(id)->y());
        EXPECT_EQ(place(id)->occupant(), piece(id));
    }
    // Remembers how long the trace is now, so that only what the completion adds is read below.
    const std::size_t mark = trace.lines().size();
    // The wait is 4000 ms: 3500 falls short of it, and 3500 + 600 = 4100 is past it.
    rt.advance(3500);
    EXPECT_EQ(v->currentLevelIndex(), 0u);
    rt.advance(600);
    EXPECT_EQ(v->currentLevelIndex(), 1u);
    EXPECT_EQ(level()->skinName(), "Jigsaw7Level2");

    // "ACTIVITY_COMPLETED", then "round.end" and "JIGSAW_COMPLETED" with the nine-piece activity.
    std::vector<std::string> logged;
    // Keeps the logged events and leaves out voice and timeout lines. The prefix "params obj id =
    // " is 16 characters long, which is what substr cuts off.
    for (std::size_t i = mark; i < trace.lines().size(); ++i)
        if (const auto& l = trace.lines()[i]; l.rfind("params obj id = ", 0) == 0 && l.find("vo.play") == std::string::npos &&
            l.find("timeout") == std::string::npos)
            logged.push_back(l.substr(16));
    EXPECT_EQ(logged, (std::vector<std::string>{"Jigsaw ACTIVITY_COMPLETED Jigsaw 7",
                                                "ACTIVITY_JIGSAW_NINE_PIECE round.end ACTIVITY_JIGSAW_NINE_PIECE 7",
                                                "ACTIVITY_JIGSAW_NINE_PIECE JIGSAW_COMPLETED ACTIVITY_JIGSAW_NINE_PIECE 7"}));
    std::vector<std::string> puzzle;
    for (const auto& e : analytics())
        if (e.find("_puzzle") != std::string::npos)
            puzzle.push_back(e);
    // The start, the selection count the statistics gave, then the completion twice.
    ASSERT_EQ(puzzle.size(), 4u);
    EXPECT_EQ(puzzle[0], "numbers_gaming/start_puzzle9/7");
    EXPECT_EQ(puzzle[1], "numbers_gaming/start_puzzle9/7/0");
    EXPECT_EQ(puzzle[2], "numbers_gaming/complete_puzzle9/7");
    // Only the start is compared, so the value after the number is left open.
    EXPECT_EQ(puzzle[3].rfind("numbers_gaming/complete_puzzle9/7/", 0), 0u) << puzzle[3];

    EXPECT_EQ(activityRow(LocalStatsLogging::ACTIVITY_JIGSAW, 7).numTimesSuccessfullyCompleted, 1u);
    // Without this flag the loop would pass silently when there is no row for number 7.
    bool found = false;
    for (const auto& r : jigsawRows())
        if (r.number == 7) {
            found = true;
            EXPECT_EQ(r.numTimesNinePieceCompleted, 1u);
            EXPECT_EQ(r.numTimesSixPieceCompleted, 0u);
        }
    EXPECT_TRUE(found);
}

TEST_F(JigsawGameTest, ADropSnapsOnlyWhileThePieceOverlapsItsOwnPlace)
{
    start(TREE, 3, 9);
    // Over its neighbour's place a piece still overlaps its own: it snaps home.
    drag(5, originOf(*place(4)));
    EXPECT_EQ(level()->round()->state(5), JigsawRound::PieceState::placed);
    EXPECT_EQ(place(5)->occupant(), piece(5));
    // Two places away it overlaps only others: back to its slot, with the wrong-answer sound.
    auto slot = piece(1)->placeholder();
    // Pressed and released by hand instead of with drag(), because drag() waits for the slide to
    // end and the returning state would be over.
    pressAt(originOf(*piece(1)));
    moveTo(originOf(*place(3)));
    releaseAt(originOf(*place(3)));
    EXPECT_EQ(level()->round()->state(1), JigsawRound::PieceState::returning);
    EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef("sfx_jigsaw_wrong_answer"), 1);
    // While it slides back it cannot be grabbed.
    pressAt(originOf(*piece(1)));
    EXPECT_FALSE(level()->dragDropManager()->dragObject());
    releaseAt(originOf(*piece(1)));
    settle(400);
    EXPECT_EQ(piece(1)->parent(), slot.get());
    EXPECT_EQ(piece(1)->scaleX(), 1);
    // Keyboard placement is off: Enter or Space would bypass the own-place rule.
    for (unsigned key : {13u, 32u}) {
        rt.keyDown(key);
        rt.keyUp(key);
        rt.step();
        EXPECT_FALSE(level()->dragDropManager()->dragObject()) << key;
        EXPECT_FALSE(level()->dragDropManager()->isKeyboardMode()) << key;
    }
    // A press on a placed piece's place picks nothing up.
    pressAt(originOf(*place(5)));
    EXPECT_FALSE(level()->dragDropManager()->dragObject());
    releaseAt(originOf(*place(5)));
    // Only piece 5 counts; neither the wrong drop nor the press on the filled place changed the
    // number.
    EXPECT_EQ(level()->piecesPlacedCount(), 1u);
}

TEST_F(JigsawGameTest, APauseDoesNotFreePlacedPieces)
{
    start(TREE, 4, 6);
    placePiece(2);
    placePiece(6);
    ASSERT_EQ(level()->piecesPlacedCount(), 2u);
    config->pauseOn();
    EXPECT_FALSE(level()->isEnabled());
    EXPECT_FALSE(piece(1)->isEnabled());
    config->pauseOff();
    EXPECT_TRUE(level()->isEnabled());
    EXPECT_TRUE(piece(1)->isEnabled());
    // Ending the pause enables the level again, but it must pass over placed pieces, or they could
    // be lifted off the board.
    EXPECT_FALSE(piece(2)->isEnabled());
    EXPECT_FALSE(piece(6)->isEnabled());
    // Lifting a placed piece and putting it back must not count it twice.
    drag(2, originOf(*place(2)));
    EXPECT_EQ(level()->piecesPlacedCount(), 2u);
    EXPECT_EQ(level()->round()->state(2), JigsawRound::PieceState::placed);
}

TEST_F(JigsawGameTest, APictureThatComesDuringAPauseWaitsForTheUnpause)
{
    start(TREE, 11, 6);
    for (unsigned id = 1; id <= 6; ++id)
        placePiece(id);
    // The panel comes down during the 4000 ms wait: the next picture is built and shown under it.
    config->pauseOn();
    // The wait runs on during a pause, so 4100 ms is enough to bring the next picture in.
    rt.advance(4100);
    ASSERT_EQ(view()->currentLevelIndex(), 1u);
    ASSERT_TRUE(level()->built());
    EXPECT_FALSE(level()->isEnabled());
    EXPECT_FALSE(level()->dragDropManager()->isEnabled());
    for (const auto& p : level()->jigsawPieces())
        EXPECT_FALSE(p->isEnabled()) << p->targetID();
    pressAt(originOf(*piece(3)));
    EXPECT_FALSE(level()->dragDropManager()->dragObject()) << "no drag under the panel";
    releaseAt(originOf(*piece(3)));
    // The level that has to wake up now is not the one that was current when the pause began. It
    // must have taken over the paused state when it was shown, and must lose it here.
    config->pauseOff();
    EXPECT_TRUE(level()->isEnabled());
    placePiece(3);
    EXPECT_EQ(level()->piecesPlacedCount(), 1u);
}

TEST_F(JigsawGameTest, APauseThatEndsWhileAPieceSlidesBackLeavesItDraggable)
{
    start(TREE, 12, 6);
    pressAt(originOf(*piece(1)));
    moveTo(originOf(*place(3)));
    releaseAt(originOf(*place(3)));
    ASSERT_EQ(level()->round()->state(1), JigsawRound::PieceState::returning);
    // The panel goes down and up again before the piece has landed.
    config->pauseOn();
    // At this moment the piece is neither in its slot nor placed. Enabling only the pieces that
    // are in slots would miss it, so the landing has to leave it enabled as well.
    config->pauseOff();
    settle(400);
    ASSERT_EQ(level()->round()->state(1), JigsawRound::PieceState::inSlot);
    EXPECT_TRUE(piece(1)->isEnabled());
    placePiece(1);
    EXPECT_EQ(level()->piecesPlacedCount(), 1u) << "otherwise the picture could never be finished";
}

TEST_F(JigsawGameTest, AfterTheThirdPictureTheFirstReturnsWithEveryPieceInATraySlot)
{
    start(TREE, 20, 6);
    // Kept to show that the same level object comes back. Its pieces were all placed, so it has to
    // be reset before it is shown again.
    const auto first = level();
    // The index runs 0, 1, 2 and back to 0, with one finished picture and one full wait for each
    // step.
    for (int picture = 0; picture < 3; ++picture) {
        for (unsigned id = 1; id <= 6; ++id)
            placePiece(id);
        rt.advance(4100);
    }
    EXPECT_EQ(view()->currentLevelIndex(), 0u);
    EXPECT_EQ(level(), first);
    EXPECT_EQ(level()->piecesPlacedCount(), 0u);
    for (const auto& p : level()->jigsawPieces()) {
        EXPECT_TRUE(p->isEnabled());
        EXPECT_EQ(p->parent(), p->placeholder().get());
        EXPECT_EQ(level()->round()->state(p->targetID()), JigsawRound::PieceState::inSlot);
    }
    std::vector<std::string> logged;
    for (const auto& l : trace.lines())
        if (l.find("round.start") != std::string::npos)
            logged.push_back(l);
    EXPECT_EQ(logged.size(), 1u) << "one round.start for the whole visit";
}

TEST_F(JigsawGameTest, LeavingDuringTheWaitLogsNoCompletion)
{
    start(TREE, 2, 6);
    for (unsigned id = 1; id <= 6; ++id)
        placePiece(id);
    EXPECT_TRUE(level()->waitingToComplete());
    stop();
    // Cleared after stop(), so the checks below see only what arrives once the scene is gone.
    trace.clear();
    // Longer than the 4000 ms wait, so a timer that was still alive would have fired by now.
    rt.advance(5000);
    EXPECT_FALSE(trace.contains("JIGSAW_COMPLETED"));
    EXPECT_FALSE(trace.contains("complete_puzzle"));
}

TEST_F(JigsawGameTest, AHeldPieceIsDrawnAboveEverythingAndAPauseSendsItHome)
{
    start(TREE, 9, 9);
    auto manager = level()->dragDropManager();
    // Taken before the drag and used again for the release after the pause.
    const auto at = originOf(*place(2));
    pressAt(originOf(*piece(2)));
    moveTo(at);
    ASSERT_EQ(manager->dragObject(), piece(2));
    // While it is held the piece is a child of the overlay, and the overlay is the last child of
    // the stage, so nothing on the stage is drawn over it.
    EXPECT_EQ(piece(2)->parent(), manager->overlay().get());
    EXPECT_EQ(rt.stage().getChildIndex(*manager->overlay()), rt.stage().numChildren() - 1) << "on top of the stage";
    EXPECT_NEAR(originOf(*piece(2)).x, at.x, 0.5) << "the layer stands where the manager does";
    // Piece 1 still waits in the tray, where pieces are drawn at 0.55 of their size. A tray width
    // of 55 therefore means a held width of 55 / 0.55 = 100, give or take 2.
    EXPECT_NEAR(piece(2)->getBounds(rt.stage()).width, piece(1)->getBounds(rt.stage()).width / 0.55, 2)
        << "held at full size";
    // The panel comes down mid-drag: the piece goes back to its slot, not frozen over the panel.
    config->pauseOn();
    settle(400);
    EXPECT_FALSE(manager->dragObject());
    EXPECT_EQ(piece(2)->parent(), piece(2)->placeholder().get());
    // The overlay is on the stage only for the length of a drag.
    EXPECT_EQ(manager->overlay()->parent(), nullptr);
    config->pauseOff();
    // This point is the piece's own place. Had the drag survived the pause, the release would snap
    // the piece in and the count would be 1.
    releaseAt(at);
    EXPECT_EQ(level()->piecesPlacedCount(), 0u);
    placePiece(2);
    EXPECT_EQ(piece(2)->parent(), manager.get());
    EXPECT_EQ(level()->piecesPlacedCount(), 1u);
}

TEST_F(JigsawGameTest, AStatisticsAnswerAfterTheSceneHasGoneIsDropped)
{
    // Keeps start() from stepping the scene, so the answer from the statistics has not been
    // handled when the scene is stopped.
    stepAfterStart = false;
    start(TREE, 8, 9);
    stop();
    // Lets the database finish its work, and the steps after it give a late answer the chance to
    // arrive with no scene left to take it.
    testing_support::settleDatabase();
    rt.step(3);
    const auto events = analytics();
    // The plain start event goes out without waiting for the statistics, so it is there once. The
    // one with the count needs the answer and must not appear.
    EXPECT_EQ(std::count(events.begin(), events.end(), "numbers_gaming/start_puzzle9/8"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "numbers_gaming/start_puzzle9/8/0"), 0);
}

TEST_F(JigsawGameTest, HalfDoneJigsawWithTheGhostForReview)
{
    // The last argument turns the hint on; without it the template has no ghost container, as the
    // nine-piece test checks.
    start(TREE, 5, 9, true);
    auto ghost = level()->templateClip()->getChildByName("ghost_image_container");
    ASSERT_TRUE(ghost);
    EXPECT_TRUE(ghost->cacheAsBitmap());
    // The ghost must be visible but see-through, so its alpha is held between 0.1 and 0.6.
    EXPECT_GT(ghost->alpha(), 0.1);
    EXPECT_LT(ghost->alpha(), 0.6);
    for (unsigned id : {1u, 2u, 4u, 5u, 7u})
        placePiece(id);
    // Piece 9 is still held when the screenshot is taken, so the picture shows placed, waiting and
    // carried pieces over the ghost.
    pressAt(originOf(*piece(9)));
    moveTo(originOf(*place(6)));
    rt.step(2);
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("jigsaw_ghost_half_done.png").string()));
    releaseAt(originOf(*place(9)));
}
