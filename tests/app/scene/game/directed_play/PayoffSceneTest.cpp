#include "GroupGameFixture.h"

#include "app/scene/game/directed_play/DirectedPlayPayoffScene.h"
#include "hive/sound/SoundManager.h"

using namespace app;

namespace {

class PayoffSceneTest : public scenetest::SceneFixture {
protected:
    ~PayoffSceneTest() override
    {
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
    EXPECT_TRUE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX));
    rt.advance(DirectedPlayPayoffScene::CELEBRATION_MS - 200);
    EXPECT_EQ(current(), "payoff_scene");
    rt.advance(400);
    EXPECT_EQ(current(), "next_scene");
}
