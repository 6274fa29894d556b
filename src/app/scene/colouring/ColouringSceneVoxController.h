#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxCollection.h"
#include "platform/events/Connection.h"

#include <memory>
#include <string>

namespace platform {
class Timer;
}

namespace app {

class Config;
class ColouringSceneView;
class DrawManager;

// The host on the colouring page: instructions at the start and whenever the number panel has gone
// back up, a prompt after 16 s without a stroke, a praise after each 15 s of steady drawing (strokes
// that start within 3 s of the last one's end) and, once praised, a suggestion of something else
// after each 10 s without drawing. Some collections light the picture buttons, the hub's wheel or
// its drop-down button while they play.
class ColouringSceneVoxController : public SceneVoxController {
public:
    static constexpr double PRAISE_MS = 15000;
    static constexpr double IDLE_MS = 10000;
    static constexpr double cancelActivityTimerDuration = 3000;

    ColouringSceneVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<ColouringSceneView> sceneView,
                                Xml data, std::shared_ptr<Config> config, std::shared_ptr<DrawManager> drawManager);

    void destroy() override;
    std::shared_ptr<VoxFilter> filter() override;

    int userActiveForDuration() const { return _userActiveForDuration; }
    const std::shared_ptr<platform::Timer>& activityTimer() const { return _activityTimer; }
    const std::shared_ptr<platform::Timer>& inactivityTimer() const { return _inactivityTimer; }
    bool graceStopPending() const { return isActiveTimerID != nullptr; }

    // What a collection's id lights while it plays: the first of these its id contains.
    enum class Highlight { none, pictureButtons, activityWheel, dropDown };
    static Highlight highlightFor(const std::string& collectionID);

protected:
    void onSceneActivated() override;
    void onSceneDeactivated() override;

private:
    void onPausedStateChanged();
    void onDrawStart();
    void onDrawEnd();
    void onPraiseTick();
    void onIdleTick();
    void onCollectionBegin(VoxCollection::Ptr collection);
    void onCollectionComplete(VoxCollection::Ptr collection);
    void onSoundInterrupted(VoxCollection::Ptr collection);
    void setHighlight(Highlight which, bool on);
    void clearHighlights();
    void cancelGraceStop();
    void stopTimers();

    std::shared_ptr<Config> config;
    std::weak_ptr<ColouringSceneView> _view;
    std::shared_ptr<DrawManager> _drawManager;
    std::shared_ptr<platform::Timer> _activityTimer;
    std::shared_ptr<platform::Timer> _inactivityTimer;
    std::shared_ptr<platform::Timer> isActiveTimerID;
    platform::Connection praiseConnection, idleConnection, graceConnection;
    int _userActiveForDuration = 0;
    bool _deactivated = false;
    // The highlights this controller has switched on, so that a cut-off collection or the scene's
    // end switches them off again.
    bool _lit[4] = {false, false, false, false};
};

} // namespace app
