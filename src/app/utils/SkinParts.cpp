/*
 * Finds named children of a skin, turning a missing or wrongly typed one into an exception, and
 * splits their names into parts. requireClip builds on require, so a missing child is reported as
 * missing before its type is looked at.
 */
#include "app/utils/SkinParts.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>
#include <vector>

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
    // The cast gives null for a child that is some other kind of display object; absence has
    // already thrown inside require.
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(require(skin, name, owner, skinName));
    if (!clip)
        throw std::runtime_error(owner + ": \"" + name + "\" is not a timeline clip");
    return clip;
}

std::string SkinParts::namePartFromEnd(const std::string& name, int fromEnd)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto at = name.find('_', start);
        parts.push_back(name.substr(start, at == std::string::npos ? std::string::npos : at - start));
        // The last piece is stored before leaving, so there is at least one part, even for an
        // empty name or one without "_".
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    if (fromEnd < 1 || fromEnd > static_cast<int>(parts.size()))
        return {};
    // "draggable_Chicken_3" has three parts: 1 gives index 2, "3", and 2 gives index 1, "Chicken".
    return parts[parts.size() - static_cast<std::size_t>(fromEnd)];
}

} // namespace app
