/*
 * Gathers the embedded sheets into one table, pairing each image with its frame list, for code
 * that goes through them all.
 */
#include "app/loading/Resources.h"

namespace app {

const std::array<Resources::SpriteSheet, 11>& Resources::spriteSheets()
{
    // The pairs are references to the static entries, so nothing is copied. The count is part of
    // the type here and in the header: a twelfth row needs both changed, and too few rows would
    // leave references unbound, which does not compile.
    static const std::array<SpriteSheet, 11> sheets{{
        {ChickenCollectItemsRetinaSpriteSheet, ChickenCollectItemsRetinaSpriteSheetData},
        {LadybirdCollectItemsRetinaSpriteSheet, LadybirdCollectItemsRetinaSpriteSheetData},
        {PenguinCollectItemsRetinaSpriteSheet, PenguinCollectItemsRetinaSpriteSheetData},
        {ChickenDirectedPlayRetinaSpriteSheet, ChickenDirectedPlayRetinaSpriteSheetData},
        {LadybirdDirectedPlayRetinaSpriteSheet, LadybirdDirectedPlayRetinaSpriteSheetData},
        {Monster1DirectedPlayRetinaSpriteSheet, Monster1DirectedPlayRetinaSpriteSheetData},
        {Monster2DirectedPlayRetinaSpriteSheet, Monster2DirectedPlayRetinaSpriteSheetData},
        {Penguin1DirectedPlayRetinaSpriteSheet, Penguin1DirectedPlayRetinaSpriteSheetData},
        {Penguin2DirectedPlayRetinaSpriteSheet, Penguin2DirectedPlayRetinaSpriteSheetData},
        {Glimmet1DirectedPlayRetinaSpriteSheet, Glimmet1DirectedPlayRetinaSpriteSheetData},
        {Glimmet2DirectedPlayRetinaSpriteSheet, Glimmet2DirectedPlayRetinaSpriteSheetData},
    }};
    return sheets;
}

} // namespace app
