#pragma once

// The plain edition started from the built assets, played as a child would from the title down:
// what the tests that walk the whole app share.

#include "StartupFixture.h"

#include "DatabaseSettle.h"
#include "ReviewPicture.h"

#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "app/scene/game/GameRootScene.h"
#include "app/scene/game/GameRootSceneView.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/scene/game/freeplay/number_trace/TraceGameDrawManager.h"
#include "app/scene/game/freeplay/number_trace/TraceSceneView.h"
#include "app/scene/root/RootScene.h"
#include "app/ui/MobileToggleButton.h"
#include "app/ui/ScrollWheel.h"
#include "app/ui/ScrollWheelButton.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "platform/core/Debug.h"
#include "platform/timeline/MovieClip.h"

#include "scene/game/directed_play/GroupGameFixture.h"
#include "scene/game/directed_play/one_to_one/OneToOnePlay.h"
#include "app/data/LocalStatsLogging.h"
#include "app/model/ProgressRecord.h"
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"
#include "app/scene/game/directed_play/addition/AdditionGameSceneView.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameSceneView.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameSceneView.h"

#include <functional>
#include <map>

namespace startup_testing {

// Tests only: the fixture names the app's classes as its own code does.
using namespace app;

// The plain edition started from the built assets, on a desktop run.
class PlayedAppTest : public StartupTest {
protected:
    PlayedAppTest() { useNoDevice(); }

    void launch()
    {
        doc = makePlain<ZimzamGenericAndroid>();
        addToStage(doc);
    }
    std::shared_ptr<app::RootScene> root() const { return doc->rootScene; }

    // The current scene at each level, from the root down: "root/game_root/number_select_scene".
    std::string currentPath() const
    {
        std::string path = "root";
        std::shared_ptr<hive::SceneManagerScene> at = root();
        while (at) {
            auto next = std::dynamic_pointer_cast<hive::SceneManagerScene>(at->sceneManager()->currentScene());
            if (next)
                path += "/" + next->sceneID();
            at = next;
        }
        return path;
    }
    std::shared_ptr<KobbleScene> currentLeaf() const
    {
        std::shared_ptr<KobbleScene> at = root();
        while (auto next = std::dynamic_pointer_cast<KobbleScene>(at->sceneManager()->currentScene()))
            at = next;
        return at;
    }
    void tap(const platform::DisplayObject& object)
    {
        auto box = object.getBounds(rt.stage());
        rt.click(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Traces the number on the screen as a child would: one drag through the middle of every hot spot,
    // a frame every few pixels, then the host's praise until the videos come.
    void traceTheNumber()
    {
        auto view = std::dynamic_pointer_cast<TraceSceneView>(currentLeaf()->currentView());
        ASSERT_NE(view, nullptr);
        std::vector<platform::Point> path;
        for (const auto& spot : view->drawManager()->round().spots())
            path.push_back(view->traceGameClip()->localToGlobal({spot.x + spot.width / 2, spot.y + spot.height / 2}));
        ASSERT_FALSE(path.empty());
        rt.press(path.front().x, path.front().y);
        rt.step();
        for (std::size_t i = 1; i < path.size(); ++i) {
            const int steps = std::max(1, int(platform::Point::distance(path[i - 1], path[i]) / 12));
            for (int k = 1; k <= steps; ++k) {
                const platform::Point p = path[i - 1] + (path[i] - path[i - 1]) * (double(k) / steps);
                rt.move(p.x, p.y);
                rt.step();
            }
        }
        rt.release(path.back().x, path.back().y);
        EXPECT_TRUE(view->drawManager()->completeDispatched());
        for (int i = 0; i < 250 && currentLeaf()->sceneID() == "trace_scene"; ++i)
            rt.advance(100);
    }
    // Taps the navigation button of that key on the view of the scene at the path's end (or one of its
    // parents when the button lies on a parent's view, as the hub's do).
    void tapKey(const std::string& key)
    {
        for (std::shared_ptr<KobbleScene> at = currentLeaf(); at;) {
            if (auto view = std::dynamic_pointer_cast<KobbleSceneView>(at->currentView()))
                for (const auto& e : view->viewButtons())
                    if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e);
                        b && b->clip() && b->clip()->name() == key) {
                        tap(*b);
                        return;
                    }
            at = parentOf(at);
        }
        ADD_FAILURE() << "no button for " << key << " at " << currentPath();
    }
    // A release anywhere skips a cut-scene's video.
    void skipCutscene() { rt.click(rt.stage().stageWidth() / 2.0, rt.stage().stageHeight() / 2.0); }
    // Holds the parents' area's padlock long enough to open the gate to the store button.
    void unlockStore()
    {
        auto view = std::dynamic_pointer_cast<KobbleSceneView>(currentLeaf()->currentView());
        ASSERT_NE(view, nullptr);
        auto lock = view->skin()->getChildByName("store_lock_button");
        ASSERT_NE(lock, nullptr);
        auto at = lock->localToGlobal({0, 0});
        rt.press(at.x, at.y);
        rt.advance(3100);
        rt.release(at.x, at.y);
    }
    // Gives every creature of the current one-to-one game an item, taps finish and swipes on.
    // With wrongFirst, a press on finish before anything is given comes first (too few).
    void playOneToOne(bool wrongFirst = false)
    {
        auto view = std::dynamic_pointer_cast<OneToOneGameSceneView>(currentLeaf()->currentView());
        ASSERT_TRUE(view);
        one_to_one_test::OneToOnePlayer play(rt, view->oneToOneGameManager());
        if (wrongFirst) {
            play.tapFinish(*view->finishButtonControl());
            rt.advance(2100);
        }
        for (int i = 0; i < static_cast<int>(play.manager->targetList().size()); ++i)
            play.give(i);
        auto panel = doc->config->gameRootUIManager()->dropDownPanel();
        EXPECT_TRUE(panel->isEnabled()) << "the game opens the hub's panel";
        play.tapFinish(*view->finishButtonControl());
        EXPECT_TRUE(play.manager->isWon());
        EXPECT_FALSE(panel->isEnabled()) << "no panel from the right answer on";
        play.swipe(-200, 0);
    }
    // Brings creatures from the belt into the group until the total stands there, taps finish and
    // swipes on.
    void playAddition(bool wrongFirst = false)
    {
        auto view = std::dynamic_pointer_cast<AdditionGameSceneView>(currentLeaf()->currentView());
        ASSERT_TRUE(view);
        auto manager = view->additionGameManager();
        group_game_test::GroupPlayer play(rt, manager);
        if (wrongFirst) {
            play.tapFinish(*view->finishButtonControl());
            rt.advance(2100);
        }
        while (manager->getDifference() < 0)
            play.bringFromConveyor({530, 330});
        play.tapFinish(*view->finishButtonControl());
        EXPECT_TRUE(manager->isWon());
        play.swipe(-200);
    }
    // Takes the round's number of creatures into the box, taps finish and swipes on.
    void playSubtraction(bool wrongFirst = false)
    {
        auto view = std::dynamic_pointer_cast<SubtractionGameSceneView>(currentLeaf()->currentView());
        ASSERT_TRUE(view);
        auto manager = view->subtractionGameManager();
        group_game_test::GroupPlayer play(rt, manager);
        if (wrongFirst) {
            play.tapFinish(*view->finishButtonControl());
            rt.advance(2100);
        }
        while (manager->getDifference() < 0) {
            auto slot = std::find_if(manager->groupSlots().begin(), manager->groupSlots().end(),
                                     [](const auto& s) { return s->draggable(); });
            ASSERT_NE(slot, manager->groupSlots().end());
            play.dragFromSlot(**slot, {860, 385});
        }
        play.tapFinish(*view->finishButtonControl());
        EXPECT_TRUE(manager->isWon());
        play.swipe(200);
    }
    // The directed-play events of the analytics, as category/action/label[/value].
    std::vector<std::string> directedPlayAnalytics() const
    {
        static const std::string MARK = "REMOTE LOGGER 2 :: Tracking event :: ";
        std::vector<std::string> out;
        for (const auto& line : trace.lines()) {
            if (line.rfind(MARK, 0) != 0)
                continue;
            const auto event = line.substr(line.find(" : ", MARK.size()) + 3);
            for (const char* category : {"1:1/", "addition/", "subtraction/", "fullround/"})
                if (event.rfind(category, 0) == 0)
                    out.push_back(event);
        }
        return out;
    }
    // The row of one number that a results request answers, once the queued statements have run.
    DirectedPlayItem statsRow(platform::Connection (*request)(LocalStatsLogging::DirectedPlayItemsCallback),
                              unsigned number)
    {
        std::vector<DirectedPlayItem> rows;
        bool answered = false;
        auto c = request([&](const std::vector<DirectedPlayItem>& r) {
            rows = r;
            answered = true;
        });
        for (int i = 0; i < 50 && !answered; ++i)
            testing_support::settleDatabase();
        EXPECT_TRUE(answered);
        for (const auto& r : rows)
            if (r.number == number)
                return r;
        ADD_FAILURE() << "no row for " << number;
        return {};
    }
    std::shared_ptr<KobbleScene> parentOf(const std::shared_ptr<KobbleScene>& scene) const
    {
        std::function<std::shared_ptr<KobbleScene>(const std::shared_ptr<KobbleScene>&)> find =
            [&](const std::shared_ptr<KobbleScene>& from) -> std::shared_ptr<KobbleScene> {
            for (const auto& [id, s] : from->sceneManager()->scenesByID()) {
                auto k = std::dynamic_pointer_cast<KobbleScene>(s);
                if (k == scene)
                    return from;
                if (auto deeper = k ? find(k) : nullptr)
                    return deeper;
            }
            return nullptr;
        };
        return find(root());
    }
    std::shared_ptr<TitleDropDownPanel> panel() const { return root()->rootSceneView()->titleDropDownPanel(); }
    std::shared_ptr<GameRootScene> hub() const
    {
        return std::dynamic_pointer_cast<GameRootScene>(root()->sceneManager()->getSceneByID("game_root"));
    }
    // The hub panel's button for that number.
    std::shared_ptr<KobbleMobileMovieClipButton> numberButton(int n) const
    {
        for (const auto& b : hub()->gameRootSceneView()->uiManager()->numberDropDownPanel()->numberButtons())
            if (b->clip() && b->clip()->name() == "number_" + std::to_string(n))
                return b;
        ADD_FAILURE() << "no button for " << n;
        return nullptr;
    }

    std::shared_ptr<ZimzamGenericAndroid> doc;
    platform::TraceCapture trace;
};

} // namespace startup_testing
