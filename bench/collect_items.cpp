// bench-deps: app_scene_game_freeplay_collect_items platform_testing platform_library
// The collect-items game's per-frame cost. physicsStep: one behaviour and collision step of 60
// wandering creatures among 10 push zones and the jar (each creature's frame, its wander step, then
// the collision pass over every pair). draggedFrame: one whole frame of a level of twenty creatures
// and ten wrong ones on a 1920x1080 stage while a creature is carried about: input, the level's
// update, the drag, and the repaint; at the quality the app plays at ("low", /0) and at "high" (/1),
// which only the number panel's slides and its shown state use.
// Targets: the step under 0.5 ms; the frame's CPU under 8 ms.
#include "app/loading/EmbeddedAsset.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsAssetFactory.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameLevel.h"
#include "app/scene/game/freeplay/collect_items/CollectableItem.h"
#include "app/scene/game/freeplay/collect_items/CollectableItemDropTarget.h"
#include "app/scene/game/freeplay/collect_items/CollisionManager.h"
#include "app/scene/game/freeplay/collect_items/CollisionZone.h"
#include "app/scene/game/freeplay/collect_items/IncorrectItem.h"
#include "platform/core/Debug.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace app;

namespace {

struct QuietTrace {
    QuietTrace() { previous = platform::setTraceSink([](const std::string&) {}); }
    ~QuietTrace() { platform::setTraceSink(previous); }
    platform::TraceSink previous;
};

platform::SymbolLibrary& library()
{
    static const bool loaded = (platform::SymbolLibrary::defaultLibrary().loadFolder(ZZ_ASSETS_DIR), true);
    (void)loaded;
    return platform::SymbolLibrary::defaultLibrary();
}

void physicsStep(benchmark::State& state)
{
    QuietTrace quiet;
    EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
    CollectItemsAssetFactory::isRetina = true;
    auto meadow = std::make_shared<platform::Sprite>();
    auto zone = std::make_shared<platform::Sprite>();
    zone->graphics().beginFill(0x00FF00);
    zone->graphics().drawRect(-500, -300, 1000, 600);
    zone->setX(640);
    zone->setY(400);
    meadow->addChild(zone);
    CollisionManager manager;
    auto jarClip = library().createMovieClip("CollectItemsJar");
    jarClip->setX(640);
    jarClip->setY(650);
    meadow->addChild(jarClip);
    auto jar = hive::DropTarget::create<CollectableItemDropTarget>(jarClip);
    manager.registerCollidable(jar.get());
    std::vector<std::shared_ptr<IncorrectItem>> creatures;
    const char* kinds[] = {"Chicken", "Penguin", "Ladybird"};
    for (int i = 0; i < 60; ++i) {
        auto placeholder = std::make_shared<platform::Shape>();
        placeholder->setX(180 + (i % 10) * 90);
        placeholder->setY(160 + (i / 10) * 90);
        placeholder->setScaleX(0.8);
        placeholder->setScaleY(0.8);
        meadow->addChild(placeholder);
        auto c = IncorrectItem::create(CollectItemsAssetFactory::getSpriteSheetClip(kinds[i % 3]), placeholder, zone);
        meadow->addChild(c);
        manager.registerCollidable(c.get());
        creatures.push_back(c);
    }
    std::vector<std::shared_ptr<CollisionZone>> zones;
    for (int i = 0; i < 10; ++i) {
        auto clip = std::make_shared<platform::Shape>();
        clip->graphics().beginFill(0);
        clip->graphics().drawRect(0, 0, 80, 60);
        clip->setX(100 + i * 110);
        clip->setY(i % 2 ? 120 : 700);
        clip->setRotation(i % 2 ? 90 : 270);
        meadow->addChild(clip);
        zones.push_back(std::make_shared<CollisionZone>(clip));
        manager.registerCollidable(zones.back().get());
    }
    for (auto _ : state) {
        for (const auto& c : creatures)
            c->update();
        manager.update();
    }
    state.counters["participants"] = double(manager.collidables().size());
    manager.destroy();
    for (const auto& c : creatures)
        c->destroy();
    jar->destroy();
    SpriteSheetClip::purgeFrameCache();
}
BENCHMARK(physicsStep)->Unit(benchmark::kMicrosecond);

void draggedFrame(benchmark::State& state)
{
    QuietTrace quiet;
    EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
    CollectItemsAssetFactory::isRetina = true;
    platform::TestRuntime rt(1920, 1080);
    // The app plays at its default quality, "low"; the panel raises it only while it moves or is down.
    rt.stage().setQuality(state.range(0) ? "high" : "low");
    auto area = std::make_shared<platform::Sprite>();
    const double scale = 1080 / 800.0;
    area->setScaleX(scale);
    area->setScaleY(scale);
    area->setX((1920 - 1280 * scale) / 2);
    rt.stage().addChild(area);
    auto counter = std::make_shared<MovieClipCounter>(library().createMovieClip("CollectItemsCounter"));
    auto level = CollectItemsGameLevel::create(library().createMovieClip("CollectItemsGameLevel1"), counter, 20,
                                               std::make_shared<CollectItemsGameLevel::CorrectPlacementSignal>(),
                                               std::make_shared<CollectItemsGameLevel::CompleteSignal>(), nullptr);
    area->addChild(level);
    rt.step();
    // A creature held and carried round in a circle.
    const auto& item = level->collectableItems().front();
    const auto at = item->parent()->localToGlobal({item->x(), item->y()});
    rt.press(at.x, at.y);
    rt.step();
    int i = 0;
    for (auto _ : state) {
        const double a = (i++ % 60) * 6.283185307179586 / 60;
        rt.move(at.x + 150 * std::cos(a), at.y + 100 * std::sin(a));
        level->update();
        rt.step();
    }
    rt.release(at.x, at.y);
    level->destroy();
    counter->destroy();
    SpriteSheetClip::purgeFrameCache();
}
BENCHMARK(draggedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
