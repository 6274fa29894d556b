// bench-deps: app_scene_game_freeplay_jigsaw app_scene_game_freeplay_hidden_number app_loading platform_render platform_library platform_timeline PkgConfig::CAIRO
// The free-play games' heavy moments at 1920x1080, headless, laid out as the launcher does (design
// height 800 scaled to the stage, centred).
// dragFrame: a piece of a 9-piece jigsaw (with the faint whole picture on the board) is carried across
// the picture, a new position each frame, and the renderer repaints what changed. The piece's picture
// is a cached subtree, so a frame costs blits, not the picture's vectors.
// hiddenPictureBuild: one busy hidden-number picture built, slots trimmed and copies made.
// Targets: a drag frame under 4 ms of CPU, a picture build under 50 ms.
#include "app/loading/AssetProvider.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameLevel.h"
#include "app/scene/game/freeplay/jigsaw/JigsawDragDropManager.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameLevel.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPiece.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/MovieClip.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>

using namespace platform;

namespace {

SymbolLibrary& library()
{
    static const bool loaded = (SymbolLibrary::defaultLibrary().loadFolder(ZZ_ASSETS_DIR), true);
    (void)loaded;
    return SymbolLibrary::defaultLibrary();
}

struct Screen {
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> design = std::make_shared<Sprite>();
    cairo_surface_t* target;
    Renderer renderer;

    Screen(int width, int height)
        : stage(std::make_shared<Stage>(width, height)),
          target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    {
        const double scale = height / 800.0;
        design->setScaleX(scale);
        design->setScaleY(scale);
        design->setX((width - 1280 * scale) / 2);
        stage->addChild(design);
    }
    ~Screen() { cairo_surface_destroy(target); }
};

void dragFrame(benchmark::State& state)
{
    Screen screen(int(state.range(0)), int(state.range(1)));
    auto assets = std::make_shared<app::AssetProvider>(library());
    auto level = app::JigsawGameLevel::create(assets->getMovieClip("JigsawTemplate9"), "Jigsaw18Level2", assets, 9,
                                              true, std::make_shared<Signal<>>(), std::make_shared<Signal<>>());
    screen.design->addChild(level);
    auto piece = level->jigsawPieces().front();
    // Held: the piece in the drag layer at full size, as a pick-up leaves it.
    level->dragDropManager()->addChild(piece);
    piece->setScaleX(1);
    piece->setScaleY(1);
    screen.renderer.render(*screen.stage, screen.target);
    double t = 0, repainted = 0;
    for (auto _ : state) {
        t += 0.05;
        piece->setX(420 + 220 * std::sin(t));
        piece->setY(350 + 150 * std::cos(1.3 * t));
        benchmark::DoNotOptimize(screen.renderer.render(*screen.stage, screen.target));
        repainted += screen.renderer.lastRepaintedArea();
    }
    state.counters["repainted"] = repainted / double(state.iterations()) / double(state.range(0) * state.range(1));
    state.counters["images"] = double(screen.renderer.subtreeCache().imagesMade());
    level->destroy();
}

void hiddenPictureBuild(benchmark::State& state)
{
    auto assets = std::make_shared<app::AssetProvider>(library());
    for (auto _ : state) {
        auto level = app::HiddenNumberGameLevel::create(
            assets->getMovieClip("HiddenNumberGameLevel3"), 17, 7, assets,
            std::make_shared<app::HiddenNumberGameLevel::ItemFoundSignal>(), std::make_shared<Signal<>>());
        benchmark::DoNotOptimize(level.get());
        level->destroy();
    }
}

} // namespace

BENCHMARK(dragFrame)->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(hiddenPictureBuild)->Unit(benchmark::kMillisecond);
