/*
 * Holds scene ids as compile-time C strings; each must equal the id in the configuration XML
 * character for character, since the compiler cannot check one against the other.
 */
#pragma once

namespace app {

// The scene ids of the configuration XML that code navigates to or tests against.
struct SceneDefinitions {
    static constexpr const char* TITLE_SCENE = "title_scene";
    static constexpr const char* PARENTS_SCENE = "parents_scene";
    static constexpr const char* PRIVACY_POLICY_SCENE = "privacy_policy_scene";
    static constexpr const char* APP_STORE_SCENE = "app_store_scene";
    static constexpr const char* NUMBER_SELECT_SCENE = "number_select_scene";
    static constexpr const char* TRACE_SCENE = "trace_scene";
    // The id is shorter than the constant's name: searching the XML for "freeplay_video_scene"
    // would not find it.
    static constexpr const char* FREEPLAY_VIDEO_SCENE = "video_scene";
    static constexpr const char* COLOURING_SCENE = "colouring_scene";
    static constexpr const char* JIGSAW_GAME_SCENE = "jigsaw_game_scene";
    static constexpr const char* DIRECTED_PLAY_INTRO_SCENE = "directed_play_intro_scene";
    // Here too the id lacks the constant's prefix; it is "payoff_scene", while the intro scene's
    // id keeps "directed_play".
    static constexpr const char* DIRECTED_PLAY_PAYOFF_SCENE = "payoff_scene";
    static constexpr const char* ONE_TO_ONE_GAME_SCENE = "one_to_one_game_scene";
    static constexpr const char* FIND_SHAPES_GAME_SCENE = "find_shapes_game_scene";
};

} // namespace app
