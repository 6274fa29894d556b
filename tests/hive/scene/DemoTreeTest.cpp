// A small tree run from end to end: a root that steps itself from the per-frame event, three scenes
// under it, a wipe from the library between two of them, and a request that waits for the wipe.
#include "SceneFixtures.h"

#include "platform/library/SymbolLibrary.h"

using namespace scenetest;
using Strings = std::vector<std::string>;

namespace {

constexpr unsigned CHILD = SceneManagerScene::IUPDATEABLE_FLAG | SceneManagerScene::ISCENE_FLAG;

class DemoTree : public SceneTest {};

} // namespace

TEST_F(DemoTree, WipeFromTitleToHubThenQueuedRequestToGame)
{
    platform::SymbolLibrary library;
    library.loadFile(std::string(ZZ_ASSETS_DIR) + "/library/transitions.xml", ZZ_ASSETS_DIR);

    auto root = TestScene::make("root", &log, false, true);
    // The table is filled before the children are registered, so they share it.
    auto clip = library.createMovieClip("SunshineWipe");
    root->transitionTable->registerTransitionWithID(
        "sunshine", std::make_shared<StaticWipeTransitionEffector2D>(clip, root->clipSurface()));
    auto title = TestScene::make("title", &log);
    auto hub = TestScene::make("hub", &log);
    auto game = TestScene::make("game", &log);
    for (auto& s : {title, hub, game})
        root->registerObject(s, CHILD);
    title->registerNavigation("play_game", "../hub", "sunshine");
    hub->registerNavigation("start", "../game");

    auto manager = root->sceneManager();
    events.manager(*manager);
    root->prepare();
    root->activate();
    manager->gotoScene(NavigationParams("title"));
    EXPECT_EQ(log.take(),
              (Strings{"root:1", "root:2", "title:1", "mgr TRANSITION_TARGETED title", "mgr TRANSITION_READY title",
                       "mgr BEGIN none>title", "title view activate", "title:2", "mgr COMPLETE none>title"}));

    title->navigateTo("play_game");
    hub->navigateTo("start"); // asked for while the wipe runs: it waits
    EXPECT_EQ(log.take(),
              (Strings{"hub:1", "mgr TRANSITION_TARGETED hub", "title view deactivate", "title:3",
                       "mgr TRANSITION_READY hub", "mgr BEGIN title>hub", "game:1", "mgr TRANSITION_TARGETED game"}));

    int frames = 1; // the wipe's first step came with the request
    std::string atMidpoint;
    auto probe = manager->addEventListener(TransitionEvent::MIDPOINT, [&](platform::Event&) {
        atMidpoint = "frame " + std::to_string(clip->currentFrame()) + " shows " + childNames(*root->childSurface());
    });
    while (manager->isTransiting() && frames < 100) {
        platform::EventDispatcher::broadcastEnterFrame();
        ++frames;
    }
    EXPECT_EQ(frames, clip->totalFrames() - 1);
    EXPECT_EQ(atMidpoint, "frame 12 shows hub");
    // The hub is entered but never activated: the waiting request goes on from it at once.
    EXPECT_EQ(log.take(),
              (Strings{"title midpoint out", "hub midpoint in", "mgr MIDPOINT title>hub", "title view destroy",
                       "title:0", "mgr TRANSITION_READY game", "mgr BEGIN hub>game", "hub view destroy", "hub:0",
                       "game view activate", "game:2", "mgr COMPLETE hub>game"}));
    EXPECT_EQ(childNames(*root->childSurface()), "game");
    EXPECT_EQ(root->clipSurface()->numChildren(), 0);

    runFor(500);
    EXPECT_FALSE(manager->sceneReadyTimer()->running());
    root->destroy();
}
