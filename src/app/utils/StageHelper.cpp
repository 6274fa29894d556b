/*
 * Holds the stage weakly for the whole app and changes its quality by name; initialise must run
 * first, and the stage must still be alive at each setQuality.
 */
#include "app/utils/StageHelper.h"

#include "app/utils/DebugHelper.h"
#include "platform/display/Stage.h"

#include <stdexcept>
#include <string>

namespace app {

void StageHelper::initialise(platform::Stage& stage)
{
    _stage = std::dynamic_pointer_cast<platform::Stage>(stage.weak_from_this().lock());
    defaultQuality();
}

void StageHelper::setQuality(std::string_view quality)
{
    auto stage = _stage.lock();
    if (!stage)
        throw std::logic_error("Utility must be initialised before use");
    // An unknown name is only logged; it does not throw.
    if (!stage->setQuality(quality))
        DebugHelper::log("StageHelper: no stage quality named", std::string(quality));
}

} // namespace app
