#include "SceneFixtures.h"

#include "hive/transition/BasicTransitionEffector2D.h"
#include "hive/transition/FadeTransitionEffector2D.h"
#include "platform/core/Memory.h"

#include <algorithm>

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

constexpr unsigned CHILD = SceneManagerScene::IUPDATEABLE_FLAG | SceneManagerScene::ISCENE_FLAG;

// R (active) holds A, B and C; A is current and active unless asked otherwise. A wipe over a 10-frame
// clip plays in R's transition surface: its midpoint is frame 5, its end the 9th step.
class SceneManagerTest : public SceneTest {
protected:
    void build(bool enterA = true)
    {
        root = TestScene::make("R", &log);
        a = TestScene::make("A", &log);
        b = TestScene::make("B", &log);
        c = TestScene::make("C", &log);
        for (auto& s : {a, b, c})
            root->registerObject(s, CHILD);
        root->prepare();
        root->activate();
        manager = root->sceneManager();
        if (enterA)
            manager->gotoScene(NavigationParams("A"));
        clip = clipOf(10);
        wipe = std::make_shared<StaticWipeTransitionEffector2D>(clip, root->clipSurface());
        log.take();
    }
    void record()
    {
        events.manager(*manager);
        events.transitions(*wipe, "wipe");
        events.transitions(*BasicTransitionEffector2D::SNAP(), "snap");
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            root->update();
    }
    std::string surface() const { return childNames(*root->childSurface()); }
    std::string states() const
    {
        std::string out;
        for (auto& s : {a, b, c})
            out += s->sceneID() + std::to_string(s->sceneState());
        return out;
    }
    long count(const std::string& line) { return std::count(log.lines.begin(), log.lines.end(), line); }
    void requestTwice()
    {
        manager->gotoScene(NavigationParams(twiceTarget));
        manager->gotoScene(NavigationParams(twiceTarget));
    }

    std::shared_ptr<TestScene> root, a, b, c;
    std::shared_ptr<SceneManager> manager;
    std::shared_ptr<platform::MovieClip> clip;
    std::shared_ptr<StaticWipeTransitionEffector2D> wipe;
    std::string twiceTarget;
};

} // namespace

TEST_F(SceneManagerTest, SnapNavigationRunsItsWholeOrderInsideTheCall)
{
    build();
    record();
    b->view()->setAlpha(0.25);
    auto probe = BasicTransitionEffector2D::SNAP()->addEventListener(
        TransitionEvent::BEGIN, [&](platform::Event&) { log.add("surface " + surface()); });

    manager->gotoScene(NavigationParams("B"));
    EXPECT_EQ(log.take(),
              (Strings{"B:1", "mgr TRANSITION_TARGETED B", "A view deactivate", "A:3", "mgr TRANSITION_READY B",
                       "mgr BEGIN A>B", "snap BEGIN A>B", "surface A,B", "snap COMPLETE A>B", "A view destroy", "A:0",
                       "B view activate", "B:2", "mgr COMPLETE A>B"}));
    EXPECT_EQ(surface(), "B");
    EXPECT_EQ(b->view()->alpha(), 1);
    EXPECT_EQ(manager->currentScene(), b);
    EXPECT_EQ(manager->prevScene(), a);
    EXPECT_EQ(manager->prevSceneID(), "A");
    EXPECT_FALSE(manager->isTransiting());

    // Asking for the current scene again does nothing at all.
    manager->gotoScene(NavigationParams("B"));
    EXPECT_EQ(log.take(), Strings{});
}

// A parked scene's decoded content is handed back to the system once per scene left, after the park.
TEST_F(SceneManagerTest, LeavingASceneReleasesWhatItsCachesHeldAfterItIsParked)
{
    build();
    std::vector<std::string> releases;
    platform::setCacheReleaser([&] { releases.push_back(states()); });
    manager->gotoScene(NavigationParams("B"));
    manager->gotoScene(NavigationParams("C"));
    platform::setCacheReleaser({});
    const std::string parked = std::to_string(SceneStates::STATE_PARKED);
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(releases[0].substr(0, 1 + parked.size()), "A" + parked) << releases[0];
    EXPECT_NE(releases[1].find("B" + parked), std::string::npos) << releases[1];
}

TEST_F(SceneManagerTest, FirstNavigationEntersFromNoScene)
{
    build(false);
    record();
    manager->gotoScene(NavigationParams("A"));
    EXPECT_EQ(log.take(),
              (Strings{"A:1", "mgr TRANSITION_TARGETED A", "mgr TRANSITION_READY A", "mgr BEGIN none>A",
                       "snap BEGIN none>A", "snap COMPLETE none>A", "A view activate", "A:2", "mgr COMPLETE none>A"}));
    EXPECT_EQ(surface(), "A");
    EXPECT_EQ(manager->prevScene(), nullptr);
}

TEST_F(SceneManagerTest, WipeSwapsViewsAtItsMidpointAndAQueuedRequestFollowsAtItsEnd)
{
    build();
    record();
    manager->gotoScene(NavigationParams("B", wipe));
    EXPECT_EQ(log.take(), (Strings{"B:1", "mgr TRANSITION_TARGETED B", "A view deactivate", "A:3",
                                   "mgr TRANSITION_READY B", "mgr BEGIN A>B", "wipe BEGIN A>B"}));
    EXPECT_EQ(surface(), "A"); // the target waits for the midpoint
    EXPECT_EQ(root->clipSurface()->numChildren(), 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(manager->isTransiting());

    // A request made meanwhile prepares its target at once but waits; A is not deactivated again.
    manager->gotoScene(NavigationParams("C"));
    EXPECT_EQ(log.take(), (Strings{"C:1", "mgr TRANSITION_TARGETED C"}));
    EXPECT_EQ(manager->queuedTransitions().size(), 1u);
    EXPECT_TRUE(manager->sceneReadyTimer()->running());

    frames(2);
    EXPECT_EQ(log.take(), Strings{});
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(log.take(), (Strings{"wipe MIDPOINT A>B", "A midpoint out", "B midpoint in", "mgr MIDPOINT A>B"}));
    EXPECT_EQ(surface(), "B");

    frames(4);
    EXPECT_EQ(log.take(), Strings{});
    frames(1);
    // B is entered but not activated: the waiting request starts at once from it, and only the last
    // transition of the chain activates and completes.
    EXPECT_EQ(log.take(), (Strings{"wipe COMPLETE A>B", "A view destroy", "A:0", "mgr TRANSITION_READY C",
                                   "mgr BEGIN B>C", "snap BEGIN B>C", "snap COMPLETE B>C", "B view destroy", "B:0",
                                   "C view activate", "C:2", "mgr COMPLETE B>C"}));
    EXPECT_EQ(surface(), "C");
    EXPECT_EQ(root->clipSurface()->numChildren(), 0);
    EXPECT_EQ(states(), "A0B0C2");
    EXPECT_TRUE(manager->queuedTransitions().empty());

    // The check runs on until a tick finds the queue empty.
    runFor(500);
    EXPECT_FALSE(manager->sceneReadyTimer()->running());
    EXPECT_EQ(log.take(), Strings{});
}

TEST_F(SceneManagerTest, RequestForATargetNotReadyIsTakenUpByTheQueueCheck)
{
    build();
    record();
    manager->gotoScene(NavigationParams("B", wipe));
    c->makeUnready();
    manager->gotoScene(NavigationParams("C")); // queued at t = 0: the check is due every 500 ms from here
    frames(8);
    // The chain's next request finds C not ready: B stays entered but inactive, C waits again.
    EXPECT_EQ(manager->currentScene(), b);
    EXPECT_EQ(states(), "A0B1C1");
    EXPECT_EQ(manager->queuedTransitions().size(), 1u);
    EXPECT_EQ(count("mgr COMPLETE A>B"), 0);
    log.take();

    runFor(500); // a tick while C is not ready does nothing
    EXPECT_EQ(log.take(), Strings{});
    runFor(100);
    c->makeReady();
    runFor(390);
    EXPECT_EQ(manager->currentScene(), b);
    runFor(10); // t = 1000
    EXPECT_EQ(log.take(), (Strings{"mgr TRANSITION_READY C", "mgr BEGIN B>C", "snap BEGIN B>C", "snap COMPLETE B>C",
                                   "B view destroy", "B:0", "C view activate", "C:2", "mgr COMPLETE B>C"}));
    runFor(500);
    EXPECT_FALSE(manager->sceneReadyTimer()->running());
}

TEST_F(SceneManagerTest, NotReadyTargetWhenIdleLeavesTheCurrentSceneDeactivated)
{
    build();
    record();
    c->makeUnready();
    manager->gotoScene(NavigationParams("C"));
    EXPECT_EQ(log.take(), (Strings{"C:1", "mgr TRANSITION_TARGETED C", "A view deactivate", "A:3"}));
    EXPECT_TRUE(traces.contains("SceneManager.gotoScene: C not ready, request queued"));
    runFor(200);
    c->makeReady();
    runFor(290);
    EXPECT_EQ(manager->currentScene(), a);
    runFor(10);
    EXPECT_EQ(manager->currentScene(), c);
    EXPECT_EQ(states(), "A0B0C2");
}

TEST_F(SceneManagerTest, RequestForTheSceneBeingEnteredRestartsTheWipe)
{
    build();
    record();
    manager->gotoScene(NavigationParams("B", wipe));
    frames(4); // past the midpoint
    manager->gotoScene(NavigationParams("B", wipe));
    EXPECT_EQ(clip->currentFrame(), 2);
    frames(8);
    EXPECT_EQ(count("mgr MIDPOINT A>B"), 2);
    EXPECT_EQ(count("A:0"), 1);
    EXPECT_EQ(count("mgr COMPLETE A>B"), 1);
    EXPECT_EQ(states(), "A0B2C0");
}

// A scene asked for twice while it cannot be entered yet: the first request enters it, and the second,
// already met, must not hold the chain open. The chain ends with that scene active and completed.
TEST_F(SceneManagerTest, ASceneRequestedTwiceWhileWaitingEndsTheChainActive)
{
    struct Case {
        const char* name;
        const char* target;
        std::function<void()> wait; // makes both requests wait, then takes them up
        const char* states;
        const char* complete;
    };
    auto duringWipe = [this] {
        manager->gotoScene(NavigationParams("B", wipe));
        requestTwice();
        frames(8);
    };
    const Case cases[] = {
        {"another scene during a wipe", "C", duringWipe, "A0B0C2", "mgr COMPLETE B>C"},
        {"the scene being left during a wipe", "A", duringWipe, "A2B0C0", "mgr COMPLETE B>A"},
        {"a target not ready yet", "C",
         [this] {
             c->makeUnready();
             requestTwice();
             c->makeReady();
             runFor(500);
         },
         "A0B0C2", "mgr COMPLETE A>C"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        events.clear();
        build();
        record();
        twiceTarget = tc.target;
        tc.wait();
        EXPECT_EQ(states(), tc.states);
        EXPECT_EQ(sceneName(manager->currentScene()), tc.target);
        EXPECT_EQ(count(tc.complete), 1);
        EXPECT_EQ(count(std::string(tc.target) + " view activate"), 1);
        EXPECT_TRUE(manager->queuedTransitions().empty());
        EXPECT_FALSE(manager->isTransiting());
        root->destroy();
    }
}

// Asked again for the scene it is entering, with another effector: the new one takes over and the
// running one is stopped where it is, never to call back or to keep its clip on screen.
TEST_F(SceneManagerTest, ARequestWithAnotherEffectorStopsTheRunningOne)
{
    for (int before : {1, 4}) { // before and after the wipe's midpoint
        SCOPED_TRACE(before);
        events.clear();
        build();
        record();
        manager->gotoScene(NavigationParams("B", wipe));
        frames(before);
        manager->gotoScene(NavigationParams("B", BasicTransitionEffector2D::SNAP()));
        EXPECT_EQ(states(), "A0B2C0");
        EXPECT_EQ(surface(), "B");
        EXPECT_FALSE(wipe->isTransiting());
        EXPECT_EQ(wipe->targetScene(), nullptr);
        EXPECT_EQ(root->clipSurface()->numChildren(), 0);
        frames(10);
        EXPECT_EQ(count("wipe COMPLETE A>B"), 0);
        EXPECT_EQ(count("mgr COMPLETE A>B"), 1);
        EXPECT_EQ(count("B view activate"), 1);
        root->destroy();
    }
}

TEST_F(SceneManagerTest, RequestForTheSceneBeingLeftWaitsForTheTransition)
{
    build();
    record();
    manager->gotoScene(NavigationParams("B", wipe));
    log.take();
    manager->gotoScene(NavigationParams("A")); // A is being left: it cannot be entered until it has been
    EXPECT_EQ(log.take(), Strings{});
    EXPECT_EQ(manager->queuedTransitions().size(), 1u);
    frames(8);
    EXPECT_EQ(log.take(), (Strings{"wipe MIDPOINT A>B", "A midpoint out", "B midpoint in", "mgr MIDPOINT A>B",
                                   "wipe COMPLETE A>B", "A view destroy", "A:0", "A:1", "mgr TRANSITION_TARGETED A",
                                   "mgr TRANSITION_READY A", "mgr BEGIN B>A", "snap BEGIN B>A", "snap COMPLETE B>A",
                                   "B view destroy", "B:0", "A view activate", "A:2", "mgr COMPLETE B>A"}));
    EXPECT_EQ(surface(), "A");
}

TEST_F(SceneManagerTest, UnsetCurrentSceneWaitsOutATransition)
{
    build();
    manager->gotoScene(NavigationParams("B", wipe));
    manager->unsetCurrentScene();
    EXPECT_EQ(manager->currentScene(), a);
    frames(8);
    log.take();

    manager->unsetCurrentScene();
    EXPECT_EQ(log.take(), (Strings{"B view deactivate", "B:3", "B view destroy", "B:0"}));
    EXPECT_EQ(manager->currentScene(), nullptr);
    EXPECT_EQ(manager->prevScene(), a);
    EXPECT_EQ(surface(), "");
    record();
    manager->gotoScene(NavigationParams("C"));
    EXPECT_EQ(count("mgr BEGIN none>C"), 1);
}

TEST_F(SceneManagerTest, RegisteredPairsChooseTheEffector)
{
    build();
    auto fade = std::make_shared<FadeTransitionEffector2D>();
    auto other = std::make_shared<FadeTransitionEffector2D>();
    manager->registerTransition(a, b, wipe);
    manager->registerTransition(a, b, other, false);
    manager->registerTransition(b, c, fade, false);
    EXPECT_EQ(manager->getTransitionEffector(a, b), wipe); // the first of two pairs wins
    EXPECT_EQ(manager->getTransitionEffector(b, a), wipe); // bidirectional
    EXPECT_EQ(manager->getTransitionEffector(b, c), fade);
    EXPECT_EQ(manager->getTransitionEffector(c, b), BasicTransitionEffector2D::SNAP());
    EXPECT_EQ(manager->defaultTransitionEffector(), BasicTransitionEffector2D::SNAP());
    manager->setDefaultTransitionEffector(other);
    EXPECT_EQ(manager->getTransitionEffector(c, b), other);

    // A pair is used when the request names no effector.
    manager->gotoScene(NavigationParams("B"));
    EXPECT_TRUE(manager->isTransiting());
    EXPECT_EQ(wipe->targetScene(), b);
}

TEST_F(SceneManagerTest, DestroyClearsTheQueueTheCheckAndTheEffectorsCallback)
{
    build();
    record();
    manager->gotoScene(NavigationParams("B", wipe));
    c->makeUnready();
    manager->gotoScene(NavigationParams("C"));
    ASSERT_TRUE(manager->sceneReadyTimer()->running());
    log.take();

    root->destroy();
    EXPECT_EQ(log.take(), (Strings{"R destroy", "A destroy", "B destroy", "C destroy"}));
    EXPECT_FALSE(wipe->isTransiting()); // stopped where it was, holding no scene
    EXPECT_EQ(wipe->targetScene(), nullptr);
    EXPECT_EQ(root->clipSurface()->numChildren(), 0);
    EXPECT_TRUE(manager->queuedTransitions().empty());
    EXPECT_FALSE(manager->sceneReadyTimer()->running());
    EXPECT_FALSE(manager->isTransiting());
    EXPECT_EQ(manager->currentScene(), nullptr);
    EXPECT_EQ(manager->nextScene(), nullptr);
    EXPECT_TRUE(manager->scenesByID().empty());

    // Neither the shared effector nor the clock reaches the manager, which is still alive here.
    root.reset();
    a.reset();
    b.reset();
    c.reset();
    for (int i = 0; i < 10; ++i)
        wipe->step();
    runFor(1000);
    EXPECT_EQ(log.take(), Strings{});
}

TEST_F(SceneManagerTest, UnregisterForgetsTheScene)
{
    build();
    record();
    // The scene being entered: the transition is dropped, the scene being left stays current and shown.
    manager->gotoScene(NavigationParams("B", wipe));
    c->makeUnready();
    manager->gotoScene(NavigationParams("C"));
    root->unregisterObject(b, CHILD);
    EXPECT_FALSE(manager->isTransiting());
    EXPECT_EQ(manager->nextScene(), nullptr);
    EXPECT_EQ(manager->currentScene(), a);
    EXPECT_EQ(surface(), "A");
    EXPECT_EQ(manager->queuedTransitions().size(), 1u);
    EXPECT_FALSE(wipe->isTransiting());
    EXPECT_EQ(root->clipSurface()->numChildren(), 0);
    log.take();
    frames(10);
    EXPECT_EQ(log.take(), Strings{});

    // A queued request for a scene that goes goes with it, and so does the check.
    root->unregisterObject(c, CHILD);
    EXPECT_TRUE(manager->queuedTransitions().empty());
    EXPECT_FALSE(manager->sceneReadyTimer()->running());

    // The current scene: no longer current, no longer shown.
    root->unregisterObject(a, CHILD);
    EXPECT_EQ(manager->currentScene(), nullptr);
    EXPECT_EQ(surface(), "");
    EXPECT_TRUE(manager->objects().empty());
}

TEST_F(SceneManagerTest, UnregisterKeepsALaterSceneOfTheSameId)
{
    build();
    auto twin = TestScene::make("A", &log);
    root->registerObject(twin, CHILD);
    EXPECT_EQ(manager->getSceneByID("A"), twin);
    EXPECT_EQ(manager->objects().size(), 4u);
    // The earlier scene leaves; the id still names the later one.
    root->unregisterObject(a, CHILD);
    EXPECT_EQ(manager->getSceneByID("A"), twin);
    root->unregisterObject(twin, CHILD);
    EXPECT_THROW(manager->getSceneByID("A"), std::runtime_error);
}
