// bench-deps: app_scene_colouring app_drawing platform_device platform_render platform_library platform_storage PkgConfig::CAIRO
// Colouring at 1920x1080: one frame of a crayon stroke on the colouring canvas (the large crayon's
// smoothing and the stamps a stroke of 200 stamps a second lays in a 60 Hz frame, under the line art,
// and the repaint of what they changed), the save's draw of the page on the main loop, and the PNG
// encode the album's worker does. Targets: a stroke frame under 2 ms of CPU; the save's main-loop
// part under one frame (the encode runs off it).
#include "app/drawing/CrayonTool.h"
#include "app/drawing/SimpleCanvas.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/MovieClip.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace platform;

namespace {

struct ColouringScreen {
    SymbolLibrary library;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1920, 1080);
    std::shared_ptr<DisplayObjectContainer> container;
    std::shared_ptr<app::SimpleCanvas> canvas;
    std::shared_ptr<app::CrayonTool> crayon;
    std::vector<Point> path;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    Renderer renderer;

    ColouringScreen()
    {
        library.loadFolder(ZZ_ASSETS_DIR);
        const double scale = 1080 / 800.0;
        auto root = stage->addChild(std::make_shared<Sprite>());
        root->setScaleX(scale);
        root->setScaleY(scale);
        root->setX(std::floor((1920 - 1280 * scale) / 2));
        auto skin = library.createMovieClip("ColouringSceneSkin");
        root->addChild(skin);
        container = std::dynamic_pointer_cast<DisplayObjectContainer>(skin->getChildByName("canvas_container"));
        const Rectangle rect = container->getRect(*skin);
        container->removeChildren();
        canvas = app::SimpleCanvas::create(rect.width, rect.height, 0xFFFFFFFF, 0.65);
        container->addChild(canvas);
        auto art = library.createMovieClip("Number8Picture0");
        auto overlay = BitmapData::create(int(rect.width), int(rect.height), true, 0);
        Renderer::drawInto(*overlay, *art);
        container->addChild(std::make_shared<Bitmap>(overlay, PixelSnapping::Auto, true));
        auto icon = std::dynamic_pointer_cast<DisplayObjectContainer>(library.createMovieClip("ColouringCrayonIcon_L"));
        crayon = app::BaseTool::create<app::CrayonTool>("large", icon, library.createMovieClip("BrushTip_L"),
                                                        0xE53935u, 22);
        crayon->seed(1);
        // A zigzag over the page, 22 units a frame at the large crayon's spacing: some 3 stamps a
        // frame, the 200 a second of a fast child.
        for (int k = 0; k < 400; ++k)
            path.push_back({double(40 + (k * 22) % 600), 40 + 420 * std::abs(std::sin(k * 0.05))});
        renderer.render(*stage, target);
    }
    ~ColouringScreen() { cairo_surface_destroy(target); }
};

void BM_CrayonStrokeFrame(benchmark::State& state)
{
    ColouringScreen screen;
    std::size_t i = 0;
    double repainted = 0, frames = 0;
    screen.crayon->startDraw(*screen.canvas, screen.path[0].x, screen.path[0].y);
    for (auto _ : state) {
        if (++i == screen.path.size()) {
            i = 1;
            screen.crayon->startDraw(*screen.canvas, screen.path[0].x, screen.path[0].y);
        }
        screen.crayon->updateDraw(*screen.canvas, screen.path[i].x, screen.path[i].y);
        screen.renderer.render(*screen.stage, screen.target);
        repainted += screen.renderer.lastRepaintedArea();
        frames += 1;
    }
    state.counters["repainted_px"] = repainted / std::max(1.0, frames);
}
BENCHMARK(BM_CrayonStrokeFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// What the save button does on the main loop: the page drawn on white, unturned.
void BM_SaveDrawOnMainLoop(benchmark::State& state)
{
    ColouringScreen screen;
    const Rectangle bounds = screen.container->getRect(*screen.container);
    for (auto _ : state) {
        auto picture = BitmapData::create(int(std::ceil(bounds.width)), int(std::ceil(bounds.height)), false,
                                          0xFFFFFFFF);
        Renderer::drawInto(*picture, *screen.container);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_SaveDrawOnMainLoop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// What the album's worker does with it.
void BM_SaveEncodeOnWorker(benchmark::State& state)
{
    ColouringScreen screen;
    const Rectangle bounds = screen.container->getRect(*screen.container);
    auto picture = BitmapData::create(int(std::ceil(bounds.width)), int(std::ceil(bounds.height)), false, 0xFFFFFFFF);
    Renderer::drawInto(*picture, *screen.container);
    double bytes = 0;
    for (auto _ : state) {
        auto png = picture->encodePngBytes();
        bytes = png ? double(png->size()) : 0;
    }
    state.counters["png_bytes"] = bytes;
}
BENCHMARK(BM_SaveEncodeOnWorker)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
