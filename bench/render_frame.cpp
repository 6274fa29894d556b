// bench-deps: platform_render PkgConfig::CAIRO
// One frame of a busy screen: a full-screen background, 60 sprites with vector art and a text field,
// 10 of them turning a little each frame (busyFrame repaints what changed, fullRepaint everything,
// coldFrame also rasterises everything afresh). Content is laid out in the 1280x800 design space under a
// root scaled to the window, as the app does. Targets: <= 8 ms per frame at 1920x1080 on one core,
// < 1 ms for a frame in which nothing changed.
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct BusyScene {
    std::shared_ptr<Stage> stage;
    std::vector<std::shared_ptr<Sprite>> turning;
    cairo_surface_t* target;
    Renderer renderer;

    BusyScene(int width, int height, StageQuality quality = StageQuality::High)
        : stage(std::make_shared<Stage>(width, height)),
          target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    {
        const double scale = std::min(width / 1280.0, height / 800.0);
        auto root = stage->addChild(std::make_shared<Sprite>());
        root->setScaleX(scale);
        root->setScaleY(scale);
        root->setX(std::floor((width - 1280 * scale) / 2));
        root->setY(std::floor((height - 800 * scale) / 2));

        auto background = root->addChild(std::make_shared<Sprite>());
        Graphics& bg = background->graphics();
        bg.addPath("M0 0 H1280 V800 H0 Z", FillStyle{0x7FD3F7}, std::nullopt);
        bg.addPath("M0 560 C200 460 420 470 640 540 S1080 620 1280 520 V800 H0 Z", FillStyle{0x6CC24A}, std::nullopt);
        bg.addPath("M900 120 a60 60 0 1 0 120 0 a60 60 0 1 0 -120 0 Z", FillStyle{0xFFD23F}, std::nullopt);

        StrokeStyle outline;
        outline.width = 6;
        outline.color = 0xFFFFFF;
        outline.join = LineJoin::Round;
        TextFormat label;
        label.size = 28;
        label.bold = true;
        label.align = TextFormat::Align::Center;
        label.color = 0x333333;
        for (int i = 0; i < 60; ++i) {
            auto sprite = root->addChild(std::make_shared<Sprite>());
            sprite->setX(80 + (i % 10) * 120);
            sprite->setY(90 + (i / 10) * 120);
            Graphics& g = sprite->graphics();
            g.addPath("M-45 0 a45 45 0 1 0 90 0 a45 45 0 1 0 -90 0 Z", FillStyle{0xFF8A00u + std::uint32_t(i)},
                      outline);
            g.addPath("M0 -30 L9 -10 L30 -8 L14 6 L19 28 L0 16 L-19 28 L-14 6 L-30 -8 L-9 -10 Z",
                      FillStyle{0xFFFFFF, 0.8}, std::nullopt);
            auto text = sprite->addChild(std::make_shared<TextField>());
            text->setSize(80, 36);
            text->setX(-40);
            text->setY(-18);
            text->setFormat(label);
            text->setText(std::to_string(i + 1));
            if (i % 6 == 0)
                turning.push_back(sprite);
        }
        stage->setQuality(quality);
    }
    ~BusyScene() { cairo_surface_destroy(target); }

    void turn()
    {
        for (auto& s : turning)
            s->setRotation(s->rotation() + 1.5);
    }
};

// The quality argument: 0 "low" (what the app runs at), 2 "high".
StageQuality qualityArg(benchmark::State& state)
{
    return state.range(2) == 0 ? StageQuality::Low : StageQuality::High;
}

void busyFrame(benchmark::State& state)
{
    BusyScene scene(int(state.range(0)), int(state.range(1)), qualityArg(state));
    scene.renderer.render(*scene.stage, scene.target); // warm the raster cache
    for (auto _ : state) {
        scene.turn();
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage, scene.target));
    }
    state.counters["rasters"] = double(scene.renderer.cache().rastersMade());
    state.counters["repainted"] = scene.renderer.lastRepaintedArea() / (state.range(0) * state.range(1));
}

// The same frame painted whole, as after a resize or on a new target.
void fullRepaint(benchmark::State& state)
{
    BusyScene scene(int(state.range(0)), int(state.range(1)), qualityArg(state));
    scene.renderer.render(*scene.stage, scene.target);
    for (auto _ : state) {
        scene.turn();
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage, scene.target, true));
    }
}

// The same frame with every raster made afresh: what the first frame of a new screen costs.
void coldFrame(benchmark::State& state)
{
    BusyScene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        scene.renderer.reset();
        scene.turn();
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage, scene.target));
    }
}

void unchangedFrame(benchmark::State& state)
{
    BusyScene scene(int(state.range(0)), int(state.range(1)));
    scene.renderer.render(*scene.stage, scene.target);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.renderer.render(*scene.stage, scene.target));
}

} // namespace

BENCHMARK(busyFrame)->ArgsProduct({{1280, 1920}, {800, 1080}, {0, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(fullRepaint)->ArgsProduct({{1280, 1920}, {800, 1080}, {0, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(coldFrame)->Args({1280, 800})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedFrame)->Args({1280, 800})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
