#pragma once

#include <memory>

#include <pugixml.hpp>

namespace platform {
class DisplayObjectContainer;
}

namespace hive {
class TransitionTable;
}

namespace app {

class IAssetProvider;

// Turns the transition elements of a scene element (id, assetID) into wipes over the container.
class KobbleSceneTransitionFactory {
public:
    // The given table filled (a later id replaces an earlier one), or a new one. A wipe clip the
    // library lacks is the asset provider's error.
    static std::shared_ptr<hive::TransitionTable>
    createTransitions(const pugi::xml_node& sceneNode,
                      const std::shared_ptr<platform::DisplayObjectContainer>& container, const IAssetProvider& assets,
                      std::shared_ptr<hive::TransitionTable> table = nullptr);
};

} // namespace app
