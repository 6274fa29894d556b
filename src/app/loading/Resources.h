/*
 * Names the image and frame-list files of the creature sheets as constants, so that other code
 * refers to a sheet by identifier and not by path. The entries hold only names and paths; nothing
 * is opened until a caller asks an entry for its file. CachedSpriteSheetClip::load() takes such a
 * pair, and DirectedPlaySheets maps creature types to the directed-play ones.
 */
#pragma once

#include "app/loading/EmbeddedAsset.h"

#include <array>

namespace app {

// The eleven embedded creature sprite sheets, each an image entry and its frame-list entry, built
// from files of the same base name into the assets folder's "spritesheets".
class Resources {
public:
    // Ties an image to the list that cuts it into frames. The members are references, so a pair
    // cannot be reassigned, and the entries it names must outlive it; the static ones below do.
    struct SpriteSheet {
        const EmbeddedAsset& image;
        const EmbeddedAsset& frameList;
    };

    // Being inline, each entry is a single object across the program although it is defined in a
    // header. Its name repeats the identifier, and its path is joined to the assets folder: with
    // the folder "assets", this one is "assets/spritesheets/chicken_collect_items_retina.png".
    static inline const EmbeddedAsset ChickenCollectItemsRetinaSpriteSheet{
        "ChickenCollectItemsRetinaSpriteSheet", "spritesheets/chicken_collect_items_retina.png"};
    // The frame list shares the image's base name and differs in its ending. Its name adds "Data",
    // which keeps the two names distinct for caches that key on them.
    static inline const EmbeddedAsset ChickenCollectItemsRetinaSpriteSheetData{
        "ChickenCollectItemsRetinaSpriteSheetData", "spritesheets/chicken_collect_items_retina.json"};
    static inline const EmbeddedAsset LadybirdCollectItemsRetinaSpriteSheet{
        "LadybirdCollectItemsRetinaSpriteSheet", "spritesheets/ladybird_collect_items_retina.png"};
    static inline const EmbeddedAsset LadybirdCollectItemsRetinaSpriteSheetData{
        "LadybirdCollectItemsRetinaSpriteSheetData", "spritesheets/ladybird_collect_items_retina.json"};
    // The identifier has no number, but the files are those of "penguin1".
    static inline const EmbeddedAsset PenguinCollectItemsRetinaSpriteSheet{
        "PenguinCollectItemsRetinaSpriteSheet", "spritesheets/penguin1_collect_items_retina.png"};
    static inline const EmbeddedAsset PenguinCollectItemsRetinaSpriteSheetData{
        "PenguinCollectItemsRetinaSpriteSheetData", "spritesheets/penguin1_collect_items_retina.json"};
    // From here on come the directed-play sheets, the eight that DirectedPlaySheets::all() lists
    // by type. Renaming a file means changing the path here, since the checks and the loader take
    // it from the entry.
    static inline const EmbeddedAsset ChickenDirectedPlayRetinaSpriteSheet{
        "ChickenDirectedPlayRetinaSpriteSheet", "spritesheets/chicken_directed_play_retina.png"};
    static inline const EmbeddedAsset ChickenDirectedPlayRetinaSpriteSheetData{
        "ChickenDirectedPlayRetinaSpriteSheetData", "spritesheets/chicken_directed_play_retina.json"};
    static inline const EmbeddedAsset LadybirdDirectedPlayRetinaSpriteSheet{
        "LadybirdDirectedPlayRetinaSpriteSheet", "spritesheets/ladybird_directed_play_retina.png"};
    static inline const EmbeddedAsset LadybirdDirectedPlayRetinaSpriteSheetData{
        "LadybirdDirectedPlayRetinaSpriteSheetData", "spritesheets/ladybird_directed_play_retina.json"};
    // Monsters, penguins and glimmets have two sheets each, numbered 1 and 2.
    // DirectedPlaySheets::narrativeUsable() asks for both of a pair.
    static inline const EmbeddedAsset Monster1DirectedPlayRetinaSpriteSheet{
        "Monster1DirectedPlayRetinaSpriteSheet", "spritesheets/monster1_directed_play_retina.png"};
    static inline const EmbeddedAsset Monster1DirectedPlayRetinaSpriteSheetData{
        "Monster1DirectedPlayRetinaSpriteSheetData", "spritesheets/monster1_directed_play_retina.json"};
    static inline const EmbeddedAsset Monster2DirectedPlayRetinaSpriteSheet{
        "Monster2DirectedPlayRetinaSpriteSheet", "spritesheets/monster2_directed_play_retina.png"};
    static inline const EmbeddedAsset Monster2DirectedPlayRetinaSpriteSheetData{
        "Monster2DirectedPlayRetinaSpriteSheetData", "spritesheets/monster2_directed_play_retina.json"};
    static inline const EmbeddedAsset Penguin1DirectedPlayRetinaSpriteSheet{
        "Penguin1DirectedPlayRetinaSpriteSheet", "spritesheets/penguin1_directed_play_retina.png"};
    static inline const EmbeddedAsset Penguin1DirectedPlayRetinaSpriteSheetData{
        "Penguin1DirectedPlayRetinaSpriteSheetData", "spritesheets/penguin1_directed_play_retina.json"};
    static inline const EmbeddedAsset Penguin2DirectedPlayRetinaSpriteSheet{
        "Penguin2DirectedPlayRetinaSpriteSheet", "spritesheets/penguin2_directed_play_retina.png"};
    static inline const EmbeddedAsset Penguin2DirectedPlayRetinaSpriteSheetData{
        "Penguin2DirectedPlayRetinaSpriteSheetData", "spritesheets/penguin2_directed_play_retina.json"};
    static inline const EmbeddedAsset Glimmet1DirectedPlayRetinaSpriteSheet{
        "Glimmet1DirectedPlayRetinaSpriteSheet", "spritesheets/glimmet1_directed_play_retina.png"};
    static inline const EmbeddedAsset Glimmet1DirectedPlayRetinaSpriteSheetData{
        "Glimmet1DirectedPlayRetinaSpriteSheetData", "spritesheets/glimmet1_directed_play_retina.json"};
    static inline const EmbeddedAsset Glimmet2DirectedPlayRetinaSpriteSheet{
        "Glimmet2DirectedPlayRetinaSpriteSheet", "spritesheets/glimmet2_directed_play_retina.png"};
    static inline const EmbeddedAsset Glimmet2DirectedPlayRetinaSpriteSheetData{
        "Glimmet2DirectedPlayRetinaSpriteSheetData", "spritesheets/glimmet2_directed_play_retina.json"};

    // All eleven, in the order above.
    static const std::array<SpriteSheet, 11>& spriteSheets();
};

} // namespace app
