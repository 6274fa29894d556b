// bench-deps: app_scene_game_freeplay_number_trace app_drawing platform_render platform_library PkgConfig::CAIRO
// Tracing at 1920x1080: one frame of a stroke across the number 7 (the tool's smoothing, the stamps a
// stroke of 200 stamps a second lays in a 60 Hz frame, and the repaint of what they changed), and the
// stencil of one number. Targets: a stroke frame under 2 ms of CPU, the stencil under 20 ms.
#include "app/drawing/BitmapCachedBrushTool.h"
#include "app/scene/game/freeplay/number_trace/TraceGameCanvas.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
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

struct TracingScreen {
    SymbolLibrary library;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1920, 1080);
    std::shared_ptr<MovieClip> game;
    std::shared_ptr<app::TraceGameCanvas> canvas;
    std::shared_ptr<app::BitmapCachedBrushTool> brush;
    std::vector<Point> path; // along the strokes, in the canvas's units
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    Renderer renderer;

    explicit TracingScreen(int number)
    {
        library.loadFolder(ZZ_ASSETS_DIR);
        hive::SoundManager::quickRegisterSound("sfx_drawing_loop", library.createSound("sfx_drawing_loop"));
        const double scale = 1080 / 800.0;
        auto root = stage->addChild(std::make_shared<Sprite>());
        root->setScaleX(scale);
        root->setScaleY(scale);
        root->setX(std::floor((1920 - 1280 * scale) / 2));
        root->addChild(library.createMovieClip("TraceSceneSkin"));
        game = library.createMovieClip("TraceGame" + std::to_string(number));
        root->addChild(game);
        auto area = std::dynamic_pointer_cast<DisplayObjectContainer>(game->getChildByName("canvas_container"));
        auto shape = game->getChildByName("number_clip");
        const Rectangle rect = area->getRect(*game);
        area->removeChildren();
        canvas = app::TraceGameCanvas::create(rect.width, rect.height, 0x00FFFFFF, 0.75, shape);
        area->addChild(canvas);
        brush = app::BaseTool::create<app::BitmapCachedBrushTool>(nullptr, library.createMovieClip("TraceGameBrushTip"),
                                                                  0xFF6C00u, 4);
        // Through the hot spots, in order, 13.3 units a frame: 200 stamps a second at 60 frames.
        std::vector<Point> spots;
        for (const auto& child : game->children())
            if (child->name().find("zone") != std::string::npos)
                spots.push_back(canvas->globalToLocal(
                    game->localToGlobal({child->x() + child->width() / 2, child->y() + child->height() / 2})));
        for (std::size_t i = 1; i < spots.size(); ++i) {
            const double d = Point::distance(spots[i - 1], spots[i]);
            const int n = std::max(1, int(d / 13.3));
            for (int k = 0; k < n; ++k)
                path.push_back(spots[i - 1] + (spots[i] - spots[i - 1]) * (double(k) / n));
        }
        renderer.render(*stage, target);
    }
    ~TracingScreen() { cairo_surface_destroy(target); }
};

void BM_StrokeFrame(benchmark::State& state)
{
    TracingScreen screen(7);
    std::size_t i = 0;
    double repainted = 0, frames = 0;
    screen.brush->startDraw(*screen.canvas, screen.path[0].x, screen.path[0].y);
    for (auto _ : state) {
        if (++i == screen.path.size()) {
            i = 1;
            screen.brush->startDraw(*screen.canvas, screen.path[0].x, screen.path[0].y);
        }
        screen.brush->updateDraw(*screen.canvas, screen.path[i].x, screen.path[i].y);
        screen.renderer.render(*screen.stage, screen.target);
        repainted += screen.renderer.lastRepaintedArea();
        frames += 1;
    }
    state.counters["repainted_px"] = repainted / std::max(1.0, frames);
}
BENCHMARK(BM_StrokeFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_Stencil(benchmark::State& state)
{
    TracingScreen screen(18);
    for (auto _ : state)
        screen.canvas->buildStencil();
}
BENCHMARK(BM_Stencil)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
