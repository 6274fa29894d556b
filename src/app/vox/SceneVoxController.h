#pragma once

#include "hive/core/IEnablable.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hive {
class AbstractSceneView;
}
namespace platform {
class Event;
}

namespace app {

class IAssetProvider;
class VOXTimeoutManager;
class VoxCollection;
class VoxFilter;
class VoxHighlightManager;
class VoxManager;

// The base of every scene's voice-over controller. It builds the scene's voice-over trees from its
// parsed XML (registering each line's sound with the sound engine and each collection with its
// player), keeps the scene's state record for the filters, and owns the player, the highlight
// manager and a 16 s inactivity timer whose every tick plays "timeout" without interrupting.
//
// It follows its view: activation enables it (the timer starts) and switches the highlights on;
// deactivation disables it, switches the highlights off, drops every listener of the player's
// begin and complete signals and fades all sounds out.
class SceneVoxController : public hive::IEnablable {
public:
    static constexpr const char* AUTO_ID = "autoID__";
    static constexpr double TIMEOUT_DELAY_MS = 16000;

    using Xml = std::shared_ptr<const pugi::xml_document>;

    // The view is required: the highlights resolve under its rootContainer.
    SceneVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<hive::AbstractSceneView> sceneView,
                       Xml data = nullptr);
    ~SceneVoxController() override;

    bool isEnabled() const override { return _isEnabled; }
    // Stops and drops everything and gives back each line's sound registration; not used again.
    virtual void destroy();
    void enable() override;
    void disable() override;

    void initFromXML(const pugi::xml_node& xml);
    std::shared_ptr<VoxCollection> collectionFromXML(const pugi::xml_node& element);

    const std::shared_ptr<VoxManager>& voxManager() const { return _voxManager; }
    const std::shared_ptr<VoxHighlightManager>& voxHighlightManager() const { return _voxHighlightManager; }
    const std::shared_ptr<VOXTimeoutManager>& timeoutManager() const { return _timeoutManager; }
    // Every line's sound id registered, one entry per line element.
    const std::vector<std::string>& registeredSoundIDs() const { return registeredSounds; }

protected:
    virtual void onSceneActivated();
    virtual void onSceneDeactivated();
    void resetSecondsSinceStart();
    void init();
    // The scene's current state for the filters; none (every node passes) unless a scene says.
    virtual std::shared_ptr<VoxFilter> filter();
    virtual void onTimeout(platform::Event& event);
    // A change of the pause flag. Set: the inactivity timer holds. Cleared, when resume holds: the
    // line that ends a pause (playResumeVox), then a full delay to the next timeout.
    void followPause(bool paused, bool resume = true);
    // The instructions again, cutting off any line.
    virtual void playResumeVox();
    // "touch" on a touch screen, else "desktop".
    std::string mode() const;
    int secondsSinceStart() const;

    std::shared_ptr<IAssetProvider> assets;
    Xml data;
    std::shared_ptr<VoxHighlightManager> _voxHighlightManager;
    std::shared_ptr<VoxFilter> _voxFilter;
    std::shared_ptr<VOXTimeoutManager> _timeoutManager;
    std::int32_t sceneStartTime = 0;
    std::int32_t autoIDCounter = 0;
    std::shared_ptr<hive::AbstractSceneView> _sceneView;
    bool _isEnabled = false;
    std::shared_ptr<VoxManager> _voxManager;
    std::vector<std::string> registeredSounds;

private:
    void stopFollowingView();
    void registerLineSound(const std::string& id);
};

} // namespace app
