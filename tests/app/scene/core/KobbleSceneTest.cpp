/*
 * Checks a scene through its life: the order in which it and its entry child are made ready,
 * navigation keys, effect sounds, pausing, being asked for again while current, and the validation
 * of a configuration before anything is built. Recorder notes what reaches it and can make a
 * pausable or musical view, while Managed runs its children with KobbleSceneManager. Scenes are
 * built from XML through the factory, and flags on a Recorder have to be set before its view is
 * made.
 */
#include "../SceneTestSupport.h"

#include "app/loading/AssetProvider.h"
#include "app/scene/core/KobbleScene.h"
#include "app/scene/core/KobbleSceneManager.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/core/SceneConfigValidator.h"
#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "hive/scene/SpriteSurfaceController.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "hive/transition/StaticWipeTransitionEffector2D.h"
#include "platform/timeline/MovieClip.h"

using namespace app;
using hive::SceneStates;
using hive::SoundManager;

namespace {

// The overrides only forward to the view. What matters is the IPausable base: pauseView acts on a
// view that has it and leaves a plain KobbleSceneView alone, although that has pause and unpause
// as well.
class PausableView : public KobbleSceneView, public IPausable {
public:
    using KobbleSceneView::KobbleSceneView;
    void pause() override { KobbleSceneView::pause(); }
    void unpause() override { KobbleSceneView::unpause(); }
};

class MusicView : public KobbleSceneView {
public:
    using KobbleSceneView::KobbleSceneView;

protected:
    // Names the music after the base init has run, which gives the view a background sound that a
    // test can compare before and after.
    void init() override
    {
        KobbleSceneView::init();
        musicRef = "MUSIC_hub";
    }
};

// A scene that records what it sees, hears every key, and can have a pausable view.
class Recorder : public KobbleScene {
public:
    static const SceneClass& sceneClass()
    {
        static const SceneClass c = SceneClass::of<Recorder>("test.Recorder", &KobbleScene::sceneClass());
        return c;
    }
    // Replaces the base method, so a key is only noted and no navigation follows from it.
    void navigateTo(const std::string& key) override { keys.push_back(key); }
    using KobbleScene::registerSFX;
    using KobbleScene::releaseSFX;

    std::vector<std::string> keys;
    // The entry child's state when this scene's view was made.
    std::string entryStateAtView = "(no view made)";
    // Read when the view is made, so setting either flag later has no effect on a view that
    // already exists. If both are set, pausableView wins.
    bool pausableView = false;
    bool musical = false;

protected:
    std::shared_ptr<hive::ISceneView> factorySceneView() override
    {
        // The entry child is looked up and used without a check, so entrySceneID has to name a
        // real child. Its state is noted here, before this scene's own view exists, which is what
        // the entry-scene test is about.
        if (!entrySceneID.empty())
            entryStateAtView = std::to_string(_sceneManager->getSceneByID(entrySceneID)->sceneState());
        KobbleSceneView::Args args{assets, navigationSignal, navigationTable, config, sceneContainer, _skinID};
        if (pausableView)
            return KobbleSceneView::create<PausableView>(args);
        if (musical)
            return KobbleSceneView::create<MusicView>(args);
        return KobbleScene::factorySceneView();
    }
};

// A parent with the app's scene manager.
class Managed : public KobbleScene {
public:
    static const SceneClass& sceneClass()
    {
        static const SceneClass c = SceneClass::of<Managed>("test.Managed", &KobbleScene::sceneClass());
        return c;
    }

protected:
    // Takes the place of the base method without calling it, so the children get a
    // KobbleSceneManager. The manager needs the surface to have a place, the scene container, for
    // its scenes.
    void initSceneManager() override
    {
        _sceneManager = std::make_shared<KobbleSceneManager>(config);
        _sceneManager->setSurface(std::make_shared<hive::SpriteSurfaceController>(sceneContainer));
    }
};

class KobbleSceneTest : public scenetest::SceneFixture {
protected:
    KobbleSceneTest()
    {
        makeConfig();
        KobbleSceneFactory::activate({&Recorder::sceneClass(), &Managed::sceneClass()});
    }
    std::shared_ptr<KobbleScene> build(const std::string& xml)
    {
        doc = std::make_shared<pugi::xml_document>();
        EXPECT_TRUE(doc->load_string(xml.c_str())) << xml;
        return KobbleSceneFactory::fromXML(doc->document_element(), config);
    }
    // Parses a whole configuration and validates the scene called "root" in it. If there is none,
    // an empty node goes to validate, which reports that itself. The message is copied into the
    // result before the exception goes away.
    std::string validationError(const std::string& xml)
    {
        pugi::xml_document d;
        EXPECT_TRUE(d.load_string(xml.c_str())) << xml;
        try {
            SceneConfigValidator::validate(d.document_element().find_child_by_attribute("scene", "sceneID", "root"),
                                           "config/test.xml", library);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(valid)";
    }
    // Gives null if the scene is not of type T, so a test that needs a Recorder has to name the
    // type.
    template <class T = KobbleScene>
    static std::shared_ptr<T> child(const std::shared_ptr<KobbleScene>& parent, const std::string& id)
    {
        return std::dynamic_pointer_cast<T>(parent->sceneManager()->getSceneByID(id));
    }
    static std::shared_ptr<KobbleSceneView> viewOf(const std::shared_ptr<KobbleScene>& scene)
    {
        return std::dynamic_pointer_cast<KobbleSceneView>(scene->currentView());
    }

    std::shared_ptr<pugi::xml_document> doc;
};

// The class of the top scene is left open as %s, so that the same tree can run with either scene
// manager. The path "../b" goes up to the top scene and down to b.
const char* const TWO_CHILDREN = R"(<scene sceneID="top" class="%s">
  <scene sceneID="a" class="test.Recorder" skinID="TestSkinDirect"><navigation signal="go" to="../b"/></scene>
  <scene sceneID="b" skinID="TestSkinDirect"/>
</scene>)";

std::string withClass(const char* xml, const std::string& cls)
{
    std::string s = xml;
    // Replaces the first %s only. Without one, find gives npos and replace throws
    // std::out_of_range.
    s.replace(s.find("%s"), 2, cls);
    return s;
}

} // namespace

TEST_F(KobbleSceneTest, TheEntrySceneIsActiveBeforeTheParentsViewIsMade)
{
    auto parent = std::dynamic_pointer_cast<Recorder>(
        build(R"(<scene sceneID="p" class="test.Recorder" entrySceneID="home" skinID="TestSkinDirect">
                   <scene sceneID="home"/><scene sceneID="away"/></scene>)"));
    // Only prepare is called. The parent stays prepared, while its entry child has already gone
    // all the way to activated.
    parent->prepare();
    EXPECT_EQ(parent->entryStateAtView, std::to_string(SceneStates::STATE_ACTIVATED));
    EXPECT_EQ(parent->sceneManager()->currentScene()->sceneID(), "home");
    EXPECT_EQ(parent->sceneState(), SceneStates::STATE_PREPARED);
    parent->destroy();
}

TEST_F(KobbleSceneTest, EveryKeyOnTheSignalReachesTheScenesNavigateTo)
{
    auto scene = std::dynamic_pointer_cast<Recorder>(build(R"(<scene sceneID="s" class="test.Recorder"/>)"));
    scene->navigationSignal->dispatch("anything");
    scene->navigationSignal->dispatch("go");
    EXPECT_EQ(scene->keys, (std::vector<std::string>{"anything", "go"}));
    scene->destroy();
    // destroy drops the signal, so code that keeps the scene must not dispatch on it afterwards.
    EXPECT_EQ(scene->navigationSignal, nullptr);
}

TEST_F(KobbleSceneTest, EffectSoundsAreRegisteredAndReleasedById)
{
    auto scene = std::dynamic_pointer_cast<Recorder>(build(R"(<scene sceneID="s" class="test.Recorder"/>)"));
    scene->registerSFX({"sfx_wheel_turn", "sfx_arrow_select"});
    EXPECT_TRUE(SoundManager::soundIsRegistered("sfx_wheel_turn"));
    EXPECT_TRUE(SoundManager::soundIsRegistered("sfx_arrow_select"));
    scene->releaseSFX({"sfx_wheel_turn", "sfx_arrow_select"});
    EXPECT_FALSE(SoundManager::soundIsRegistered("sfx_wheel_turn"));
    // An unknown sound id throws at registration and does not wait until the sound is played.
    EXPECT_THROW(scene->registerSFX({"sfx_no_such_sound"}), std::runtime_error);
    scene->destroy();
}

TEST_F(KobbleSceneTest, PauseViewReachesOnlyAPausableView)
{
    // The view is expected to be enabled after activation, so the config is first put in its
    // unpaused state.
    config->pauseOff();
    for (bool pausable : {false, true}) {
        auto scene = std::dynamic_pointer_cast<Recorder>(
            build(R"(<scene sceneID="s" class="test.Recorder" skinID="TestSkinDirect"/>)"));
        scene->pausableView = pausable;
        scene->prepare();
        scene->activate();
        auto view = viewOf(scene);
        ASSERT_TRUE(view->isEnabled());
        scene->pauseView();
        // After pauseView the plain view is still enabled and the pausable one is not, which is
        // exactly the opposite of the flag.
        EXPECT_EQ(view->isEnabled(), !pausable);
        scene->unpauseView();
        EXPECT_TRUE(view->isEnabled());
        scene->destroy();
    }
}

TEST_F(KobbleSceneTest, TheCurrentSceneAskedForAgainGetsAFreshView)
{
    // Runs the same steps with both managers. With the app's manager the view, skin and music must
    // be new; with the plain scene's manager all three must be the same objects, so each
    // inequality is compared with kobble.
    for (const char* cls : {"test.Managed", "app.scene.core.KobbleScene"}) {
        SCOPED_TRACE(cls);
        const bool kobble = std::string(cls) == "test.Managed";
        auto top = build(withClass(TWO_CHILDREN, cls));
        EXPECT_EQ(top->kobbleSceneManager() != nullptr, kobble);
        top->prepare();
        top->activate();
        auto manager = top->sceneManager();
        // Set before a is first shown, because that is when its view, and with it the music, is
        // made.
        child<Recorder>(top, "a")->musical = true;
        manager->gotoScene(hive::NavigationParams("a"));
        auto a = child(top, "a");
        // Holding the old view, skin and music keeps them alive, so a new object cannot get the
        // same address and be taken for the old one.
        auto before = viewOf(a);
        auto skinBefore = before->skin();
        auto musicBefore = before->backgroundMusic();
        ASSERT_NE(musicBefore, nullptr);
        manager->gotoScene(hive::NavigationParams("a"));
        auto after = viewOf(a);
        EXPECT_EQ(after != before, kobble);
        EXPECT_EQ(after->skin() != skinBefore, kobble);
        EXPECT_EQ(after->backgroundMusic() != musicBefore, kobble) << "the music starts again";
        // One and not two: the old view's music has to end when the new view starts its own.
        EXPECT_EQ(SoundManager::countSoundsPlayingWithRef("MUSIC_hub"), 1);
        EXPECT_EQ(a->sceneState(), SceneStates::STATE_ACTIVATED);
        EXPECT_TRUE(after->viewButtons().at(0)->isEnabled());
        try {
            // Both managers must throw with the same text. The line below is reached only if
            // nothing was thrown.
            manager->gotoScene(hive::NavigationParams("nope"));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Scene nope not found");
        }
        top->destroy();
    }
}

TEST_F(KobbleSceneTest, TheCurrentSceneAskedForDuringATransitionWaitsInTheQueue)
{
    auto top = build(withClass(TWO_CHILDREN, "test.Managed"));
    top->prepare();
    top->activate();
    auto manager = top->sceneManager();
    manager->gotoScene(hive::NavigationParams("a"));
    auto a = child(top, "a");
    auto viewOfA = viewOf(a);
    AssetProvider assets(library);
    auto wipe = std::make_shared<hive::StaticWipeTransitionEffector2D>(assets.getMovieClip("SunshineWipe"), nullptr);
    // With an effector the change to b takes several updates, so the manager is still in
    // transition when a is asked for. The earlier call without one had finished by the time it
    // returned.
    manager->gotoScene(hive::NavigationParams("b", wipe));
    ASSERT_TRUE(manager->isTransiting());
    manager->gotoScene(hive::NavigationParams("a"));
    // At this moment a is the scene being left. Giving it a fresh view now, as happens outside a
    // transition, would take away the one on screen in the wipe.
    EXPECT_EQ(manager->queuedTransitions().size(), 1u);
    EXPECT_EQ(viewOf(a), viewOfA) << "the view the wipe holds is left alone";
    // Runs until the wipe and the queued change back to a are both over. The queue is tested too
    // because one transition can end while the next is still waiting. The limit of 100 keeps a
    // stuck transition from hanging the test.
    for (int i = 0; i < 100 && (manager->isTransiting() || !manager->queuedTransitions().empty()); ++i)
        manager->update();
    EXPECT_EQ(manager->currentScene(), a);
    EXPECT_EQ(a->sceneState(), SceneStates::STATE_ACTIVATED);
    EXPECT_EQ(child(top, "b")->sceneState(), SceneStates::STATE_PARKED);
    top->destroy();
}

TEST_F(KobbleSceneTest, ValidationNamesTheFileTheSceneAndTheValue)
{
    struct Case {
        const char* scenes;
        const char* error;
    };
    // A path starts at the scene that holds the navigation. From c, the first ".." is the root and
    // the second would be above it, hence the error; from a1, two steps up lead through a to the
    // root, where b is found. TestBorder is in the library but is no timeline clip, so it gets a
    // different text from a missing skin.
    const Case cases[] = {
        {R"(<scene sceneID="root" class="test.Recorder"><scene sceneID="a" skinID="TestSkinDirect"/>
              <navigation signal="go" to="a"/></scene>)",
         "(valid)"},
        {R"(<scene sceneID="root"><scene sceneID="a" class="test.Nothing"/></scene>)",
         "config/test.xml: scene \"a\": class \"test.Nothing\" is not registered with the scene factory"},
        {R"(<scene sceneID="root"><navigation signal="go" to="b"/><scene sceneID="a"/></scene>)",
         "config/test.xml: scene \"root\": navigation to \"b\" names no scene"},
        {R"(<scene sceneID="root"><scene sceneID="a"><navigation signal="go" to="../b"/></scene><scene sceneID="b"/>
              <scene sceneID="c"><navigation signal="up" to="../../a"/></scene></scene>)",
         "config/test.xml: scene \"c\": navigation to \"../../a\" climbs above the root scene"},
        {R"(<scene sceneID="root"><scene sceneID="a"><scene sceneID="a1"><navigation signal="x" to="../../b"/></scene>
              </scene><scene sceneID="b"/></scene>)",
         "(valid)"},
        {R"(<scene sceneID="root"><scene sceneID="a" skinID="NoSuchSkin"/></scene>)",
         "config/test.xml: scene \"a\": skinID \"NoSuchSkin\" is not in the symbol library"},
        {R"(<scene sceneID="root" skinID="TestBorder"/>)",
         "config/test.xml: scene \"root\": skinID \"TestBorder\" is not a timeline clip"},
        {R"(<scene sceneID="root"><transition id="t" assetID="NoWipe"/></scene>)",
         "config/test.xml: scene \"root\": assetID \"NoWipe\" is not in the symbol library"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validationError(std::string("<config>") + c.scenes + "</config>"), c.error) << c.scenes;
    // With no root scene there is no scene to name, so the message gives only the file and what
    // was looked for.
    EXPECT_EQ(validationError("<config><scene sceneID=\"other\"/></config>"),
              "config/test.xml: no scene element with sceneID \"root\" under the config element");
}
