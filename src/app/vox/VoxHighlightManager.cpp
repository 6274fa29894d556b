/*
 * Lights skin parts while a voice-over node plays, driven by six signals of the VoxManager.
 * highlightClipsOn gathers a node's parts, lights them through raiseAndGlow and notes them in
 * activeNodes. highlightClipsOff takes that note back and undoes it through lowerAndDim. Between
 * the two, sourceDisplayObjectIndexByClip keeps for each part its count of highlights and its
 * former place.
 */
#include "app/vox/VoxHighlightManager.h"

#include "app/utils/DisplayObjectHighlighter.h"
#include "app/vox/VoxManager.h"
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

namespace app {

VoxHighlightManager::VoxHighlightManager(std::shared_ptr<VoxManager> voxManager_, ContainerPtr defaultContainer_)
    : VoxClipRegistration(std::move(voxManager_), std::move(defaultContainer_))
{
}

VoxHighlightManager::~VoxHighlightManager() = default;

void VoxHighlightManager::destroy()
{
    // deactivate needs voxManager to unsubscribe, so the pointer is released last.
    deactivate();
    clipsBySoundID.clear();
    sourceDisplayObjectIndexByClip.clear();
    activeNodes.clear();
    voxManager.reset();
}

void VoxHighlightManager::activate()
{
    if (!voxManager)
        return;
    voxManager->collectionBegin.add(this, &VoxHighlightManager::highlightClipsOn);
    voxManager->soundBegin.add(this, &VoxHighlightManager::highlightClipsOn);
    voxManager->collectionComplete.add(this, &VoxHighlightManager::highlightClipsOff);
    voxManager->soundComplete.add(this, &VoxHighlightManager::highlightClipsOff);
    voxManager->soundInterrupted.add(this, &VoxHighlightManager::highlightClipsOff);
    voxManager->collectionInterrupted.add(this, &VoxHighlightManager::highlightClipsOff);
}

// Mirrors activate: each signal added there has to be removed here with the same method.
void VoxHighlightManager::deactivate()
{
    if (!voxManager)
        return;
    voxManager->collectionBegin.remove(this, &VoxHighlightManager::highlightClipsOn);
    voxManager->soundBegin.remove(this, &VoxHighlightManager::highlightClipsOn);
    voxManager->collectionComplete.remove(this, &VoxHighlightManager::highlightClipsOff);
    voxManager->soundComplete.remove(this, &VoxHighlightManager::highlightClipsOff);
    voxManager->soundInterrupted.remove(this, &VoxHighlightManager::highlightClipsOff);
    voxManager->collectionInterrupted.remove(this, &VoxHighlightManager::highlightClipsOff);
}

void VoxHighlightManager::highlightClipsOn(VoxCollection::Ptr collection)
{
    // A node already lit is ignored. A second begin would raise the counts again, while one end
    // lowers them only once.
    if (!collection || activeNodes.count(collection))
        return;
    std::vector<ObjectPtr> objects = getClips(collection->highlight);
    if (auto it = clipsBySoundID.find(collection->id); it != clipsBySoundID.end())
        for (const auto& weak : it->second)
            objects.push_back(weak.lock());
    std::vector<WeakObject> lit;
    for (const auto& object : objects) {
        if (!object)
            break;
        raiseAndGlow(object);
        lit.push_back(object);
    }
    // A node that lit nothing gets no entry, and its end then finds nothing to undo.
    if (!lit.empty())
        activeNodes[collection] = std::move(lit);
}

void VoxHighlightManager::highlightClipsOff(VoxCollection::Ptr collection)
{
    if (!collection)
        return;
    auto it = activeNodes.find(collection);
    if (it == activeNodes.end())
        return;
    // The entry is taken out first, so a further end signal for the same node changes no counts.
    auto lit = std::move(it->second);
    activeNodes.erase(it);
    // With siblings A B C, raising A gives B C A and raising B gives C A B, both from index 0.
    // Undoing B first gives B C A, then A gives A B C; the other order would end in B A C.
    for (auto r = lit.rbegin(); r != lit.rend(); ++r)
        if (auto object = r->lock())
            lowerAndDim(object);
}

void VoxHighlightManager::raiseAndGlow(const ObjectPtr& object)
{
    Lit& state = sourceDisplayObjectIndexByClip[object];
    // Only the first highlight moves the part and makes it glow; later ones just add to the count.
    if (state.count++ > 0)
        return;
    if (auto* parent = object->parent()) {
        const int index = parent->getChildIndex(*object);
        const int top = parent->numChildren() - 1;
        // A part already on top is not moved and keeps no sourceIndex, so lowerAndDim leaves its
        // place alone.
        if (index < top) {
            state.sourceIndex = index;
            state.raisedIn = parent->weak_from_this();
            parent->setChildIndex(*object, top);
        }
    }
    DisplayObjectHighlighter::highlightOn(object);
}

void VoxHighlightManager::lowerAndDim(const ObjectPtr& object)
{
    auto it = sourceDisplayObjectIndexByClip.find(object);
    if (it == sourceDisplayObjectIndexByClip.end() || --it->second.count > 0)
        return;
    // Copied because the erase destroys the entry that the values below come from.
    Lit state = it->second;
    sourceDisplayObjectIndexByClip.erase(it);
    auto* parent = object->parent();
    auto raisedIn = state.raisedIn.lock();
    // The parent must still be the one the part was raised in. The index is capped because
    // siblings may have gone: a former index 4 with 3 children left becomes 2.
    if (state.sourceIndex && parent && raisedIn.get() == static_cast<platform::EventDispatcher*>(parent))
        parent->setChildIndex(*object, std::min(*state.sourceIndex, parent->numChildren() - 1));
    DisplayObjectHighlighter::highlightOff(object);
}

void VoxHighlightManager::registerSoundIDHighlightClip(const std::string& soundID, const std::vector<ObjectPtr>& clips,
                                                       bool overwrite)
{
    auto& list = clipsBySoundID[soundID];
    if (overwrite)
        list.clear();
    // Clips are stored as weak pointers, so registering does not keep them alive.
    list.insert(list.end(), clips.begin(), clips.end());
}

void VoxHighlightManager::clearRegisteredClips()
{
    // Parts already lit are noted in activeNodes and still go dark at their node's end.
    clipsBySoundID.clear();
}

} // namespace app
