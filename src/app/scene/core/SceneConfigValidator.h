#pragma once

#include <string>

#include <pugixml.hpp>

namespace platform {
class SymbolLibrary;
}

namespace app {

// Checks a scene configuration before anything is built from it, so that a fault stops the start
// rather than surfacing when a child presses a button: every class is known to KobbleSceneFactory,
// every navigation target names a scene where the scene's managers reach, every skinID and every
// transition's assetID is a clip in the symbol library. Throws std::runtime_error naming the file,
// the scene and the value.
class SceneConfigValidator {
public:
    static void validate(const pugi::xml_node& rootSceneNode, const std::string& fileName,
                         const platform::SymbolLibrary& library);
};

} // namespace app
