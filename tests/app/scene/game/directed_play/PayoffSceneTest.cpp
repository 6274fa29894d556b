/*
 * Builds a small scene tree that opens on the payoff scene and lets the test clock run without any
 * pointer input, to see that the scene makes its sounds, moves and then leaves by itself. The
 * checks share one running scene, so their order matters: the sounds right after activation, then
 * two pictures, then the change of scene. Each advance of the clock counts towards the
 * celebration's length.
 */
#include "GroupGameFixture.h"

#include "app/scene/game/directed_play/DirectedPlayPayoffScene.h"
#include "hive/sound/SoundManager.h"

#include "ReviewPicture.h"

#include <fstream>
#include <iterator>

using namespace app;

namespace {

class PayoffSceneTest : public scenetest::SceneFixture {
protected:
    ~PayoffSceneTest() override
    {
        // Null when the tree could not be built and the test stopped at its first assertion.
        if (root)
            root->destroy();
    }
    std::shared_ptr<KobbleScene> root;
};

} // namespace

TEST_F(PayoffSceneTest, TheHostCheersAndTheSceneGoesOnByItself)
{
    KobbleSceneFactory::activate({&KobbleScene::sceneClass(), &DirectedPlayPayoffScene::sceneClass()});
    root = buildTree<KobbleScene>(R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="payoff_scene">
    <scene sceneID="payoff_scene" class="app.scene.game.directed_play.DirectedPlayPayoffScene" skinID="PayoffSceneSkin">
      <navigation signal="complete" to="../next_scene"/>
    </scene>
    <scene sceneID="next_scene" class="app.scene.core.KobbleScene" skinID="DirectedPlayIntroSceneSkin"/>
  </scene>
</config>)");
    ASSERT_TRUE(root);
    root->prepare();
    designArea()->addChild(root->view());
    root->activate();
    rt.step();
    auto current = [&] { return root->sceneManager()->currentScene()->sceneID(); };
    ASSERT_EQ(current(), "payoff_scene");
    EXPECT_TRUE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX)) << "the host's praise";
    EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef(DirectedPlayPayoffScene::CHEER_SOUND,
                                                             std::string(hive::SoundManager::CHANNEL_SFX)),
              1)
        << "the cheer";

    // The payoff moves: two frames a second apart differ.
    auto picture = [&](const char* name) {
        const auto path = testing_support::reviewPicture(name);
        EXPECT_TRUE(rt.screenshot(path.string()));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    rt.advance(500);
    const auto first = picture("payoff-1.png");
    rt.advance(1000);
    const auto second = picture("payoff-2.png");
    // An unreadable file gives an empty string, which would differ from the second picture and let
    // the next check pass for nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, second) << "a still picture";

    // With the 500 and 1000 ms already run, this stops about 200 ms short of CELEBRATION_MS; the
    // 400 ms below then carry the clock about 200 ms past it.
    rt.advance(DirectedPlayPayoffScene::CELEBRATION_MS - 1700);
    EXPECT_EQ(current(), "payoff_scene");
    rt.advance(400);
    EXPECT_EQ(current(), "next_scene");
}
