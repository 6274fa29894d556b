#pragma once

// A free-play game scene under a plain parent scene, on the test runtime's stage at a wide screen
// (scale 1.25 with side bands), with the app's whole library, a real statistics file in the test's
// private directory and the analytics trace.

#include "../../SceneTestSupport.h"
#include "DatabaseSettle.h"

#include "app/data/ActivityItem.h"
#include "app/data/JigsawItem.h"
#include "app/data/LocalStatsLogging.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/model/PlayerModel.h"
#include "app/scene/core/KobbleScene.h"
#include "app/scene/core/SceneClass.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <functional>
#include <string>
#include <vector>

namespace freeplay_test {

class FreePlayGameFixture : public scenetest::SceneFixture {
protected:
    FreePlayGameFixture()
    {
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::RemoteAnalyticsLogger2::init();
        app::LocalStatsLogging::init();
        frames = rt.stage().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (root)
                root->update();
        });
    }
    ~FreePlayGameFixture() override
    {
        frames.disconnect();
        stop();
        app::LocalStatsLogging::destroy();
        testing_support::settleDatabase();
    }

    // The parent and its entry scene (the game) built from the tree text, shown.
    void start(const std::string& tree, unsigned number, unsigned pieces = 9, bool hint = false,
               const std::function<void()>& beforeActivation = {})
    {
        makeConfig(tree);
        config->playerModel()->setCurrentFreePlayNumber(number);
        config->playerModel()->setNumJigsawPieces(pieces);
        config->playerModel()->setJigsawHintVisible(hint);
        config->pauseOff();
        root = app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config);
        root->prepare();
        base->addChild(root->view());
        if (beforeActivation)
            beforeActivation();
        root->activate();
        if (stepAfterStart)
            rt.step();
    }
    void stop()
    {
        if (root)
            root->destroy();
        root.reset();
    }

    std::shared_ptr<app::KobbleScene> current() const
    {
        return std::dynamic_pointer_cast<app::KobbleScene>(root->sceneManager()->currentScene());
    }
    template <class V>
    std::shared_ptr<V> currentView() const
    {
        auto scene = current();
        return scene ? std::dynamic_pointer_cast<V>(scene->currentView()) : nullptr;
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
    // The activity table's row for an activity and number, once the queued statements have run.
    app::ActivityItem activityRow(const std::string& activity, int number)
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
            if (r.name == activity && static_cast<int>(r.number) == number)
                return r;
        ADD_FAILURE() << "no row for " << activity << " " << number;
        return {};
    }
    std::vector<app::JigsawItem> jigsawRows()
    {
        std::vector<app::JigsawItem> rows;
        bool answered = false;
        auto c = app::LocalStatsLogging::requestNumTimesJigsawCompletedBreakdown(
            [&](const std::vector<app::JigsawItem>& r) {
                rows = r;
                answered = true;
            });
        for (int i = 0; i < 50 && !answered; ++i)
            testing_support::settleDatabase();
        EXPECT_TRUE(answered);
        return rows;
    }

    // A display object's origin, and a point of its own space, on the stage.
    static platform::Point originOnStage(const platform::DisplayObject& o)
    {
        return o.parent()->localToGlobal({o.x(), o.y()});
    }
    void pressAt(platform::Point p)
    {
        rt.press(p.x, p.y);
        rt.step();
    }
    void moveTo(platform::Point p)
    {
        rt.move(p.x, p.y);
        rt.step();
    }
    void releaseAt(platform::Point p)
    {
        rt.release(p.x, p.y);
        rt.step();
    }
    // Enough frames on the virtual clock for a move or a label to play out.
    void settle(int ms = 600)
    {
        for (int t = 0; t < ms; t += 100)
            rt.advance(100);
    }

    // Off: the start leaves the statistics' answers pending.
    bool stepAfterStart = true;
    platform::TraceCapture trace;
    // The design area on the stage, as the app places it.
    std::shared_ptr<platform::Sprite> base = designArea();
    std::shared_ptr<app::KobbleScene> root;
    platform::Connection frames;
};

} // namespace freeplay_test
