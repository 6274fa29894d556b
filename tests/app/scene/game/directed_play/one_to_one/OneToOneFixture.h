/*
 * Builds a small scene tree, starts a one-to-one round in it and lets tests read the scene, its
 * view and manager, the analytics and the saved statistics. The constructor registers the scene
 * classes and opens the loggers, start() sets the round and activates the root, and a frame
 * listener then updates whatever root is set. start() overwrites the root without destroying it,
 * so a test that plays several rounds destroys and resets the old one first.
 */
#pragma once

// The one-to-one scene under a plain parent scene, on the test runtime's stage at a wide screen
// (scale 1.25 with side bands), with the app's whole library, a real statistics file in the test's
// private directory and the analytics trace.

#include "../../../SceneTestSupport.h"
#include "DatabaseSettle.h"
#include "OneToOnePlay.h"

#include "app/data/DirectedPlayItem.h"
#include "app/data/LocalStatsLogging.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayDraggable.h"
#include "hive/dragdrop/Draggable.h"
#include "app/scene/core/KobbleScene.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameScene.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameSceneView.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/display/Sprite.h"

#include <string>
#include <vector>

namespace one_to_one_test {

// The game's complete signal leads to its sibling, so a test recognises a finished game by the
// current scene's id being next_scene.
inline constexpr const char* TREE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="one_to_one_game_scene">
    <scene sceneID="one_to_one_game_scene" class="app.scene.game.directed_play.one_to_one.OneToOneGameScene"
           skinID="OneToOneGameSceneSkin">
      <navigation signal="complete" to="../next_scene"/>
    </scene>
    <scene sceneID="next_scene" class="app.scene.core.KobbleScene" skinID="PayoffSceneSkin"/>
  </scene>
</config>)";

class OneToOneFixture : public scenetest::SceneFixture {
protected:
    OneToOneFixture()
    {
        // Both classes named in TREE are registered here, before start() builds scenes from those
        // names.
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &app::OneToOneGameScene::sceneClass()});
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::RemoteAnalyticsLogger2::init();
        app::LocalStatsLogging::init();
        // The listener lives as long as the fixture while roots come and go, hence the test for
        // null between rounds.
        frames = rt.stage().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (root)
                root->update();
        });
    }
    ~OneToOneFixture() override
    {
        // Disconnected first, so that no frame can update a root that is being destroyed.
        frames.disconnect();
        if (root)
            root->destroy();
        root.reset();
        app::LocalStatsLogging::destroy();
        // Lets statements that are still queued run before the next test.
        testing_support::settleDatabase();
    }

    // The round's number and narrative, then the parent and its entry scene, the game, shown.
    void start(int n, const std::string& narrative, bool paused = false)
    {
        makeConfig(TREE);
        config->setIsRetina(true);
        // Number and narrative go into the player model before the tree is built and prepared from
        // the same config.
        config->playerModel()->setCurrentDirectedPlayNumber(static_cast<unsigned>(n));
        config->playerModel()->setCurrentDirectedPlayNarrative(narrative);
        if (!paused)
            config->pauseOff();
        root = app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config);
        root->prepare();
        base->addChild(root->view());
        root->activate();
        // One frame passes, so the root has had its first update when start() returns.
        rt.step();
    }

    std::shared_ptr<app::KobbleScene> current() const
    {
        return std::dynamic_pointer_cast<app::KobbleScene>(root->sceneManager()->currentScene());
    }
    std::shared_ptr<app::OneToOneGameSceneView> view() const
    {
        // The cast gives null once next_scene is current, and manager() then returns null as well.
        auto scene = current();
        return scene ? std::dynamic_pointer_cast<app::OneToOneGameSceneView>(scene->currentView()) : nullptr;
    }
    std::shared_ptr<app::OneToOneGameManager> manager() const
    {
        auto v = view();
        return v ? v->oneToOneGameManager() : nullptr;
    }
    // Bound to the manager of this moment, so a new round needs a new player.
    OneToOnePlayer player() { return OneToOnePlayer(rt, manager()); }

    // The analytics events sent, as category/action/label[/value].
    std::vector<std::string> analytics() const
    {
        // The search for " : " starts behind the mark and the + 3 steps over that separator, so
        // the mark followed by "x : 1:1/launch/1-5" yields "1:1/launch/1-5".
        static const std::string MARK = "REMOTE LOGGER 2 :: Tracking event :: ";
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind(MARK, 0) == 0)
                out.push_back(line.substr(line.find(" : ", MARK.size()) + 3));
        return out;
    }
    // The one-to-one table's row for a number, once the queued statements have run.
    app::DirectedPlayItem oneToOneRow(int number)
    {
        std::vector<app::DirectedPlayItem> rows;
        bool answered = false;
        auto c = app::LocalStatsLogging::requestOneToOneData([&](const std::vector<app::DirectedPlayItem>& r) {
            rows = r;
            answered = true;
        });
        // The rows arrive through the callback, so the queue is settled up to 50 times. Without an
        // answer the check below fails instead of the test hanging.
        for (int i = 0; i < 50 && !answered; ++i)
            testing_support::settleDatabase();
        EXPECT_TRUE(answered);
        for (const auto& r : rows)
            if (static_cast<int>(r.number) == number)
                return r;
        // Marks the test failed but still returns an empty item, so the caller's remaining checks
        // run.
        ADD_FAILURE() << "no row for " << number;
        return {};
    }

    // Members are constructed before the constructor's body, so the trace already listens when the
    // loggers start.
    platform::TraceCapture trace;
    // The design area on the stage, as the app places it.
    std::shared_ptr<platform::Sprite> base = designArea();
    std::shared_ptr<app::KobbleScene> root;
    platform::Connection frames;
};

} // namespace one_to_one_test
