#pragma once

// The collect-items game inside the games menu on the shipped art, voice-over and lines, with the
// statistics open: a child plays it through the test runtime's pointer while frames and the virtual
// clock run.

#include "../FreePlayMenuFixture.h"

#include "DatabaseSettle.h"

#include "app/data/LocalStatsLogging.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsAssetFactory.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameLevel.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameScene.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameSceneView.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsSceneVoxController.h"
#include "app/scene/game/freeplay/collect_items/CollectableItem.h"
#include "app/scene/game/freeplay/collect_items/CollectableItemDropTarget.h"
#include "app/scene/game/freeplay/collect_items/IncorrectItem.h"

#include "platform/events/Event.h"

#include <functional>

namespace collecttest {

class CollectItemsGameTest : public scenetest::SceneFixture {
protected:
    CollectItemsGameTest()
    {
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::LocalStatsLogging::init();
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &app::FreePlayGameScene::sceneClass(),
                                           &app::CollectItemsGameScene::sceneClass()});
        platform::setRandomSource([] { return 0.0; });
        root = buildTree<app::KobbleScene>(freeplaytest::menuTree(
            R"(<scene sceneID="collect_items_game_scene" class="app.scene.game.freeplay.collect_items.CollectItemsGameScene"
                    skinID="CollectItemsGameSceneSkin"/>)"));
        config->setIsRetina(true);
        config->pauseOff();
        area->addChild(root->view());
        root->prepare();
        root->activate();
        // The app's frame steps the scene tree as its document does.
        frames = rt.stage().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (root)
                root->update();
        });
        menu = std::dynamic_pointer_cast<app::FreePlayGameScene>(
            root->sceneManager()->getSceneByID("free_play_game_scene"));
    }
    ~CollectItemsGameTest() override
    {
        frames.disconnect();
        if (root)
            root->destroy();
        testing_support::settleDatabase();
        app::LocalStatsLogging::destroy();
        platform::setRandomSource({});
        app::CollectItemsAssetFactory::isRetina = false;
        app::SpriteSheetClip::purgeFrameCache();
        app::EmbeddedAsset::setAssetsDir({});
    }

    void enterGame(unsigned number)
    {
        config->playerModel()->setCurrentFreePlayNumber(number);
        root->navigateTo("games");
    }
    std::shared_ptr<app::CollectItemsGameScene> game() const
    {
        return std::dynamic_pointer_cast<app::CollectItemsGameScene>(menu->sceneManager()->currentScene());
    }
    std::shared_ptr<app::CollectItemsGameSceneView> view() const
    {
        auto g = game();
        return g ? std::dynamic_pointer_cast<app::CollectItemsGameSceneView>(g->currentView()) : nullptr;
    }
    std::shared_ptr<app::CollectItemsGameLevel> level() const { return view()->getCurrentGameLevel(); }

    static platform::Point onStage(const platform::DisplayObject& o)
    {
        return o.parent()->localToGlobal({o.x(), o.y()});
    }
    std::shared_ptr<app::CollectableItem> freeCreature() const
    {
        for (const auto& c : level()->collectableItems())
            if (!c->isInBucket() && !c->isDocking())
                return c;
        return nullptr;
    }
    // Presses the creature, carries it over the jar in a few frames and lets go.
    void dragIntoJar(const app::CollectableItem& item)
    {
        const auto from = onStage(item);
        const auto to = onStage(*level()->dropTargetBucket());
        rt.press(from.x, from.y);
        rt.step();
        for (int i = 1; i <= 6; ++i) {
            rt.move(from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6);
            rt.step();
        }
        rt.release(to.x, to.y);
        rt.step();
    }
    // A short, quick stroke towards the jar, let go well away from it.
    void flickTowardsJar(const app::CollectableItem& item)
    {
        const auto from = onStage(item);
        const auto jar = onStage(*level()->dropTargetBucket());
        const double len = std::hypot(jar.x - from.x, jar.y - from.y);
        const platform::Point d{(jar.x - from.x) / len, (jar.y - from.y) / len};
        rt.press(from.x, from.y);
        rt.step();
        // Input arrives before the frame's samples are taken, so the flick is the stroke's
        // movement over the last frames before the release.
        for (double along : {10.0, 60.0, 110.0, 160.0}) {
            rt.move(from.x + d.x * along, from.y + d.y * along);
            rt.step();
        }
        rt.release(from.x + d.x * 160, from.y + d.y * 160);
        rt.step();
    }
    // Runs frames on the virtual clock until the condition holds (at most the given time).
    bool runUntil(const std::function<bool()>& done, int maxMs = 30000)
    {
        for (int t = 0; t < maxMs && !done(); t += 100)
            rt.advance(100);
        return done();
    }
    // The game's row of the activity counts, once the queued statements have run.
    app::ActivityItem countingRow(unsigned number)
    {
        std::vector<app::ActivityItem> rows;
        bool answered = false;
        auto c = app::LocalStatsLogging::requestActivityData([&](const std::vector<app::ActivityItem>& r) {
            rows = r;
            answered = true;
        });
        for (int i = 0; i < 50 && !answered; ++i)
            testing_support::settleDatabase();
        EXPECT_TRUE(answered);
        for (const auto& r : rows)
            if (r.name == app::LocalStatsLogging::ACTIVITY_COLLECT_ITEMS && r.number == number)
                return r;
        ADD_FAILURE() << "no row for " << number;
        return {};
    }
    std::vector<std::string> analytics(const std::string& part) const
    {
        std::vector<std::string> out;
        for (const auto& e : testing_support::analyticsEvents(trace))
            if (e.find(part) != std::string::npos)
                out.push_back(e);
        return out;
    }

    std::shared_ptr<platform::Sprite> area = designArea();
    std::shared_ptr<app::KobbleScene> root;
    std::shared_ptr<app::FreePlayGameScene> menu;
    platform::TraceCapture trace;
    platform::Connection frames;
};

} // namespace collecttest
