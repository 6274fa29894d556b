#include "SceneFixtures.h"

#include <stdexcept>

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

// As the configuration registers child scenes.
constexpr unsigned CHILD = SceneManagerScene::IUPDATEABLE_FLAG | SceneManagerScene::ISCENE_FLAG;

struct Updatable : IUpdatable {
    std::function<void()> onUpdate;
    void update() override
    {
        if (onUpdate)
            onUpdate();
    }
    bool updateEnabled() const override { return true; }
};

class SceneLifecycle : public SceneTest {};

} // namespace

TEST_F(SceneLifecycle, NestedPrepareActivateDeactivatePark)
{
    auto root = TestScene::make("R", &log);
    auto a = TestScene::make("A", &log);
    auto a1 = TestScene::make("A1", &log);
    a->registerObject(a1, CHILD);
    root->registerObject(a, CHILD);

    root->prepare();
    root->activate();
    root->sceneManager()->gotoScene(NavigationParams("A"));
    a->sceneManager()->gotoScene(NavigationParams("A1"));
    EXPECT_EQ(log.take(), (Strings{"R:1", "R view activate", "R:2", "A:1", "A view activate", "A:2", "A1:1",
                                   "A1 view activate", "A1:2"}));
    EXPECT_EQ(root->childStates, (Strings{"A:1", "A:2"}));

    // A child scene is switched only by its own activation: the parent's deactivation leaves it be.
    root->deactivate();
    EXPECT_EQ(log.take(), (Strings{"R view deactivate", "R:3"}));
    EXPECT_TRUE(a->isEnabled());

    // Parking goes down the current children first, straight from activated to parked.
    root->park();
    EXPECT_EQ(log.take(), (Strings{"A1 view destroy", "A1:0", "A view destroy", "A:0", "R view destroy", "R:0"}));
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(a1->isEnabled());
    EXPECT_EQ(root->sceneManager()->currentScene(), a);
    EXPECT_EQ(root->view()->numChildren(), 2); // the two surfaces, no view

    // Preparing goes down the chain of parked current children before building its own view.
    root->prepare();
    EXPECT_EQ(log.take(), (Strings{"A1:1", "A:1", "R:1"}));
    EXPECT_NE(a1->recordingView(), nullptr);
}

TEST_F(SceneLifecycle, StateAnnouncedOnlyOnChange)
{
    auto s = TestScene::make("S", &log);
    s->forceState(SceneStates::STATE_PARKED);
    s->park();
    s->prepare();
    s->forceState(SceneStates::STATE_PREPARED);
    s->activate();
    s->activate();
    EXPECT_EQ(log.take(), (Strings{"S:1", "S view activate", "S:2", "S view activate"}));
}

TEST_F(SceneLifecycle, ResetViewGivesANewViewAtTheEndOfTheUpdateOrder)
{
    auto s = TestScene::make("S", &log);
    s->prepare();
    s->activate();
    auto first = s->recordingView();
    auto later = std::make_shared<Updatable>();
    s->registerObject(later, SceneManagerScene::IUPDATEABLE_FLAG);
    log.take();

    s->resetView();
    EXPECT_EQ(log.take(), (Strings{"S view deactivate", "S:3", "S view destroy", "S view activate", "S:2"}));
    auto second = s->recordingView();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    ASSERT_EQ(s->updates().size(), 2u);
    EXPECT_EQ(s->updates().objects().back(), second);
    EXPECT_EQ(s->view()->getChildAt(2), second); // over both surfaces
}

TEST_F(SceneLifecycle, ViewIsSwitchedTwiceAndSteppedOnlyWhileEnabled)
{
    auto s = TestScene::make("S", &log);
    s->prepare();
    auto view = s->recordingView();
    EXPECT_TRUE(view->isEnabled()); // a view starts enabled...
    s->update();
    EXPECT_EQ(view->updates, 0); // ...but the scene is disabled until activated

    s->activate();
    EXPECT_EQ(view->enables, 2); // once directly, once as a registered enablable
    s->update();
    EXPECT_EQ(view->updates, 1);

    s->deactivate();
    EXPECT_EQ(view->disables, 2);
    EXPECT_FALSE(view->isEnabled());
    s->update();
    EXPECT_EQ(view->updates, 1);
}

TEST_F(SceneLifecycle, SceneWithoutAViewLivesNormally)
{
    auto s = TestScene::make("S", &log, false);
    s->prepare();
    s->activate();
    s->update();
    s->park();
    EXPECT_EQ(log.take(), (Strings{"S:1", "S:2", "S:0"}));
    EXPECT_EQ(s->view()->numChildren(), 2);
}

TEST_F(SceneLifecycle, SecondInitIsRefusedAndChangesNothing)
{
    auto s = TestScene::make("S", &log);
    s->prepare();
    try {
        s->init(SceneManagerSceneParams("other"));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "attempted to re-initialise scene");
    }
    EXPECT_EQ(s->sceneID(), "S");
    EXPECT_EQ(s->sceneState(), SceneStates::STATE_PREPARED);
    EXPECT_TRUE(s->isTransitionReady());
}

TEST_F(SceneLifecycle, InitDisablesAndAnnouncesReadiness)
{
    auto s = std::make_shared<TestScene>(&log, true);
    int ready = 0;
    auto c = s->addEventListener(SceneManagerScene::EV_READY, [&](platform::Event&) { ++ready; });
    EXPECT_FALSE(s->isTransitionReady());
    s->init(SceneManagerSceneParams("S"));
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(s->isTransitionReady());
    EXPECT_FALSE(s->isEnabled());
    EXPECT_FALSE(s->updateEnabled());
    EXPECT_EQ(s->sceneState(), SceneStates::STATE_PARKED);
    // The display root: the child surface, then the transition surface over it.
    ASSERT_EQ(s->view()->numChildren(), 2);
    EXPECT_EQ(s->view()->getChildAt(0), s->childSurface());
    EXPECT_EQ(s->view()->getChildAt(1), s->clipSurface());

    int unready = 0;
    auto u = s->addEventListener(SceneManagerScene::EV_UNREADY, [&](platform::Event&) { ++unready; });
    s->makeUnready();
    EXPECT_EQ(unready, 1);
    EXPECT_FALSE(s->isTransitionReady());
}

TEST_F(SceneLifecycle, RegistrationFlagsDecideWhichRegistriesHoldTheObject)
{
    struct Case {
        unsigned flags;
        bool enablable, updatable, child;
    } cases[] = {
        {7, true, true, true},   {6, false, true, true},  {2, false, true, false},
        {1, true, false, false}, {4, false, false, true}, {0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.flags));
        auto parent = TestScene::make("P", &log);
        auto child = TestScene::make("C", &log);
        std::shared_ptr<IScene> asScene = child;
        EXPECT_EQ(parent->registerObject(child, c.flags), child);
        EXPECT_EQ(parent->enablables().holds(child), c.enablable);
        EXPECT_EQ(parent->updates().holds(child), c.updatable);
        EXPECT_EQ(parent->sceneManager()->holds(asScene), c.child);
        EXPECT_EQ(child->transitionTable == parent->transitionTable, c.child);
        if (c.child) {
            EXPECT_EQ(parent->sceneManager()->getSceneByID("C"), child);
            EXPECT_EQ(child->sceneManager()->parentSceneManager(), parent->sceneManager().get());
        }
        log.take();

        parent->unregisterObject(child, c.flags);
        EXPECT_FALSE(parent->enablables().holds(child));
        EXPECT_FALSE(parent->updates().holds(child));
        EXPECT_FALSE(parent->sceneManager()->holds(asScene));
        // Leaving the scene manager destroys a child scene; its table is not given back.
        EXPECT_EQ(log.take(), c.child ? Strings{"C destroy"} : Strings{});
        EXPECT_EQ(child->transitionTable == parent->transitionTable, c.child);
    }

    // Only the kinds an object is: an updatable that is nothing else joins the update manager only.
    auto parent = TestScene::make("P", &log);
    auto plain = std::make_shared<Updatable>();
    parent->registerObject(plain);
    EXPECT_EQ(parent->updates().size(), 1u);
    EXPECT_EQ(parent->enablables().size(), 0u);
    EXPECT_TRUE(parent->sceneManager()->objects().empty());
    parent->unregisterObject(std::make_shared<Updatable>()); // not held: nothing changes
    EXPECT_EQ(parent->updates().size(), 1u);
}

TEST_F(SceneLifecycle, TransitionTableFollowsRegistrationOrder)
{
    // Built bottom-up: a grandchild takes its parent's table before the parent takes the root's.
    auto root = TestScene::make("R", &log);
    auto hub = TestScene::make("H", &log);
    auto game = TestScene::make("G", &log);
    auto hubTable = hub->transitionTable;
    hub->registerObject(game, CHILD);
    root->registerObject(hub, CHILD);
    EXPECT_EQ(hub->transitionTable, root->transitionTable);
    EXPECT_EQ(game->transitionTable, hubTable);
    EXPECT_NE(game->transitionTable, root->transitionTable);
}

TEST_F(SceneLifecycle, ChildOfFlagsSixKeepsItsOwnEnabledState)
{
    auto root = TestScene::make("R", &log);
    auto a = TestScene::make("A", &log);
    auto b = TestScene::make("B", &log);
    root->registerObject(a, CHILD);
    root->registerObject(b, CHILD);
    for (auto* s : {root.get(), a.get(), b.get()})
        s->logUpdates = true;

    root->prepare();
    root->activate();
    EXPECT_FALSE(a->isEnabled()); // the parent's enable does not reach it
    log.take();
    root->update();
    EXPECT_EQ(log.take(), (Strings{"R update"}));

    root->sceneManager()->gotoScene(NavigationParams("A"));
    log.take();
    root->update();
    EXPECT_EQ(log.take(), (Strings{"R update", "A update"}));

    root->disable();
    EXPECT_TRUE(a->isEnabled());
    root->update(); // a disabled scene skips everything below it
    EXPECT_EQ(log.take(), Strings{});
    root->enable();
    root->update();
    EXPECT_EQ(log.take(), (Strings{"R update", "A update"}));
}

TEST_F(SceneLifecycle, UpdateStepsTransitionThenChildrenThenView)
{
    auto root = TestScene::make("R", &log);
    auto a = TestScene::make("A", &log);
    auto b = TestScene::make("B", &log);
    root->registerObject(a, CHILD);
    root->registerObject(b, CHILD);
    root->prepare();
    root->activate();
    root->recordingView()->logUpdates = true;
    auto clip = clipOf(10);
    auto wipe = std::make_shared<StaticWipeTransitionEffector2D>(clip, root->clipSurface());
    root->sceneManager()->gotoScene(NavigationParams("A"));
    root->sceneManager()->gotoScene(NavigationParams("B", wipe));
    a->logUpdates = true;
    b->logUpdates = true;
    // A is deactivated by the transition; B is prepared, not yet active. Switch both on by hand to see
    // the order (a scene refuses no step).
    a->enable();
    b->enable();
    auto probe = std::make_shared<Updatable>();
    probe->onUpdate = [&] { log.add("probe sees frame " + std::to_string(clip->currentFrame())); };
    root->registerObject(probe, SceneManagerScene::IUPDATEABLE_FLAG);
    log.take();

    ASSERT_EQ(clip->currentFrame(), 2); // the first step came with the request
    root->update();
    // Children in registration order, then the view (registered at build), then what came after it.
    EXPECT_EQ(log.take(), (Strings{"A update", "B update", "R view update", "probe sees frame 3"}));
}

TEST_F(SceneLifecycle, ManagedSceneStepsFromThePerFrameEvent)
{
    auto root = TestScene::make("R", &log, true, true);
    EXPECT_TRUE(traces.contains("SceneManagerScene.addUpdateListener R"));
    root->logUpdates = true;
    root->prepare();
    root->activate();
    log.take();
    platform::EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(log.take(), (Strings{"R update"}));

    root->destroy();
    log.take();
    platform::EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(log.take(), Strings{});
}
