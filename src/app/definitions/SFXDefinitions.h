/*
 * Holds sound ids as compile-time C strings, so that callers name a constant rather than repeat a
 * literal. The text identifies the sound, not the constant: several constants carry the same text
 * and so stand for one sound. Because these are plain char pointers, == between two of them
 * compares addresses; compare the text through std::string_view instead.
 */
#pragma once

namespace app {

// Sound ids: the linkage names of the sounds in the library. The directed-play games' music is
// "MUSIC_" followed by the round's narrative.
struct SFXDefinitions {
    // These three ids are upper case throughout, unlike the narrative tracks below, which keep the
    // narrative's own capitals.
    static constexpr const char* MUSIC_COLLECT = "MUSIC_COLLECT";
    static constexpr const char* MUSIC_HIDDEN = "MUSIC_HIDDEN";
    static constexpr const char* MUSIC_JIGSAW = "MUSIC_JIGSAW";
    // The part after the prefix matches DirectedPlayDefinitions letter for letter: "MUSIC_" +
    // "Chicken" gives "MUSIC_Chicken". A change of spelling or case on one side alone breaks that
    // match.
    static constexpr const char* MUSIC_CHICKEN = "MUSIC_Chicken";
    static constexpr const char* MUSIC_LADYBIRD = "MUSIC_Ladybird";
    static constexpr const char* MUSIC_MONSTER = "MUSIC_Monster";
    static constexpr const char* MUSIC_GLIMMET = "MUSIC_Glimmet";
    static constexpr const char* MUSIC_PENGUIN = "MUSIC_Penguin";
    // BaseTool starts this one when a stroke's stamps land on the canvas and holds the instance
    // until the stroke ends or leaves it.
    static constexpr const char* SFX_DRAWING_LOOP = "sfx_drawing_loop";
    // SFX_CRAYON_SELECT and SFX_NIB_SELECT repeat this text, so renaming the sound means changing
    // all three.
    static constexpr const char* SFX_DRAWING_CRAYON_SELECT = "sfx_drawing_crayon_select";
    static constexpr const char* SFX_DRAWING_SAVE_PICTURE = "sfx_drawing_save_picture";
    static constexpr const char* SFX_DRAWING_THUMBNAIL_BUTTON_SELECT = "sfx_drawing_thumbnail_button_select";
    static constexpr const char* SFX_TITLE_PLAY_BUTTON = "sfx_title_play_button";
    static constexpr const char* SFX_TITLE_PARENT_MENU = "sfx_title_parent_menu";
    static constexpr const char* SFX_PARENTS_EXIT = "sfx_parents_exit";
    static constexpr const char* SFX_PARENTS_SUBMENU = "sfx_parents_submenu";
    static constexpr const char* SFX_PARENTS_TAB = "sfx_parents_tab";
    static constexpr const char* SFX_NUMBER_SELECT = "sfx_number_select";
    static constexpr const char* SFX_ARROW_SELECT = "sfx_arrow_select";
    static constexpr const char* SFX_PIBBETKOBBLE_TOGGLE = "sfx_pibbetkobble_toggle";
    static constexpr const char* SFX_WHEEL_TURN = "sfx_wheel_turn";
    static constexpr const char* SFX_WHEEL_BUTTON_SELECT = "sfx_wheel_button_select";
    static constexpr const char* SFX_VIDEO_BUTTON_SELECT = "sfx_video_button_select";
    static constexpr const char* SFX_CRAYON_SELECT = "sfx_drawing_crayon_select";
    // The nib shares the crayon's sound.
    static constexpr const char* SFX_NIB_SELECT = "sfx_drawing_crayon_select";
    // Same text as SFX_DRAWING_SAVE_PICTURE; the value keeps the "drawing" part that this
    // constant's name drops.
    static constexpr const char* SFX_SAVE_PICTURE = "sfx_drawing_save_picture";
    // Same text as SFX_DRAWING_THUMBNAIL_BUTTON_SELECT, so the two must change together.
    static constexpr const char* SFX_THUMBNAIL_BUTTON_SELECT = "sfx_drawing_thumbnail_button_select";
    static constexpr const char* SFX_JIGSAW_CORRECT = "sfx_jigsaw_correct";
    static constexpr const char* SFX_JIGSAW_PICKUP = "sfx_jigsaw_pickup";
    static constexpr const char* SFX_JIGSAW_WRONG_ANSWER = "sfx_jigsaw_wrong_answer";
    static constexpr const char* SFX_JIGSAW_PAYOFF = "sfx_jigsaw_payoff";
    static constexpr const char* SFX_HIDDEN_NUMBER_FOUND = "sfx_hidden_number_found";
    static constexpr const char* SFX_HIDDEN_PAYOFF = "sfx_hidden_payoff";
    static constexpr const char* SFX_HIDDEN_SCENE_CHANGE = "sfx_hidden_scene_change";
    static constexpr const char* SFX_HIDDEN_TAP_SCREEN = "sfx_hidden_tap_screen";
    static constexpr const char* SFX_COLLECT_BUCKET = "sfx_collect_bucket";
    static constexpr const char* SFX_COLLECT_WRONG_ANSWER = "sfx_collect_wrong_answer";
    static constexpr const char* SFX_TRACE_CORRECT = "sfx_trace_correct";
    static constexpr const char* SFX_TRACE_NUMBER_APPEAR_LOOP = "sfx_trace_number_appear_loop";
    static constexpr const char* SFX_DIRECTED_COUNTER = "sfx_directed_counter";
    static constexpr const char* SFX_DIRECTED_PICK_UP = "sfx_directed_pick_up";
    static constexpr const char* SFX_DIRECTED_PLACE = "sfx_directed_place";
};

} // namespace app
