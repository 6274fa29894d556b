#pragma once

#include "app/loading/Resources.h"

#include <map>
#include <string>

namespace app {

// The directed-play creatures' sprite sheets by type ("Chicken", "Ladybird", "Monster1", "Monster2",
// "Penguin1", "Penguin2", "Glimmet1", "Glimmet2"), and whether each can be used.
class DirectedPlaySheets {
public:
    static const std::map<std::string, Resources::SpriteSheet>& all();

    // Checks each sheet at start without decoding it: its frame list reads and its picture's header
    // is whole and holds every frame. Each file that fails is reported as an asset fault.
    static void check();
    // False for an unknown type and once a file of the type's sheet was reported.
    static bool usable(const std::string& type);
    // Every type of the narrative's creatures ("Monster": "Monster1" and "Monster2") is usable.
    static bool narrativeUsable(const std::string& narrative);
};

} // namespace app
