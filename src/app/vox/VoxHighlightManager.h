#pragma once

#include "app/vox/VoxClipRegistration.h"
#include "app/vox/VoxCollection.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class EventDispatcher;
}

namespace app {

// Makes the skin parts a node names glow while it plays: from a collection's begin to its end, and
// from a line's begin to its end or interruption; a collection cut off goes dark with its line.
// Each part is raised to the top of its parent while it glows.
//
// "off" acts on the parts found at "on", even if the skin changed meanwhile. Glows are counted per
// part, so a part named by a collection and by one of its lines glows until the last of them ends,
// and only then goes back to its place. Parts go back in the reverse order of their raising (so
// siblings keep their order), at most to their parent's last index, and not at all once they have
// left the parent they were raised in.
class VoxHighlightManager : public VoxClipRegistration {
public:
    VoxHighlightManager(std::shared_ptr<VoxManager> voxManager, ContainerPtr defaultContainer);
    ~VoxHighlightManager() override;

    void destroy();
    void activate();
    void deactivate();

    void highlightClipsOn(VoxCollection::Ptr collection);
    void highlightClipsOff(VoxCollection::Ptr collection);

    void registerSoundIDHighlightClip(const std::string& soundID, const std::vector<ObjectPtr>& clips,
                                      bool overwrite = false);
    void clearRegisteredClips();

private:
    using WeakObject = std::weak_ptr<platform::DisplayObject>;
    using WeakNode = std::weak_ptr<VoxCollection>;
    struct Lit {
        int count = 0;
        // Where it stood before it was raised, and in which parent; none when it was not moved.
        std::optional<int> sourceIndex;
        std::weak_ptr<platform::EventDispatcher> raisedIn;
    };

    void raiseAndGlow(const ObjectPtr& object);
    void lowerAndDim(const ObjectPtr& object);

    std::map<std::string, std::vector<WeakObject>> clipsBySoundID;
    // Per lit part: how many highlights hold it, and its former child index.
    std::map<WeakObject, Lit, std::owner_less<WeakObject>> sourceDisplayObjectIndexByClip;
    // Per node now highlighted: the parts found when it began.
    std::map<WeakNode, std::vector<WeakObject>, std::owner_less<WeakNode>> activeNodes;
};

} // namespace app
