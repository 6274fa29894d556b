/*
 * Gives the subtraction tests their game and the moves and counts they repeat. The base fixture
 * starts the scene; the helpers here go from the current view to the manager and read its slots
 * afresh on each call, so they follow the game as it stands, also after a test starts another one.
 * The slot helpers use the manager without a check, so a game has to be running before they are
 * called.
 */
#pragma once

#include "../GroupGameFixture.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameDraggable.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameManager.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameScene.h"
#include "app/scene/game/directed_play/subtraction/SubtractionGameSceneView.h"
#include "app/scene/game/directed_play/subtraction/SubtractionVoxController.h"
#include "platform/timeline/MovieClip.h"

namespace subtraction_test {

class SubtractionFixture
    : public group_game_test::GroupGameFixture<app::SubtractionGameScene, app::SubtractionGameSceneView> {
protected:
    SubtractionFixture() : GroupGameFixture("subtraction_game_scene", "SubtractionGameSceneSkin") {}

    std::shared_ptr<app::SubtractionGameManager> manager() const
    {
        auto v = view();
        return v ? v->subtractionGameManager() : nullptr;
    }
    group_game_test::GroupPlayer player() { return group_game_test::GroupPlayer(rt, manager()); }
    // A point well inside the take-away zone, and one outside both the zone and the group.
    inline static const platform::Point IN_ZONE{860, 385};
    inline static const platform::Point OUTSIDE{600, 760};

    // The first group slot holding a creature.
    std::shared_ptr<app::DropTargetMarker> firstInGroup() const
    {
        for (const auto& s : manager()->groupSlots())
            if (s->draggable())
                return s;
        return nullptr;
    }
    std::shared_ptr<app::DropTargetMarker> firstInZone() const
    {
        for (const auto& s : manager()->zoneSlots())
            if (s->draggable())
                return s;
        return nullptr;
    }
    // A failed ASSERT leaves this helper and not the test that called it, so tests check the
    // number removed afterwards.
    void takeAway(group_game_test::GroupPlayer& play)
    {
        auto slot = firstInGroup();
        ASSERT_TRUE(slot);
        play.dragFromSlot(*slot, IN_ZONE);
    }
    // Counts empty group slots whose skin stands on "show"; an empty slot on another label, or on
    // none, is not counted.
    int silhouettes() const
    {
        int n = 0;
        for (const auto& s : manager()->groupSlots())
            if (!s->draggable() && s->skin()->currentLabel() == std::optional<std::string>("show"))
                ++n;
        return n;
    }
    int highlighted() const
    {
        int n = 0;
        // An empty slot casts to null and is passed over.
        for (const auto& s : manager()->groupSlots())
            if (auto c = std::dynamic_pointer_cast<app::SubtractionGameDraggable>(s->draggable());
                c && c->isHighlighted())
                ++n;
        return n;
    }
    static std::string label(const std::shared_ptr<platform::MovieClip>& clip)
    {
        auto l = clip ? clip->currentLabel() : std::nullopt;
        return l ? *l : "(none)";
    }
    // Takes the voice controller away, so its own lines and hints cannot disturb the highlights a
    // test sets by hand.
    void silenceHost() { view()->voxController()->destroy(); }
};

} // namespace subtraction_test
