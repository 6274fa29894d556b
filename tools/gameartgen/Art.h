#pragma once

#include <string>

namespace gameartgen {

// The board's place on the screen (design units) and the tray's slots. The games menu's buttons take
// the left edge, the hub's strip the top and its activity wheel the right edge, so the game keeps to
// x 170 to 1090 and y below 120.
inline constexpr double BOARD_X = 200;
inline constexpr double BOARD_Y = 170;
// The pictures are drawn at 600 by 450 and shown at this scale.
inline constexpr double PICTURE_SCALE = 0.8;
// The size pieces wait at in the tray: the six larger pieces have more room.
inline constexpr double SLOT_SCALE_6 = 0.7;
inline constexpr double SLOT_SCALE_9 = 0.55;

// The library file of the jigsaw: its scene skin, the templates "JigsawTemplate6" and "...9", the
// piece clips with their masks and the three pictures of each number 1 to 20.
std::string jigsawLibrary();
// The library file of the hidden-number game: its scene skin, the three busy pictures with their
// number slots and, for each number 1 to 20, the number clip, its outline and its hint.
std::string hiddenNumberLibrary();

} // namespace gameartgen
