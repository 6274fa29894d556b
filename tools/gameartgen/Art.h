#pragma once

#include <string>

namespace gameartgen {

// The board's place on the screen (design units) and the tray's slots.
inline constexpr double BOARD_X = 90;
inline constexpr double BOARD_Y = 80;
inline constexpr double SLOT_SCALE = 0.55;

// The library file of the jigsaw: its scene skin, the templates "JigsawTemplate6" and "...9", the
// piece clips with their masks and the three pictures of each number 1 to 20.
std::string jigsawLibrary();
// The library file of the hidden-number game: its scene skin, the three busy pictures with their
// number slots and, for each number 1 to 20, the number clip, its outline and its hint.
std::string hiddenNumberLibrary();

} // namespace gameartgen
