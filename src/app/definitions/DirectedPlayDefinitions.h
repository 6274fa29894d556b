#pragma once

#include <array>

namespace app {

// The narratives of directed play. Each names its creatures' art and its music ("MUSIC_" + narrative).
struct DirectedPlayDefinitions {
    static constexpr const char* CHICKEN = "Chicken";
    static constexpr const char* MONSTER = "Monster";
    static constexpr const char* GLIMMET = "Glimmet";
    static constexpr const char* LADYBIRD = "Ladybird";
    static constexpr const char* PENGUIN = "Penguin";

    // The hub picks each round's narrative from these, in this order.
    static constexpr std::array<const char*, 5> DIRECTED_PLAY_NARRATIVES = {CHICKEN, MONSTER, GLIMMET, LADYBIRD,
                                                                            PENGUIN};
};

} // namespace app
