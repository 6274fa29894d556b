/*
 * Finds display objects from a text of comma-separated paths, each a dotted chain of child names.
 * resolve splits the text, resolvePath walks one path level by level, and matchSegment finds the
 * children that fit one name or wildcard. Anything that does not match is left out without an
 * error.
 */
#include "app/vox/VoxClipRegistration.h"

#include "app/vox/VoxManager.h"
#include "app/vox/VoxText.h"
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

namespace app {

namespace {

std::vector<VoxClipRegistration::ObjectPtr> matchSegment(const platform::DisplayObjectContainer& container,
                                                         const std::string& segment)
{
    std::vector<VoxClipRegistration::ObjectPtr> out;
    // A segment with a bracket matches nothing, which ends its path.
    if (segment.find('[') != std::string::npos)
        return out;
    if (auto star = segment.find('*'); star != std::string::npos) {
        // Only the first star is removed, and the rest may stand anywhere in a name: "btn*" and
        // "*btn" both match "mybtn2". A lone "*" leaves an empty text, which every child's name
        // contains.
        std::string part = segment;
        part.erase(star, 1);
        for (int i = 0; i < container.numChildren(); ++i) {
            auto child = container.getChildAt(i);
            if (child && child->name().find(part) != std::string::npos)
                out.push_back(child);
        }
        return out;
    }
    if (auto child = container.getChildByName(segment))
        out.push_back(child);
    return out;
}

// Goes depth first and follows every match, so a wildcard in the middle of a path branches. at
// must be a valid index into segments. Matches before the last segment that are not containers are
// dropped.
void resolvePath(const VoxClipRegistration::ContainerPtr& container, const std::vector<std::string>& segments,
                 std::size_t at, std::vector<VoxClipRegistration::ObjectPtr>& out)
{
    for (auto& match : matchSegment(*container, segments[at])) {
        if (at + 1 == segments.size()) {
            out.push_back(match);
        } else if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(match)) {
            resolvePath(inner, segments, at + 1, out);
        }
    }
}

} // namespace

VoxClipRegistration::VoxClipRegistration(std::shared_ptr<VoxManager> voxManager_, ContainerPtr defaultContainer_)
    : voxManager(std::move(voxManager_)), defaultContainer(defaultContainer_)
{
}

VoxClipRegistration::~VoxClipRegistration() = default;

std::vector<VoxClipRegistration::ObjectPtr> VoxClipRegistration::resolve(const std::optional<std::string>& text,
                                                                         const ContainerPtr& container)
{
    std::vector<ObjectPtr> out;
    if (!text || text->empty() || !container)
        return out;
    const std::string compact = VoxText::withoutSpaces(*text);
    // Results follow the order of the paths, and an object matched by two paths appears twice.
    for (const auto& path : VoxText::split(compact, ','))
        resolvePath(container, VoxText::split(path, '.'), 0, out);
    return out;
}

std::vector<VoxClipRegistration::ObjectPtr> VoxClipRegistration::getClips(const std::optional<std::string>& idFormat,
                                                                          ContainerPtr container) const
{
    // The default container is held weakly; once it has gone, a call without a container returns
    // an empty list.
    return resolve(idFormat, container ? container : defaultContainer.lock());
}

} // namespace app
