#pragma once

// The addition or subtraction scene under a plain parent scene, on the test runtime's stage at a wide
// screen (scale 1.25 with side bands), with the app's whole library, a real statistics file in the
// test's private directory and the analytics trace; and a player that drags creatures by pointer.

#include "../../SceneTestSupport.h"
#include "DatabaseSettle.h"

#include "app/data/DirectedPlayItem.h"
#include "app/data/LocalStatsLogging.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/scene/core/KobbleScene.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/directed_play/DirectedPlayGameManager.h"
#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/scene/game/directed_play/DropTargetMarker.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace group_game_test {

// Plays a group game as a child would, through the test runtime's pointer.
class GroupPlayer {
public:
    GroupPlayer(platform::TestRuntime& rt, std::shared_ptr<app::DirectedPlayGameManager> manager)
        : rt(rt), manager(std::move(manager))
    {
    }

    platform::Point onStage(platform::Point design) const { return manager->localToGlobal(design); }
    static platform::Point originOnStage(const platform::DisplayObject& o)
    {
        return o.parent()->localToGlobal({o.x(), o.y()});
    }
    static platform::Point centreOnStage(const platform::DisplayObject& o)
    {
        auto box = o.getBounds(*o.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // A conveyor slot that shows its creature, well inside the screen.
    std::shared_ptr<app::DirectedPlaySpawner> readySlot() const
    {
        for (const auto& s : manager->spawnerList())
            if (s->isShowing() && s->x() > 150 && s->x() < 950)
                return s;
        return nullptr;
    }
    // Presses at a stage point and carries what it picked up to another (one frame there, still held).
    void pressAndCarry(platform::Point from, platform::Point to)
    {
        rt.press(from.x, from.y);
        rt.step();
        rt.move((from.x + to.x) / 2, (from.y + to.y) / 2);
        rt.step();
        rt.move(to.x, to.y);
        rt.step();
    }
    void releaseAt(platform::Point at)
    {
        rt.release(at.x, at.y);
        rt.step();
    }
    // Lets the 0.2 s moves end.
    void settle() { rt.advance(400); }
    void drag(platform::Point from, platform::Point to)
    {
        pressAndCarry(from, to);
        releaseAt(to);
        settle();
    }
    // A creature from the conveyor to a design point.
    void bringFromConveyor(platform::Point design)
    {
        auto slot = readySlot();
        ASSERT_TRUE(slot) << "no creature on the conveyor";
        drag(originOnStage(*slot), onStage(design));
    }
    // The creature of a slot to a design point.
    void dragFromSlot(const app::DropTargetMarker& slot, platform::Point design)
    {
        drag(originOnStage(slot), onStage(design));
    }
    void tapCounter(const platform::DisplayObject& counter)
    {
        auto c = centreOnStage(counter);
        rt.click(c.x, c.y);
        rt.step();
    }
    void tapFinish(const hive::MobileMovieClipButton& finish)
    {
        auto c = centreOnStage(finish);
        rt.click(c.x, c.y);
        rt.step();
    }
    // A drag over an empty part of the game, dx design units sideways.
    void swipe(double dx)
    {
        auto from = onStage({640, 770});
        auto to = onStage({640 + dx, 770});
        rt.press(from.x, from.y);
        rt.step();
        rt.move((from.x + to.x) / 2, (from.y + to.y) / 2);
        rt.move(to.x, to.y);
        rt.release(to.x, to.y);
        rt.step();
    }

    platform::TestRuntime& rt;
    std::shared_ptr<app::DirectedPlayGameManager> manager;
};

inline std::string tree(const std::string& sceneID, const std::string& className, const std::string& skinID)
{
    return R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID=")" +
           sceneID + R"(">
    <scene sceneID=")" +
           sceneID + R"(" class=")" + className + R"(" skinID=")" + skinID + R"(">
      <navigation signal="complete" to="../next_scene"/>
    </scene>
    <scene sceneID="next_scene" class="app.scene.core.KobbleScene" skinID="DirectedPlayIntroSceneSkin"/>
  </scene>
</config>)";
}

// SceneT: the game's scene class; ViewT: its view.
template <class SceneT, class ViewT>
class GroupGameFixture : public scenetest::SceneFixture {
protected:
    GroupGameFixture(std::string sceneID, std::string skinID) : sceneID(std::move(sceneID)), skinID(std::move(skinID))
    {
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &SceneT::sceneClass()});
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::RemoteAnalyticsLogger2::init();
        app::LocalStatsLogging::init();
        frames = rt.stage().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (root)
                root->update();
        });
    }
    ~GroupGameFixture() override
    {
        frames.disconnect();
        if (root)
            root->destroy();
        root.reset();
        app::LocalStatsLogging::destroy();
        testing_support::settleDatabase();
    }

    // The round (n, t, T = n + t, narrative), then the parent and the game, shown.
    void start(int n, int t, const std::string& narrative, bool again = false)
    {
        makeConfig(tree(sceneID, SceneT::sceneClass().name, skinID));
        config->setIsRetina(true);
        auto model = config->playerModel();
        model->setCurrentDirectedPlayNumber(static_cast<unsigned>(n));
        model->setCurrentDirectedPlayStartValue(static_cast<unsigned>(t));
        model->setCurrentDirectedPlayTargetTotal(static_cast<unsigned>(n + t));
        model->setCurrentDirectedPlayNarrative(narrative);
        if (again)
            model->setCurrentDirectedPlayNarrative(narrative);
        config->pauseOff();
        root = app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config);
        root->prepare();
        base->addChild(root->view());
        root->activate();
        rt.step();
    }

    // After a right answer, optionally a short pause, then long enough for the closing line: the
    // scene the game has reached. The round is torn down so that another can start.
    std::string sceneAfterClosingLine(bool paused)
    {
        if (paused) {
            config->pauseOn();
            rt.advance(100);
            config->pauseOff();
        }
        rt.advance(30000);
        std::string id = current()->sceneID();
        root->destroy();
        root.reset();
        return id;
    }

    std::shared_ptr<app::KobbleScene> current() const
    {
        return std::dynamic_pointer_cast<app::KobbleScene>(root->sceneManager()->currentScene());
    }
    std::shared_ptr<ViewT> view() const
    {
        auto scene = current();
        return scene ? std::dynamic_pointer_cast<ViewT>(scene->currentView()) : nullptr;
    }
    int counterShows() const
    {
        auto v = view();
        return v->gameManager()->counterClip()->currentFrame() - 1;
    }

    // The analytics events sent, as category/action/label[/value].
    std::vector<std::string> analytics() const
    {
        static const std::string MARK = "REMOTE LOGGER 2 :: Tracking event :: ";
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind(MARK, 0) == 0)
                out.push_back(line.substr(line.find(" : ", MARK.size()) + 3));
        return out;
    }
    // The rows a results request answers, once the queued statements have run.
    std::vector<app::DirectedPlayItem>
    rows(platform::Connection (*request)(std::function<void(const std::vector<app::DirectedPlayItem>&)>))
    {
        std::vector<app::DirectedPlayItem> out;
        bool answered = false;
        auto c = request([&](const std::vector<app::DirectedPlayItem>& r) {
            out = r;
            answered = true;
        });
        for (int i = 0; i < 50 && !answered; ++i)
            testing_support::settleDatabase();
        EXPECT_TRUE(answered);
        return out;
    }

    // The row of one number among those rows.
    static app::DirectedPlayItem rowFor(const std::vector<app::DirectedPlayItem>& all, unsigned number)
    {
        for (const auto& r : all)
            if (r.number == number)
                return r;
        ADD_FAILURE() << "no row for " << number;
        return {};
    }

    std::string sceneID;
    std::string skinID;
    platform::TraceCapture trace;
    // The design area on the stage, as the app places it.
    std::shared_ptr<platform::Sprite> base = designArea();
    std::shared_ptr<app::KobbleScene> root;
    platform::Connection frames;
};

} // namespace group_game_test
