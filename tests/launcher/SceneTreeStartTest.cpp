/*
 * Starts the whole scene tree on the built assets and drives it with taps, as a player would. The
 * fixture gives each test a temporary private directory and freshly reset global state, and
 * launch() then builds the tree. Tests read their position as a path of scene ids from the root
 * down, and tapKey() finds a navigation button by its clip's name, climbing from the current scene
 * towards the root. One test checks the configuration as shipped, one a damaged copy of it, and
 * one walks from the title through the scenes.
 */
#include "launcher/SceneTreeStart.h"

#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Debug.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace app;
using launcher::SceneTreeStart;

namespace {

// Owns the runtime, the symbol library and the started tree, and resets the process-wide state on
// both sides of a test, so that no test sees what another left behind.
class SceneTreeStartTest : public ::testing::Test {
protected:
    SceneTreeStartTest()
    {
        // The members are already constructed when this body runs, so dir exists. Redirecting
        // first keeps stored data of the test inside the temporary directory.
        platform::PrivateDirectory::setOverride(dir.path());
        platform::SharedObject::forgetAll();
        hive::SoundManager::reset();
        KobbleSceneFactory::reset();
        RemoteAnalyticsLogger2::reset();
        library.loadFolder(ZZ_ASSETS_DIR);
    }
    ~SceneTreeStartTest() override
    {
        // The tree goes first, while the stage, the library and the global services it was started
        // with are still in place.
        start.reset();
        // Pending file work must finish while the override and the temporary directory still
        // exist.
        platform::FileWorker::waitUntilIdle();
        // These labels are static and outlive the test, so they are put back by hand.
        hive::MobileMovieClipButton::defaultEnabledLabel = "_up";
        hive::MobileMovieClipButton::overLabel = "_over";
        KobbleSceneFactory::reset();
        RemoteAnalyticsLogger2::reset();
        ScreenPositioningHelper::reset();
        StageHelper::reset();
        hive::SoundManager::reset();
        platform::SharedObject::forgetAll();
        platform::PrivateDirectory::clearOverride();
    }

    // Kept out of the constructor so that a test can set up a trace capture first, or start on
    // other assets instead.
    void launch() { start = std::make_unique<SceneTreeStart>(rt.stage(), library, ZZ_ASSETS_DIR); }

    // The current scene at each level, from the root down: "root/game_root/number_select_scene".
    std::string currentPath() const
    {
        std::string path = "root";
        // The walk ends at the first level with no current scene, or with one that is not a
        // SceneManagerScene. On the title the root has no such scene and the path is just "root".
        std::shared_ptr<hive::SceneManagerScene> at = start->root();
        while (at) {
            auto next = std::dynamic_pointer_cast<hive::SceneManagerScene>(at->sceneManager()->currentScene());
            if (next)
                path += "/" + next->sceneID();
            at = next;
        }
        return path;
    }
    // The same walk as currentPath(), but it hands back the deepest scene itself; with nothing
    // open below it, that is the root.
    std::shared_ptr<KobbleScene> currentLeaf() const
    {
        std::shared_ptr<KobbleScene> at = start->root();
        while (auto next = std::dynamic_pointer_cast<KobbleScene>(at->sceneManager()->currentScene()))
            at = next;
        return at;
    }
    void tap(const platform::DisplayObject& object)
    {
        // The bounds are taken in stage coordinates, the ones click() is given, so the tap lands
        // at the centre wherever the object is nested.
        auto box = object.getBounds(rt.stage());
        rt.click(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Taps the navigation button of that key on the view of the scene at the path's end (or one of its
    // parents when the button lies on a parent's view, as the hub's do).
    void tapKey(const std::string& key)
    {
        // The loop has no step of its own: the last line of its body moves to the parent.
        // parentOf() finds none for the root, which ends the search.
        for (std::shared_ptr<KobbleScene> at = currentLeaf(); at;) {
            if (auto view = std::dynamic_pointer_cast<KobbleSceneView>(at->currentView()))
                for (const auto& e : view->viewButtons())
                    if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e);
                        b && b->clip() && b->clip()->name() == key) {
                        tap(*b);
                        // Stops at the first match, since the tap may have changed the current
                        // scene and with it the buttons.
                        return;
                    }
            at = parentOf(at);
        }
        // Records a failure without ending the test; the caller's next path check then shows where
        // it got stuck.
        ADD_FAILURE() << "no button for " << key << " at " << currentPath();
    }
    // Searches the tree depth first from the root and compares pointers, so the result is the
    // scene whose manager holds this very object. Null means it was not found below the root, as
    // for the root itself.
    std::shared_ptr<KobbleScene> parentOf(const std::shared_ptr<KobbleScene>& scene) const
    {
        // A std::function rather than a plain lambda, because the search calls itself by name.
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
        return find(start->root());
    }
    std::shared_ptr<TitleDropDownPanel> panel() const { return start->root()->rootSceneView()->titleDropDownPanel(); }

    testing_support::TempDir dir;
    platform::TestRuntime rt{1280, 800};
    platform::SymbolLibrary library;
    // Declared last, so it is also destroyed before the stage and the library if the destructor
    // body has not already released it.
    std::unique_ptr<SceneTreeStart> start;
};

} // namespace

TEST_F(SceneTreeStartTest, TheShippedConfigurationIsCheckedAndBuildsTheWholeTree)
{
    // Must exist before launch(), as the event checked at the end is traced during the start.
    platform::TraceCapture trace;
    launch();
    auto root = start->root();
    ASSERT_NE(root, nullptr);
    // Every scene of the tree was made with its class, and every scene but the hub's home has a skin.
    int scenes = 0;
    // Visits the root node and then every nested scene node, so the count of 21 includes the root.
    std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& node) {
        ++scenes;
        std::string cls = node.attribute("class").value();
        EXPECT_NE(KobbleSceneFactory::findClass(cls), nullptr) << cls;
        if (std::string(node.attribute("sceneID").value()) != "number_select_scene") {
            EXPECT_TRUE(node.attribute("skinID")) << node.attribute("sceneID").value();
        }
        for (auto child : node.children("scene"))
            walk(child);
    };
    walk(start->config()->rootSceneNode());
    EXPECT_EQ(scenes, 21);
    EXPECT_EQ(currentPath(), "root");
    // The analytics logger was ready before the root's activation: the title's first event is recorded.
    EXPECT_TRUE(trace.contains("REMOTE LOGGER 2 :: Tracking event :: SUCCESS : parents/utilityclick/backbutton"));
}

TEST_F(SceneTreeStartTest, ATamperedConfigurationStopsTheStartNamingTheFault)
{
    // A copy of the built assets whose hub entry names a scene that is not there.
    testing_support::TempDir assets;
    // The copy is real and recursive, so the edit below cannot reach the built assets.
    std::filesystem::copy(ZZ_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
    auto path = assets / SceneTreeStart::CONFIG_FILE;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    auto hub = doc.document_element().child("scene").find_child_by_attribute("scene", "sceneID", "game_root");
    // pugixml ignores a write through an empty handle. If the entry were not found, the file would
    // stay valid, the start would succeed and the "started" failure would report it.
    hub.find_child_by_attribute("navigation", "signal", "colour_1").attribute("to").set_value("colouring");
    doc.save_file(path.c_str());
    try {
        // When the constructor throws, the assignment does not happen and start stays empty, which
        // the fixture's destructor accepts.
        start = std::make_unique<SceneTreeStart>(rt.stage(), library, assets.path());
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "config/ConfigXML.xml: scene \"game_root\": navigation to \"colouring\" names no scene");
    }
}

TEST_F(SceneTreeStartTest, AChildFindsItsWayFromTheTitleDown)
{
    launch();
    // The title fills the screen: the play button's orange at its centre.
    auto play = panel()->play();
    auto box = play->getBounds(rt.stage());
    // Sampled 40 pixels left of the centre. Red sits in bits 16 to 23 and blue in the lowest
    // eight, so much red with little blue stands for the orange.
    auto px = rt.pixel(int(box.x + box.width / 2 - 40), int(box.y + box.height / 2));
    EXPECT_GT((px >> 16) & 0xFF, 0xE0) << std::hex << px;
    EXPECT_LT(px & 0xFF, 0x60) << std::hex << px;

    tap(*panel()->parents());
    EXPECT_EQ(currentPath(), "root/parents_scene");
    rt.advance(1100);
    tapKey("app_store_click_unlocked");
    EXPECT_EQ(currentPath(), "root/app_store_scene");
    tapKey("back");
    EXPECT_EQ(currentPath(), "root/parents_scene");
    // This way back is the title panel's arrow, not a button in the scene's own view, so tapKey()
    // is not used.
    tap(*panel()->backArrow());
    rt.advance(1100);
    EXPECT_EQ(currentPath(), "root");

    tap(*panel()->privacyPolicy());
    EXPECT_EQ(currentPath(), "root/privacy_policy_scene");
    tapKey("back");
    EXPECT_EQ(currentPath(), "root");

    tap(*panel()->play());
    EXPECT_EQ(currentPath(), "root/intro_scene");
    rt.step();
    tapKey("complete");
    // One tap adds two levels: game_root opens with its number_select_scene already current.
    EXPECT_EQ(currentPath(), "root/game_root/number_select_scene");
    rt.step();

    struct Hop {
        const char* key;
        const char* path;
    };
    // Each hop starts where the one before it ended, so the order matters. The same key leads on
    // by position: "complete" goes from the intro to one_to_one, addition, subtraction, payoff and
    // at last back to number_select_scene.
    const Hop hops[] = {
        {"free_play_start", "root/game_root/trace_scene"},
        {"trace_complete", "root/game_root/video_scene"},
        {"game_1", "root/game_root/free_play_game_scene"},
        {"jigsaw", "root/game_root/free_play_game_scene/jigsaw_game_scene"},
        {"hidden_number", "root/game_root/free_play_game_scene/hidden_number_game_scene"},
        {"pibbet", "root/game_root/directed_play_intro_scene"},
        {"complete", "root/game_root/one_to_one_game_scene"},
        {"complete", "root/game_root/addition_game_scene"},
        {"complete", "root/game_root/subtraction_game_scene"},
        {"complete", "root/game_root/payoff_scene"},
        {"complete", "root/game_root/number_select_scene"},
        {"parents_info", "root/game_root/parents_scene"},
        {"app_store_click_unlocked", "root/game_root/app_store_scene"},
        {"back", "root/game_root/parents_scene"},
        {"colour_1", "root/game_root/colouring_scene"},
        {"kobble_home", "root/game_root/number_select_scene"},
    };
    for (const auto& h : hops) {
        rt.advance(2100); // past the button's quiet time after a tap
        tapKey(h.key);
        // A failed hop does not stop the loop, so the hops after it start from the wrong scene;
        // the first failure is the one to read.
        EXPECT_EQ(currentPath(), h.path) << h.key;
    }
}
