/*
 * Checks where a key given to navigateTo leads, and which requests are refused. The tests start
 * from a fresh Tree in which A is already entered, make a request, then compare current scenes,
 * scene states and log lines. Refusals are checked both for their error text and for leaving A
 * current, since a request that fails halfway would leave the tree between two scenes.
 */
#include "SceneFixtures.h"

#include "hive/transition/FadeTransitionEffector2D.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

// Leaves out the enablable flag, so enabling or disabling a parent does not reach the child; a
// child is switched by its own activation.
constexpr unsigned CHILD = SceneManagerScene::IUPDATEABLE_FLAG | SceneManagerScene::ISCENE_FLAG;

// R holds A and B; A holds A1. R, and A in it, are active.
struct Tree {
    std::shared_ptr<TestScene> root, a, b, a1;
    explicit Tree(Log* log)
    {
        root = TestScene::make("R", log);
        a = TestScene::make("A", log);
        b = TestScene::make("B", log);
        a1 = TestScene::make("A1", log);
        // A1 joins A before A joins R. Registration hands the parent's transition table to the
        // child, so A1 keeps the table A had at first, while A and B end up sharing R's.
        a->registerObject(a1, CHILD);
        root->registerObject(a, CHILD);
        root->registerObject(b, CHILD);
        root->prepare();
        root->activate();
        // No effector is named, so the change is over when the call returns and A is active. A's
        // own manager still has no current scene.
        root->sceneManager()->gotoScene(NavigationParams("A"));
    }
};

class Navigation : public SceneTest {};

} // namespace

// A plain id is looked up in the scene's own manager, and "../" climbs one manager. From A, "../B"
// reaches R's manager, while "../../B" asks for one above R, which has none.
TEST_F(Navigation, TargetsResolveThroughTheManagersAbove)
{
    struct Case {
        const char* key;
        const char* target; // registered on A; null: not registered
        const char* error;  // expected error text, or null
        const char* enters; // "A1" in A's manager or "B" in R's manager
    } cases[] = {
        {"child", "A1", nullptr, "A1"},
        {"sibling", "../B", nullptr, "B"},
        {"above root", "../../B", "\"../\" notation led to a null value for target scene manager during navigateTo",
         nullptr},
        {"unknown id", "../nobody", "Scene nobody not found", nullptr},
        {"empty", "", nullptr, nullptr},
        {"unregistered", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A navigation that succeeds moves the tree, so the next case needs a new one.
        Tree t(&log);
        if (c.target)
            t.a->registerNavigation(c.key, c.target);
        // Building the tree and registering the key may leave lines behind; what is compared below
        // must come from navigateTo alone.
        traces.clear();
        log.take();
        if (c.error) {
            try {
                t.a->navigateTo(c.key);
                // Records the failure without leaving the test, so the remaining cases still run.
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            t.a->navigateTo(c.key);
        }
        auto* rootManager = t.root->sceneManager().get();
        auto* aManager = t.a->sceneManager().get();
        if (c.enters && std::string(c.enters) == "A1") {
            EXPECT_EQ(aManager->currentScene(), t.a1);
            // Only A's manager moved; R's still has A as its current scene.
            EXPECT_EQ(rootManager->currentScene(), t.a);
        } else if (c.enters) {
            EXPECT_EQ(rootManager->currentScene(), t.b);
            // Parked, not just deactivated: the change to B ran to its end inside the call.
            EXPECT_EQ(t.a->sceneState(), SceneStates::STATE_PARKED);
        } else {
            // Nothing moved.
            EXPECT_EQ(rootManager->currentScene(), t.a);
            EXPECT_EQ(t.a->sceneState(), SceneStates::STATE_ACTIVATED);
            EXPECT_EQ(aManager->currentScene(), nullptr);
            // An empty log also shows that no target was prepared before the request was dropped
            // or refused.
            EXPECT_EQ(log.take(), Strings{});
        }
        // An empty target counts as no target: a trace and no error. The null test comes first, so
        // a null target is not read.
        if (!c.target || !*c.target) {
            EXPECT_EQ(
                traces.lines(),
                Strings{std::string("- navigateTo command received by scene A but no target found for key: ") + c.key});
        }
    }
}

// The transition id is stored under the target text, not the key. "go" and "also go" both lead to
// "../B", so the second registration replaces "slow" with "quick" for both.
TEST_F(Navigation, TransitionIdBelongsToTheTargetTextOfTheLastRegistration)
{
    Tree t(&log);
    auto slow = std::make_shared<FadeTransitionEffector2D>();
    auto quick = std::make_shared<FadeTransitionEffector2D>("", 0.5);
    t.a->transitionTable->registerTransitionWithID("slow", slow);
    t.a->transitionTable->registerTransitionWithID("quick", quick);
    t.a->registerNavigation("go", "../B", "slow");
    t.a->registerNavigation("also go", "../B", "quick");
    EXPECT_EQ(t.a->navigationTable->getSceneIDFromNavigationKey("go"), "../B");
    EXPECT_EQ(t.a->navigationTable->getTransitionID("../B"), "quick");

    // Both effectors are recorded, so a BEGIN from the wrong one would show up in the log.
    events.transitions(*slow, "slow");
    events.transitions(*quick, "quick");
    log.take();
    t.a->navigateTo("go");
    // Nothing steps the fade here, so the list stops at BEGIN: B is prepared (1) and A deactivated
    // (3), with no "B:2" yet.
    EXPECT_EQ(log.take(), (Strings{"B:1", "A view deactivate", "A:3", "quick BEGIN A>B"}));

    // A later registration without an id leaves the target with none: the manager's default.
    t.b->registerNavigation("back", "../A", "slow");
    t.b->registerNavigation("back again", "../A");
    EXPECT_EQ(t.b->navigationTable->getTransitionID("../A"), "");
    auto keys = t.b->navigationTable->getNavigationKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (Strings{"back", "back again"}));
    EXPECT_TRUE(NavigationTable().getNavigationKeys().empty());
}

TEST_F(Navigation, TargetAskedToTransitionWhileActivatedOrDeactivated)
{
    const std::string text =
        "Target scene is in inconsistent state (activated or deactivated); sceneManager expects the target scene to "
        "be either parked [pending preparation] or prepared [pending ready state]...";
    for (unsigned state : {SceneStates::STATE_ACTIVATED, SceneStates::STATE_DEACTIVATED}) {
        SCOPED_TRACE(state);
        Tree t(&log);
        // B is driven by hand, behind the manager's back: A is still current there, while B is in
        // a state from which it cannot be entered.
        t.b->prepare();
        t.b->activate();
        if (state == SceneStates::STATE_DEACTIVATED)
            t.b->deactivate();
        log.take();
        try {
            t.root->sceneManager()->gotoScene(NavigationParams("B"));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), text);
        }
        // The refusal comes before A is touched: it is neither deactivated nor replaced.
        EXPECT_EQ(t.root->sceneManager()->currentScene(), t.a);
        EXPECT_EQ(t.a->sceneState(), SceneStates::STATE_ACTIVATED);
        EXPECT_EQ(log.take(), Strings{});
    }
}

TEST_F(Navigation, UnknownSceneIdIsAnError)
{
    Tree t(&log);
    // The two lambdas have different types; wrapping them in std::function lets one list hold
    // both.
    for (auto call : {std::function<void()>([&] { t.root->sceneManager()->getSceneByID("ghost"); }),
                      std::function<void()>([&] { t.root->sceneManager()->gotoScene(NavigationParams("ghost")); })}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Scene ghost not found");
        }
    }
    EXPECT_EQ(t.root->sceneManager()->currentScene(), t.a);
}
