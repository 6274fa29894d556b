// bench-deps: platform_render platform_library platform_timeline PkgConfig::CAIRO
// One frame of the title card at 1920x1080, headless: the host's clip advances one frame and the
// renderer repaints what changed. The card is laid out as the launcher does (design height 800 scaled
// to the stage, centred): the sun's rays turn, the button pulses, the clouds drift, the host bobs and
// waves, about a quarter of the screen in all. stillFrame is the same screen with the playheads held.
// Targets: <= 3 ms per title frame at 1920x1080 on one core (so the windowed app at 30 frames a second
// stays under a tenth of a core), < 1 us for a still one.
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/MovieClip.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>

using namespace platform;

namespace {

struct TitleScene {
    std::shared_ptr<Stage> stage;
    cairo_surface_t* target;
    Renderer renderer;

    TitleScene(int width, int height)
        : stage(std::make_shared<Stage>(width, height)),
          target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    {
        static const bool loaded = (SymbolLibrary::defaultLibrary().loadFolder(ZZ_ASSETS_DIR), true);
        (void)loaded;
        auto card = stage->addChild(std::make_shared<Sprite>());
        card->addChild(SymbolLibrary::defaultLibrary().createMovieClip("TitleCardSkin"));
        const double scale = height / 800.0;
        card->setScaleX(scale);
        card->setScaleY(scale);
        card->setX((width - 1280 * scale) / 2);
        renderer.render(*stage, target);
    }
    ~TitleScene() { cairo_surface_destroy(target); }
};

void titleFrame(benchmark::State& state)
{
    TitleScene scene(int(state.range(0)), int(state.range(1)));
    double repainted = 0;
    for (auto _ : state) {
        MovieClip::advancePlayheads();
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage, scene.target));
        repainted += scene.renderer.lastRepaintedArea();
    }
    state.counters["repainted"] = repainted / double(state.iterations()) / double(state.range(0) * state.range(1));
}

void stillFrame(benchmark::State& state)
{
    TitleScene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage, scene.target));
}

} // namespace

BENCHMARK(titleFrame)->Args({1920, 1080})->Args({1280, 800})->Unit(benchmark::kMillisecond);
BENCHMARK(stillFrame)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
