/*
 * Sets up a single level without the scene and view around it, so a test takes the view's part: it
 * steps the level through frame(), listens to the correct and complete signals and decides when to
 * call the callbacks they carry. makeLevel() has to come first, because the other helpers use the
 * level without checking it. The retina flag, random source, assets directory and frame cache are
 * shared by the process and are put back in the destructor.
 */
#pragma once

// One collect-items level on the shipped art, on a stage of 1920 by 1000, driven through the test
// runtime's pointer; frames step the level as the view does.

#include "../../../SceneTestSupport.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsAssetFactory.h"
#include "app/scene/game/freeplay/collect_items/CollectItemsGameLevel.h"
#include "app/scene/game/freeplay/collect_items/CollectableItem.h"
#include "app/scene/game/freeplay/collect_items/CollectableItemDropTarget.h"
#include "app/scene/game/freeplay/collect_items/IncorrectItem.h"
#include "app/scene/game/freeplay/collect_items/RectConstraintDragDropManager.h"
#include "platform/core/Random.h"
#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace collecttest {

class LevelTest : public scenetest::SceneFixture {
protected:
    LevelTest()
    {
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::CollectItemsAssetFactory::isRetina = true;
        platform::setRandomSource([] { return 0.3; });
        counterClip = library.createMovieClip("CollectItemsCounter");
        counter = std::make_shared<app::MovieClipCounter>(counterClip);
    }
    ~LevelTest() override
    {
        // The level goes before the counter it was given, so it never outlives a working counter.
        if (level)
            level->destroy();
        if (counter)
            counter->destroy();
        platform::setRandomSource({});
        app::CollectItemsAssetFactory::isRetina = false;
        app::SpriteSheetClip::purgeFrameCache();
        app::EmbeddedAsset::setAssetsDir({});
    }

    // n is the number of creatures to collect, index picks the clip. A level made earlier is not
    // destroyed here; a test that makes several must destroy the last one first.
    void makeLevel(unsigned n, int index = 1)
    {
        auto clip = library.createMovieClip("CollectItemsGameLevel" + std::to_string(index));
        level = app::CollectItemsGameLevel::create(clip, counter, n, correct, complete, config);
        area->addChild(level);
    }
    // Frames of the level and the runtime together.
    void frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            level->update();
            rt.step();
        }
    }
    // An object's x and y are in its parent's space, hence the parent converts them to the stage
    // coordinates the pointer needs.
    platform::Point onStage(const platform::DisplayObject& o) const
    {
        return o.parent()->localToGlobal({o.x(), o.y()});
    }
    platform::Point jarOnStage() const { return onStage(*level->dropTargetBucket()); }
    // Press on a creature, carry it in a few frames to a stage point, release there.
    void drag(const app::CollectableItem& item, platform::Point to, int steps = 6)
    {
        const auto from = onStage(item);
        rt.press(from.x, from.y);
        frame();
        for (int i = 1; i <= steps; ++i) {
            // The product is taken before the division and is floating point, so nothing is cut
            // off: of 6 steps, the third is halfway and the last is on the target.
            rt.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
            frame();
        }
        rt.release(to.x, to.y);
        frame();
    }
    // Null once all are in the jar or on their way there.
    std::shared_ptr<app::CollectableItem> freeCreature() const
    {
        for (const auto& c : level->collectableItems())
            if (!c->isInBucket() && !c->isDocking())
                return c;
        return nullptr;
    }

    std::shared_ptr<platform::Sprite> area = designArea();
    std::shared_ptr<platform::MovieClip> counterClip;
    std::shared_ptr<app::MovieClipCounter> counter;
    std::shared_ptr<app::CollectItemsGameLevel::CorrectPlacementSignal> correct =
        std::make_shared<app::CollectItemsGameLevel::CorrectPlacementSignal>();
    std::shared_ptr<app::CollectItemsGameLevel::CompleteSignal> complete =
        std::make_shared<app::CollectItemsGameLevel::CompleteSignal>();
    std::shared_ptr<app::CollectItemsGameLevel> level;
};

} // namespace collecttest
