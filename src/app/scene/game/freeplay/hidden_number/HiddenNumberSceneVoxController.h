#pragma once

#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxManager.h"

#include <functional>
#include <memory>

namespace app {

class Config;
class HiddenNumberGameSceneView;

// The host in the hidden-number game: the instructions on activation, on each new picture and when
// the pause flag clears; a praise line on every find and, after a picture's last find, the completion
// line; the prompts every 16 s, of which "TO4" and "TO5" make the copies not yet found show their hint.
class HiddenNumberSceneVoxController : public SceneVoxController {
public:
    static constexpr const char* HINT_PROMPT_4 = "TO4";
    static constexpr const char* HINT_PROMPT_5 = "TO5";

    HiddenNumberSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                   std::shared_ptr<HiddenNumberGameSceneView> view, Xml data,
                                   std::shared_ptr<Config> config);

    // The view has put the next picture in place.
    void levelChanged();
    void destroy() override;

protected:
    void onSceneActivated() override;
    std::shared_ptr<VoxFilter> filter() override;

private:
    void listenToPlayer();
    void onPausedStateChanged();
    void onItemFound(std::function<void()> callback);
    void onVoxComplete();
    void onCollectionBegin(VoxManager::CollectionPtr collection);
    void onCollectionComplete(VoxManager::CollectionPtr collection);

    std::shared_ptr<Config> config;
    std::weak_ptr<HiddenNumberGameSceneView> _view;
};

} // namespace app
