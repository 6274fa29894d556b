#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace app {

class VoxManager;

// Finds the skin parts that a voice-over node's `highlight` text names.
//
// The text is a comma-separated list of paths; a path is "."-separated segments, each resolved one
// level down from the container: a segment with "*" matches every direct child whose name contains
// the segment less its first "*" ("*" alone: every child), a segment with "[" matches nothing, any
// other segment the direct child of exactly that name. Matches that are no containers drop out
// while segments remain. Results come in path order, then child order, duplicates kept.
class VoxClipRegistration {
public:
    using ObjectPtr = std::shared_ptr<platform::DisplayObject>;
    using ContainerPtr = std::shared_ptr<platform::DisplayObjectContainer>;

    VoxClipRegistration(std::shared_ptr<VoxManager> voxManager, ContainerPtr defaultContainer);
    virtual ~VoxClipRegistration();

    static std::vector<ObjectPtr> resolve(const std::optional<std::string>& highlightText,
                                          const ContainerPtr& container);

protected:
    // Against the given container, or the default one when none is given.
    std::vector<ObjectPtr> getClips(const std::optional<std::string>& idFormat, ContainerPtr container = nullptr) const;

    std::shared_ptr<VoxManager> voxManager;
    std::weak_ptr<platform::DisplayObjectContainer> defaultContainer;
};

} // namespace app
