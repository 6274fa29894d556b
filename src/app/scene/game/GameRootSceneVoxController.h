#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxCollection.h"

#include <memory>

namespace app {

class Config;

// The hub's host: the instructions each time the hub comes in, the interaction prompt when the
// number panel has come down, and the timeout prompts of the hub's own 18 s timer (the base's 16 s
// timer never runs here). While a collection whose id has "highlight_pibbet" plays the Pibbet button
// is lit, while one with "highlight_buttons" plays every number button is; both go dark when the
// collection ends or a line of it is cut off.
class GameRootSceneVoxController : public SceneVoxController {
public:
    GameRootSceneVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<hive::AbstractSceneView> view,
                               Xml data, std::shared_ptr<Config> config);

    // Plays "instructions", cutting off whatever the voice channel plays.
    void enable() override;
    void disable() override;
    void destroy() override;
    // "interaction", interrupting.
    void playInteractionVox();
    // "timeout", only when the voice channel is free.
    void playTimeoutVox();
    // Both highlights off.
    void clearHighlights();

protected:
    // The begin and end listeners again (the base drops them at every deactivation).
    void onSceneActivated() override;
    void onSceneDeactivated() override;

private:
    void listen();
    void onCollectionBegin(VoxCollection::Ptr collection);
    void onCollectionComplete(VoxCollection::Ptr collection);
    void onSoundInterrupted(VoxCollection::Ptr line);
    void setHighlight(const std::string& collectionID, bool on);

    std::shared_ptr<Config> config;
};

} // namespace app
