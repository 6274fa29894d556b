/*
 * Builds a small scene tree from XML, enters the root scene and drives it with navigation signals,
 * button taps and stepped time, then checks the current child scene, the title panel's mode and
 * position, the picture that stands in for the child scenes, and the analytics events. The fixture
 * owns the tree, the display area it hangs in and a capture of the debug trace, from which the
 * events are read. Child scenes of a counting class record their frame updates in a map shared by
 * the whole file. Most tests call start() first and then act through the panel's buttons or the
 * scenes' own signals.
 */
#include "../SceneTestSupport.h"

#include "app/scene/core/SceneClass.h"
#include "app/scene/privacy/PrivacyPolicyScene.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "hive/transition/BasicTransitionEffector2D.h"
#include "platform/core/Debug.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

#include "AnalyticsEvents.h"

#include <map>

using namespace app;
using hive::SceneStates;

namespace {

// Keyed by scene ID, because several scenes of the tree share the counting class. An ID gets its
// entry with its first counted update, so an empty map means that no scene was updated. The
// fixture's constructor clears it, as it outlives each test.
std::map<std::string, int> updateCounts;

// Counts the frame updates it gets.
class Counting : public KobbleScene {
public:
    // The name given here has to match the class attribute in TREE. The static local keeps one
    // object alive for the whole run, so the returned reference stays valid.
    static const SceneClass& sceneClass()
    {
        static const SceneClass c = SceneClass::of<Counting>("test.Counting", &KobbleScene::sceneClass());
        return c;
    }
    void update() override
    {
        // A call made while updates are disabled is not counted, though it still goes on to the
        // base class.
        if (updateEnabled())
            ++updateCounts[sceneID()];
        KobbleScene::update();
    }
};

// The privacy scene's "back" leads to intro_scene here, while the tests expect "(title)" after it.
// The two outcomes differ, so a root that followed the configured target would be noticed.
const char* const TREE = R"(<config>
  <scene sceneID="root" class="app.scene.root.RootScene" skinID="RootSceneSkin">
    <navigation signal="privacy_policy" to="privacy_policy_scene"/>
    <navigation signal="parents_info" to="parents_scene"/>
    <navigation signal="play_game" to="intro_scene"/>
    <scene sceneID="privacy_policy_scene" class="app.scene.privacy.PrivacyPolicyScene" skinID="PrivacyPolicySceneSkin">
      <navigation signal="back" to="../intro_scene"/>
    </scene>
    <scene sceneID="app_store_scene" class="test.Counting" skinID="AppStoreSceneSkin">
      <navigation signal="back" to="../parents_scene"/>
    </scene>
    <scene sceneID="parents_scene" class="test.Counting" skinID="ParentsSceneSkin">
      <navigation signal="app_store_click_unlocked" to="../app_store_scene"/>
    </scene>
    <scene sceneID="intro_scene" class="test.Counting" skinID="VideoCutsceneSkin_GreenBorder"/>
  </scene>
</config>)";

class RootSceneTest : public scenetest::SceneFixture {
protected:
    RootSceneTest()
    {
        updateCounts.clear();
        // The factory gets the classes that TREE names before the tree is built from it.
        KobbleSceneFactory::activate(
            {&RootScene::sceneClass(), &PrivacyPolicyScene::sceneClass(), &Counting::sceneClass()});
        root = buildTree<RootScene>(TREE);
        base = designArea();
    }
    ~RootSceneTest() override
    {
        // The destructor's body runs before the members are destroyed, so the tree comes down
        // while base and trace still exist.
        if (root)
            root->destroy();
    }

    // The update test runs these three steps by hand, to let frames pass between them.
    void start()
    {
        root->prepare();
        base->addChild(root->view());
        root->activate();
    }

    std::shared_ptr<TitleDropDownPanel> panel() const { return root->rootSceneView()->titleDropDownPanel(); }
    std::string current() const
    {
        auto c = root->sceneManager()->currentScene();
        // No current child scene means that the title itself is showing; the tests write that as
        // "(title)".
        return c ? c->sceneID() : "(title)";
    }
    // The result is null if the scene is not a KobbleScene, and callers dereference it unchecked,
    // so pass only IDs that TREE declares.
    std::shared_ptr<KobbleScene> scene(const std::string& id) const
    {
        return std::dynamic_pointer_cast<KobbleScene>(root->sceneManager()->getSceneByID(id));
    }
    // A skin button of a child scene, by its key.
    std::shared_ptr<platform::DisplayObject> keyButton(const std::string& sceneID, const std::string& key) const
    {
        // The scene must already have a view, so enter it before asking for one of its buttons.
        auto view = std::dynamic_pointer_cast<KobbleSceneView>(scene(sceneID)->currentView());
        for (const auto& e : view->viewButtons())
            if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e);
                b && b->clip() && b->clip()->name() == key)
                return b;
        // The fatal assertion macros work only in functions that return void, so this records the
        // failure and goes on to return null.
        ADD_FAILURE() << "no button " << key << " in " << sceneID;
        return nullptr;
    }
    // Entering the root already sends a back button event. Tests that check only later events
    // therefore clear the trace after start().
    std::vector<std::string> events() const { return testing_support::analyticsEvents(trace); }
    // The root view's child 0 holds the child scenes; it is hidden while their picture stands in
    // for them.
    bool childScenesShown() const { return root->view()->getChildAt(0)->visible(); }

    std::shared_ptr<platform::Sprite> base;
    std::shared_ptr<RootScene> root;
    platform::TraceCapture trace;
};

} // namespace

TEST_F(RootSceneTest, StartShowsTheTitleFullyAtOnce)
{
    // With this default a signal has changed the scene by the time dispatch() returns, which is
    // why the tests read current() without stepping a frame.
    EXPECT_EQ(root->sceneManager()->defaultTransitionEffector(), hive::BasicTransitionEffector2D::SNAP());
    EXPECT_NE(root->kobbleSceneManager(), nullptr);
    start();
    EXPECT_EQ(current(), "(title)");
    EXPECT_EQ(panel()->currentMode(), DropDownPanel::MODE_OVERLAY);
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    EXPECT_EQ(panel()->panelSkin()->y(), 0);
    EXPECT_EQ(rt.stage().qualityName(), "high");
    EXPECT_EQ(root->rootSceneView()->bBoundsOffset, BAND);
    EXPECT_EQ(root->rootSceneView()->snapshot(), nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{"parents/utilityclick/backbutton"});
    for (const char* sfx :
         {"sfx_number_select", "sfx_arrow_select", "sfx_pibbetkobble_toggle", "sfx_wheel_button_select",
          "sfx_wheel_turn", "sfx_title_play_button", "sfx_title_parent_menu"})
        EXPECT_TRUE(hive::SoundManager::soundIsRegistered(sfx)) << sfx;
    // The privacy button and the back arrow sit just inside the left screen edge.
    EXPECT_EQ(panel()->privacyPolicy()->x(), -BAND + 33);
    EXPECT_EQ(panel()->backArrow()->x(), -BAND + 14);
}

// Does start()'s work in stages, with three frames before prepare() and three between adding the
// view and activating.
TEST_F(RootSceneTest, OnlyTheActiveTreeIsUpdatedFromTheFrameEvent)
{
    rt.step(3);
    root->prepare();
    base->addChild(root->view());
    rt.step(3);
    EXPECT_TRUE(updateCounts.empty()) << "nothing updates before the root is activated";
    root->activate();
    root->navigationSignal->dispatch("parents_info");
    rt.step(3);
    // Comparing the whole map also shows that the sibling scenes, which are of the same class, got
    // no update.
    EXPECT_EQ(updateCounts, (std::map<std::string, int>{{"parents_scene", 3}}));
    root->disable(); // the app in the background
    rt.step(3);
    EXPECT_EQ(updateCounts["parents_scene"], 3);
    root->enable();
    rt.step(1);
    // One frame takes the count from 3 to 4: the three frames spent disabled are not made up for.
    EXPECT_EQ(updateCounts["parents_scene"], 4);
}

TEST_F(RootSceneTest, PanelModeFollowsTheChildScenes)
{
    start();
    struct Step {
        const char* scene; // whose navigation signal
        const char* key;
        const char* current;
        unsigned mode;
    };
    // The rows run in order on one tree, each starting from the scene the row before left current.
    // The fourth, for example, sends the root's signal while parents_scene is still up.
    const Step steps[] = {
        {"root", "parents_info", "parents_scene", DropDownPanel::MODE_DROP_DOWN},
        {"parents_scene", "app_store_click_unlocked", "app_store_scene", DropDownPanel::MODE_HIDDEN},
        {"app_store_scene", "back", "parents_scene", DropDownPanel::MODE_DROP_DOWN},
        {"root", "privacy_policy", "privacy_policy_scene", DropDownPanel::MODE_HIDDEN},
        // The privacy page's own keys clear it; its configured target is never followed.
        {"privacy_policy_scene", "back", "(title)", DropDownPanel::MODE_DROP_DOWN},
        {"root", "play_game", "intro_scene", DropDownPanel::MODE_DROP_DOWN},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.scene) + " " + s.key);
        auto from = std::string(s.scene) == "root" ? std::static_pointer_cast<KobbleScene>(root) : scene(s.scene);
        from->navigationSignal->dispatch(s.key);
        EXPECT_EQ(current(), s.current);
        EXPECT_EQ(panel()->currentMode(), s.mode);
        EXPECT_EQ(panel()->panelSkin()->visible(), s.mode != DropDownPanel::MODE_HIDDEN);
        EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN) << "modes move nothing";
    }
}

TEST_F(RootSceneTest, ParentsThenBackArrow)
{
    start();
    trace.clear();
    tap(*panel()->parents());
    EXPECT_EQ(current(), "parents_scene") << "entered at once, beneath the panel";
    EXPECT_TRUE(panel()->tweening());
    // The slide takes the panel from y 0 to -800 and is over within this time.
    rt.advance(1100);
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_RETRACTED);
    EXPECT_EQ(panel()->panelSkin()->y(), -800);
    EXPECT_EQ(root->rootSceneView()->snapshot(), nullptr);

    tap(*panel()->backArrow());
    auto snapshot = root->rootSceneView()->snapshot();
    ASSERT_NE(snapshot, nullptr) << "the live child scene gives way to its picture";
    EXPECT_FALSE(childScenesShown());
    // The last child is drawn on top, so the panel comes down over whatever else the root shows.
    EXPECT_EQ(root->view()->getChildIndex(*root->rootSceneView()), root->view()->numChildren() - 1);
    EXPECT_EQ(snapshot->x(), -BAND);
    // The picture covers the 1280 design units and the band on each side. It starts at -BAND, so
    // its pixel column 5 lies 5 units inside the left band.
    EXPECT_EQ(snapshot->bitmapData()->width(), 1280 + 2 * BAND);
    // The parents' background reaches into the left band, and so does its picture.
    EXPECT_EQ(snapshot->bitmapData()->getPixel32(5, 400), 0xFFEEF3F7u)
        << std::hex << snapshot->bitmapData()->getPixel32(5, 400);
    rt.advance(500);
    EXPECT_EQ(current(), "parents_scene") << "left only when the slide ends";
    // 500 and 600 add up to the 1100 that the slide up was given, so the scene is left somewhere
    // between the two checks.
    rt.advance(600);
    EXPECT_EQ(current(), "(title)");
    EXPECT_EQ(scene("parents_scene")->sceneState(), SceneStates::STATE_PARKED);
    EXPECT_EQ(root->rootSceneView()->snapshot(), nullptr);
    EXPECT_TRUE(childScenesShown());
    EXPECT_EQ(rt.stage().qualityName(), "high");
    EXPECT_EQ(events(),
              (std::vector<std::string>{"parents/buttonclick/parentsbutton", "parents/utilityclick/backbutton"}));
}

TEST_F(RootSceneTest, TheStorePageHidesThePanelAndBackShowsItRetracted)
{
    start();
    tap(*panel()->parents());
    // Lets the panel retract before the store page hides it. The state checked at the end is this
    // one, kept while the panel was hidden.
    rt.advance(1100);
    // The area's own store button sits behind its gate; its key is what reaches the root.
    scene("parents_scene")->navigationSignal->dispatch("app_store_click_unlocked");
    EXPECT_EQ(current(), "app_store_scene");
    EXPECT_FALSE(panel()->panelSkin()->visible());
    tap(*keyButton("app_store_scene", "back"));
    EXPECT_EQ(current(), "parents_scene");
    EXPECT_TRUE(panel()->panelSkin()->visible());
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_RETRACTED);
    EXPECT_EQ(panel()->panelSkin()->y(), -800);
}

TEST_F(RootSceneTest, PrivacyHidesThePanelWithoutMovingItAndLeavingShowsItAgain)
{
    start();
    trace.clear();
    tap(*panel()->privacyPolicy());
    EXPECT_EQ(current(), "privacy_policy_scene");
    EXPECT_FALSE(panel()->panelSkin()->visible());
    // Hiding is a change of visibility only, so on leaving the panel is fully on screen again with
    // no slide to wait for.
    EXPECT_FALSE(panel()->tweening());
    tap(*keyButton("privacy_policy_scene", "back"));
    EXPECT_EQ(current(), "(title)");
    EXPECT_EQ(scene("privacy_policy_scene")->sceneState(), SceneStates::STATE_PARKED);
    EXPECT_TRUE(panel()->panelSkin()->visible());
    EXPECT_EQ(panel()->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    EXPECT_EQ(events(), std::vector<std::string>{"numbers/buttonclick/privacy"});
}

// The summon begins and sends its event even with the panel already down, but there is no slide.
// In ParentsThenBackArrow the picture goes when the slide ends, so one taken here would have no
// such end to remove it.
TEST_F(RootSceneTest, BackArrowWhilePanelIsDownSendsItsEventAndMakesNoSnapshot)
{
    start();
    trace.clear();
    int begins = 0;
    auto probe = panel()->onSummonBegin.add([&] { ++begins; });
    panel()->show();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(root->rootSceneView()->snapshot(), nullptr);
    EXPECT_TRUE(childScenesShown());
    EXPECT_FALSE(panel()->tweening());
    EXPECT_EQ(events(), std::vector<std::string>{"parents/utilityclick/backbutton"});
    // The privacy page entered next is not buried under a stale picture.
    tap(*panel()->privacyPolicy());
    EXPECT_TRUE(childScenesShown());
}

TEST_F(RootSceneTest, PlayEndsThePanelForTheRun)
{
    start();
    trace.clear();
    // Taken before the tap, because afterwards titleDropDownPanel() returns null and the skin
    // could no longer be reached through it.
    auto skin = panel()->panelSkin();
    tap(*panel()->play());
    EXPECT_EQ(root->rootSceneView()->titleDropDownPanel(), nullptr);
    EXPECT_EQ(skin->parent(), nullptr);
    EXPECT_EQ(current(), "intro_scene");
    EXPECT_EQ(rt.stage().qualityName(), "low");
    EXPECT_EQ(events(), std::vector<std::string>{"numbers/buttonclick/enter"});
    // Child scenes that come and go change no mode any more.
    root->navigationSignal->dispatch("parents_info");
    // Entering and leaving this page changed the panel's mode in the earlier tests; here the same
    // signals have to work with no panel left.
    root->navigationSignal->dispatch("privacy_policy");
    scene("privacy_policy_scene")->navigationSignal->dispatch("back");
    EXPECT_EQ(current(), "(title)");
}
