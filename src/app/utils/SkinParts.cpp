#include "app/utils/SkinParts.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

std::shared_ptr<platform::DisplayObject> SkinParts::require(const platform::DisplayObjectContainer& skin,
                                                            const std::string& name, const std::string& owner,
                                                            const std::string& skinName)
{
    auto part = skin.getChildByName(name);
    if (!part)
        throw std::runtime_error(owner + ": the " + skinName + " has no \"" + name + "\"");
    return part;
}

std::shared_ptr<platform::MovieClip> SkinParts::requireClip(const platform::DisplayObjectContainer& skin,
                                                            const std::string& name, const std::string& owner,
                                                            const std::string& skinName)
{
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(require(skin, name, owner, skinName));
    if (!clip)
        throw std::runtime_error(owner + ": \"" + name + "\" is not a timeline clip");
    return clip;
}

} // namespace app
