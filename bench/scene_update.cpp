// bench-deps: hive_scene hive_transition
// One frame's update over a tree of 30 active scenes holding 200 updatables, and one snap navigation
// between two scenes with views (prepare, deactivate, park, activate).
#include "hive/scene/AbstractSceneView.h"
#include "hive/scene/SceneManagerScene.h"
#include "platform/core/Debug.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hive;

// Registers a child in both roles at once, as an updatable and as a scene; the plain counters
// below pass only the updatable flag.
constexpr unsigned CHILD = SceneManagerScene::IUPDATEABLE_FLAG | SceneManagerScene::ISCENE_FLAG;

struct Counter : IUpdatable {
    long ticks = 0;
    void update() override { ++ticks; }
    bool updateEnabled() const override { return true; }
};

class ViewScene : public SceneManagerScene {
protected:
    std::shared_ptr<ISceneView> factorySceneView() override { return std::make_shared<AbstractSceneView>(); }
};

std::shared_ptr<ViewScene> makeScene(const std::string& id)
{
    auto s = std::make_shared<ViewScene>();
    s->init(SceneManagerSceneParams(id));
    return s;
}

// Debug lines are part of a navigation's cost, but not the terminal's.
struct QuietTrace {
    QuietTrace()
    {
        // The sink is shared by the whole process, so the old one is kept here and put back by the
        // destructor.
        previous = platform::setTraceSink([](const std::string&) {});
    }
    ~QuietTrace() { platform::setTraceSink(previous); }
    platform::TraceSink previous;
};

void BM_FrameUpdate30Scenes200Updatables(benchmark::State& state)
{
    // Declared before the scenes, so it is destroyed after them and their teardown is silenced
    // too.
    QuietTrace quiet;
    // A root, 5 hubs under it and 24 leaves under the hubs: 30 scenes, every one active.
    auto root = makeScene("root");
    std::vector<std::shared_ptr<ViewScene>> all{root};
    for (int h = 0; h < 5; ++h) {
        auto hub = makeScene("hub" + std::to_string(h));
        // Four hubs take 5 leaves and the last takes 4: 4 * 5 + 4 = 24, plus 5 hubs and the root
        // gives 30.
        int leaves = h < 4 ? 5 : 4;
        for (int l = 0; l < leaves; ++l) {
            auto leaf = makeScene("leaf" + std::to_string(h) + "_" + std::to_string(l));
            hub->registerObject(leaf, CHILD);
            all.push_back(leaf);
        }
        root->registerObject(hub, CHILD);
        all.push_back(hub);
    }
    std::vector<std::shared_ptr<Counter>> counters;
    for (int i = 0; i < 200; ++i) {
        auto c = std::make_shared<Counter>();
        // Dealt round-robin: 200 over 30 scenes is 6 each with 20 left over, so the first 20
        // entries of the list hold 7. Counter 30 lands on the root again.
        all[std::size_t(i) % all.size()]->registerObject(c, SceneManagerScene::IUPDATEABLE_FLAG);
        counters.push_back(c);
    }
    // The root is first in the list, so it is prepared and activated before its descendants; each
    // leaf comes before its own hub.
    for (auto& s : all) {
        s->prepare();
        s->activate();
    }
    for (auto _ : state)
        root->update();
    state.counters["updatables"] = double(counters.size());
    root->destroy();
}
BENCHMARK(BM_FrameUpdate30Scenes200Updatables);

void BM_SnapNavigation(benchmark::State& state)
{
    QuietTrace quiet;
    auto root = makeScene("root");
    auto a = makeScene("a");
    auto b = makeScene("b");
    root->registerObject(a, CHILD);
    root->registerObject(b, CHILD);
    root->prepare();
    root->activate();
    auto manager = root->sceneManager();
    // Entering "a" untimed gives the first timed navigation a scene to leave. The loop then goes
    // b, a, b, so it never asks for the scene it last went to.
    manager->gotoScene(NavigationParams("a"));
    bool toB = true;
    for (auto _ : state) {
        manager->gotoScene(NavigationParams(toB ? "b" : "a"));
        toB = !toB;
    }
    root->destroy();
}
BENCHMARK(BM_SnapNavigation);

} // namespace
