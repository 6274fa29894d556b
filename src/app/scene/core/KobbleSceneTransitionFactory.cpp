/*
 * Fetches the clip named by each transition element, wraps it with the container in a new effector
 * and registers that under the element's id.
 */
#include "app/scene/core/KobbleSceneTransitionFactory.h"

#include "app/loading/IAssetProvider.h"
#include "app/scene/core/KobbleGenericTransitionEffector2D.h"
#include "hive/scene/TransitionTable.h"
#include "platform/timeline/MovieClip.h"

namespace app {

std::shared_ptr<hive::TransitionTable> KobbleSceneTransitionFactory::createTransitions(
    const pugi::xml_node& sceneNode, const std::shared_ptr<platform::DisplayObjectContainer>& container,
    const IAssetProvider& assets, std::shared_ptr<hive::TransitionTable> table)
{
    if (!table)
        table = std::make_shared<hive::TransitionTable>();
    for (auto transition : sceneNode.children("transition")) {
        // Only id and assetID are read; speed and sound stay at the effector's defaults, 1 and
        // none.
        auto clip = assets.getMovieClip(transition.attribute("assetID").value());
        table->registerTransitionWithID(transition.attribute("id").value(),
                                        std::make_shared<KobbleGenericTransitionEffector2D>(clip, container));
    }
    return table;
}

} // namespace app
