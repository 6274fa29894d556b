/*
 * Ties the shared group game fixture to the addition scene and its view, and counts what a round
 * shows: filled slots, silhouettes and glowing creatures. The counts are read from the live
 * manager at each call, so they follow the moves with nothing to reset. They need a started round
 * whose addition view is still current.
 */
#pragma once

#include "../GroupGameFixture.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/IDirectedPlayDropTarget.h"
#include "hive/dragdrop/DropTarget.h"
#include "app/scene/game/directed_play/addition/AdditionGameDraggable.h"
#include "app/scene/game/directed_play/addition/AdditionGameManager.h"
#include "app/scene/game/directed_play/addition/AdditionGameScene.h"
#include "app/scene/game/directed_play/addition/AdditionGameSceneView.h"
#include "app/scene/game/directed_play/addition/AdditionVoxController.h"
#include "platform/timeline/MovieClip.h"

namespace addition_test {

class AdditionFixture : public group_game_test::GroupGameFixture<app::AdditionGameScene, app::AdditionGameSceneView> {
protected:
    AdditionFixture() : GroupGameFixture("addition_game_scene", "AdditionGameSceneSkin") {}

    // Null once the game has moved on to next_scene, whose view is not an addition view.
    std::shared_ptr<app::AdditionGameManager> manager() const
    {
        auto v = view();
        return v ? v->additionGameManager() : nullptr;
    }
    // The player shares ownership of the manager current at this call, so each new round needs a
    // new player.
    group_game_test::GroupPlayer player() { return group_game_test::GroupPlayer(rt, manager()); }
    // A point well inside the zone, and one far outside it.
    inline static const platform::Point IN_ZONE{530, 330};
    inline static const platform::Point OUTSIDE{1040, 770};

    int placedInSlots() const
    {
        int n = 0;
        for (const auto& s : manager()->slots())
            if (s->draggable())
                ++n;
        return n;
    }
    // A filled slot is left out even if its skin stands on "show", so only places still offered as
    // empty count.
    int silhouettes() const
    {
        int n = 0;
        for (const auto& s : manager()->slots())
            if (!s->draggable() && s->skin()->currentLabel() == std::optional<std::string>("show"))
                ++n;
        return n;
    }
    int highlighted() const
    {
        int n = 0;
        for (const auto& c : manager()->placedCreatures())
            if (c->isHighlighted())
                ++n;
        return n;
    }
    // The view's own controller stops listening: the help is driven by hand.
    void silenceHost() { view()->voxController()->destroy(); }
};

} // namespace addition_test
