#pragma once

// Plays the one-to-one game as a child would, through the test runtime's pointer: items dragged
// from the conveyor to creatures, the counter and the finish button tapped, a sideways swipe.

#include "app/scene/game/directed_play/DirectedPlaySpawner.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameManager.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameObjectTarget.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <memory>

namespace one_to_one_test {

class OneToOnePlayer {
public:
    OneToOnePlayer(platform::TestRuntime& rt, std::shared_ptr<app::OneToOneGameManager> manager)
        : rt(rt), manager(std::move(manager))
    {
    }

    // A design point of the game (the manager's space) on the stage.
    platform::Point onStage(platform::Point design) const { return manager->localToGlobal(design); }
    static platform::Point originOnStage(const platform::DisplayObject& o)
    {
        return o.parent()->localToGlobal({o.x(), o.y()});
    }
    static platform::Point centreOnStage(const platform::DisplayObject& o)
    {
        auto box = o.getBounds(*o.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // A conveyor slot that shows its item, well inside the screen.
    std::shared_ptr<app::DirectedPlaySpawner> readySlot() const
    {
        for (const auto& s : manager->spawnerList())
            if (s->isShowing() && s->x() > 150 && s->x() < 950)
                return s;
        return nullptr;
    }

    // Presses a slot's item and carries it to a stage point (one frame there, still held).
    void pickFromConveyorTo(platform::Point to)
    {
        auto slot = readySlot();
        ASSERT_TRUE(slot) << "no item on the conveyor";
        auto from = originOnStage(*slot);
        rt.press(from.x, from.y);
        rt.step();
        rt.move(to.x, to.y);
        rt.step();
    }
    void releaseAt(platform::Point at)
    {
        rt.release(at.x, at.y);
        rt.step();
    }
    // An item from the conveyor to the creature.
    void give(int creatureIndex)
    {
        auto creature = manager->creature(creatureIndex);
        ASSERT_TRUE(creature) << "no creature " << creatureIndex;
        auto at = originOnStage(*creature);
        pickFromConveyorTo(at);
        releaseAt(at);
    }
    void tapCounter(const platform::DisplayObject& counter)
    {
        auto c = centreOnStage(counter);
        rt.click(c.x, c.y);
        rt.step();
    }
    void tapFinish(const hive::MobileMovieClipButton& finish)
    {
        auto c = centreOnStage(finish);
        rt.click(c.x, c.y);
        rt.step();
    }
    // A drag over an empty part of the game, dx design units sideways and dy down.
    void swipe(double dx, double dy)
    {
        auto from = onStage({1040, 480});
        auto to = onStage({1040 + dx, 480 + dy});
        rt.press(from.x, from.y);
        rt.step();
        rt.move((from.x + to.x) / 2, (from.y + to.y) / 2);
        rt.move(to.x, to.y);
        rt.release(to.x, to.y);
        rt.step();
    }

    platform::TestRuntime& rt;
    std::shared_ptr<app::OneToOneGameManager> manager;
};

} // namespace one_to_one_test
