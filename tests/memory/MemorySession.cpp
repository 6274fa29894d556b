// A session as a child and a parent would play it on a 1080p screen, from the title: the hub, a
// number in free play, ten directed-play rounds, the parents' area and back to the hub. After each
// screen has settled the resident memory of the process is printed, as "screen<TAB>resident MB".

#include "PlayedAppFixture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1;
}

class MemorySession : public startup_testing::PlayedAppTest {
protected:
    void report(const std::string& screen)
    {
        settle();
        std::printf("%s\t%.1f\n", screen.c_str(), residentMegabytes());
        std::fflush(stdout);
    }
    // As playOneToOne, but waits for the belt to bring items round when none is in reach.
    void playOneToOnePatiently()
    {
        auto view = std::dynamic_pointer_cast<app::OneToOneGameSceneView>(currentLeaf()->currentView());
        ASSERT_TRUE(view);
        one_to_one_test::OneToOnePlayer play(rt, view->oneToOneGameManager());
        const int creatures = static_cast<int>(play.manager->targetList().size());
        for (int i = 0, tries = 0; i < creatures; ++tries) {
            ASSERT_LT(tries, 200) << "the belt brought no item in reach";
            if (play.readySlot())
                play.give(i++);
            else
                rt.advance(500);
        }
        play.tapFinish(*view->finishButtonControl());
        ASSERT_TRUE(play.manager->isWon());
        play.swipe(-200, 0);
    }
    // As playAddition, but waits for the belt to bring creatures round when none is in reach, as a
    // child would on a large total.
    void playAdditionPatiently()
    {
        auto view = std::dynamic_pointer_cast<app::AdditionGameSceneView>(currentLeaf()->currentView());
        ASSERT_TRUE(view);
        auto manager = view->additionGameManager();
        group_game_test::GroupPlayer play(rt, manager);
        for (int tries = 0; manager->getDifference() < 0; ++tries) {
            ASSERT_LT(tries, 200) << "the belt brought no creature in reach";
            if (play.readySlot())
                play.bringFromConveyor({530, 330});
            else
                rt.advance(500);
        }
        play.tapFinish(*view->finishButtonControl());
        ASSERT_TRUE(manager->isWon());
        play.swipe(-200);
    }
};

} // namespace

TEST_F(MemorySession, ATitleToParentsSession)
{
    platform::seedRandom(2207);
    // The headless runtime's device records what it played, for tests; a real device keeps nothing.
    if (auto* device = platform::AudioSystem::nullDevice())
        device->recorder().setSampleLimitSeconds(0);
    // A 1080p screen, as on a family's desktop.
    rt.stage().setStageSize(1920, 1080);
    rt.stage().setFullScreenSize(1920, 1080);
    launch();
    auto step = [&] { rt.advance(2100); };
    rt.advance(1000);
    report("title");

    tap(*panel()->play());
    rt.step();
    tapKey("complete");
    rt.step();
    ASSERT_EQ(currentPath(), "root/game_root/number_select_scene");
    step();
    report("hub");

    auto hubPanel = [&] { return hub()->gameRootSceneView()->uiManager()->numberDropDownPanel(); };
    tap(*numberButton(7));
    step();
    report("free play");
    tap(*hubPanel()->dropDownButton()->skin());
    step();
    tap(*hubPanel()->pibbetButton());
    step();
    ASSERT_EQ(currentPath(), "root/game_root/directed_play_intro_scene");
    tapKey("complete");
    step();

    const int rounds = std::getenv("ZZ_MEMORY_ROUNDS") ? std::atoi(std::getenv("ZZ_MEMORY_ROUNDS")) : 10;
    for (int round = 1; round <= rounds; ++round) {
        const std::string r = "round " + std::to_string(round) + " ";
        ASSERT_EQ(currentPath(), "root/game_root/one_to_one_game_scene");
        report(r + "one-to-one");
        playOneToOnePatiently();
        step();
        ASSERT_EQ(currentPath(), "root/game_root/addition_game_scene");
        report(r + "addition");
        playAdditionPatiently();
        step();
        ASSERT_EQ(currentPath(), "root/game_root/subtraction_game_scene");
        report(r + "subtraction");
        playSubtraction();
        step();
        ASSERT_EQ(currentPath(), "root/game_root/payoff_scene");
        report(r + "payoff");
        rt.advance(4000);
        step();
    }

    tap(*hubPanel()->dropDownButton()->skin());
    step();
    tap(*hubPanel()->parents());
    step();
    ASSERT_EQ(currentPath(), "root/game_root/parents_scene");
    rt.advance(3000);
    report("parents' area");
    tap(*hubPanel()->dropDownButton()->skin());
    step();
    report("hub again");
}
