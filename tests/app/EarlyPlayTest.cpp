#include "PlayedAppFixture.h"

#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "hive/dragdrop/DragDropManager.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "platform/core/Random.h"

using namespace app;

// The games played as soon as they appear, as a quick child does: what is dragged during the
// incoming wipe and the opening line is either refused before it is picked up or taken and counted,
// never taken and then undone.

namespace {

class EarlyPlayTest : public startup_testing::PlayedAppTest {
protected:
    // From the title through Pibbet into the round's first game.
    void enterRound()
    {
        launch();
        tap(*panel()->play());
        rt.step();
        skipCutscene();
        rt.step();
        rt.advance(2100);
        tap(*hub()->gameRootSceneView()->uiManager()->numberDropDownPanel()->pibbetButton());
        rt.advance(2100);
        skipCutscene();
        rt.advance(2100);
    }
};

} // namespace

TEST_F(EarlyPlayTest, CreaturesDraggedIntoTheBoxAsSoonAsSubtractionAppearsAllCount)
{
    platform::seedRandom(2207);
    enterRound();
    ASSERT_EQ(currentPath(), "root/game_root/one_to_one_game_scene");
    playOneToOne();
    rt.advance(2100);
    ASSERT_EQ(currentPath(), "root/game_root/addition_game_scene");
    playAddition();
    // The swipe starts the wipe into subtraction. While the wipe runs, the incoming game is shown
    // but not active: a press on a creature picks nothing up.
    auto scene = std::dynamic_pointer_cast<KobbleScene>(hub()->sceneManager()->getSceneByID("subtraction_game_scene"));
    ASSERT_TRUE(scene);
    auto incoming = [&] {
        auto view = std::dynamic_pointer_cast<SubtractionGameSceneView>(scene->currentView());
        return view ? view->subtractionGameManager() : nullptr;
    };
    int pressedDuringWipe = 0;
    for (int i = 0; i < 60 && scene->sceneState() != hive::SceneStates::STATE_ACTIVATED; ++i) {
        auto manager = incoming();
        if (manager && manager->isInitialised() && manager->stage()) {
            auto slot = std::find_if(manager->groupSlots().begin(), manager->groupSlots().end(),
                                     [](const auto& s) { return s->draggable(); });
            ASSERT_NE(slot, manager->groupSlots().end());
            group_game_test::GroupPlayer play(rt, manager);
            auto creature = (*slot)->draggable();
            const auto at = play.originOnStage(**slot);
            rt.press(at.x, at.y);
            EXPECT_NE(manager->dragDrop()->dragObject(), creature) << "picked up during the wipe";
            rt.release(at.x, at.y);
            EXPECT_EQ(manager->getRemoved(), 0);
            ++pressedDuringWipe;
        }
        rt.step();
    }
    EXPECT_GT(pressedDuringWipe, 0) << "the incoming game was never on the stage before its activation";
    ASSERT_EQ(currentPath(), "root/game_root/subtraction_game_scene");
    ASSERT_EQ(scene->sceneState(), hive::SceneStates::STATE_ACTIVATED);

    // From the activation on, during the opening line, a creature every half second goes from the
    // group into the box (three: never more than the box takes), and each counts.
    auto manager = incoming();
    ASSERT_TRUE(manager);
    group_game_test::GroupPlayer play(rt, manager);
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE("drag " + std::to_string(attempt + 1));
        auto slot = std::find_if(manager->groupSlots().begin(), manager->groupSlots().end(),
                                 [](const auto& s) { return s->draggable(); });
        ASSERT_NE(slot, manager->groupSlots().end());
        auto creature = (*slot)->draggable();
        const int before = manager->getRemoved();
        play.pressAndCarry(play.originOnStage(**slot), play.onStage({860, 385}));
        EXPECT_EQ(manager->dragDrop()->dragObject(), creature);
        play.releaseAt(play.onStage({860, 385}));
        rt.advance(500 - 4 * 33);
        EXPECT_EQ(manager->getRemoved(), before + 1) << "a creature let go in the box counts";
        EXPECT_TRUE(std::none_of(manager->groupSlots().begin(), manager->groupSlots().end(), [&](const auto& s) {
            return s->draggable() == creature;
        })) << "and does not go back to the group";
        EXPECT_EQ(manager->counterClip()->currentFrame() - 1, manager->getRemaining());
    }
}
