#pragma once

#include "app/scene/game/directed_play/DirectedPlayVoxController.h"

#include <functional>
#include <memory>

namespace app {

class Config;
class SubtractionGameManager;
class SubtractionGameSceneView;

// The host during the subtraction game: instructions at the start, a repeat on a counter press or
// after a pause, a line for a refused press and for a drop that leaves the right number in the zone,
// lines for a wrong and a right answer and a prompt every 16 s. Named collections of the voice-over
// file drive the hints as they begin and end: the number clip, the zone and origin blinks, the help
// for too many or too few taken, one-by-one counting and the finish button.
//
// Pause changes are heard only between the scene's activation and deactivation.
class SubtractionVoxController : public DirectedPlayVoxController {
public:
    static constexpr const char* REPEAT_INSTRUCTIONS = "repeatinstrux";
    static constexpr const char* TARGET_NUMBER = "target_number";
    static constexpr const char* HIGHLIGHT_TOO_MANY = "highlight_too_many";
    static constexpr const char* HIGHLIGHT_EXTRA_CREATURES = "highlight_extra_creatures";
    static constexpr const char* HIGHLIGHT_FINISH = "highlight_finish";
    static constexpr const char* HIGHLIGHT_ACCUMULATE = "highlight_accumulate";
    static constexpr int MAX_COUNTED = 20;

    SubtractionVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<SubtractionGameSceneView> view,
                             Xml data, std::shared_ptr<Config> config);

    void destroy() override;

    // The collections that blink the zone, and those that blink the origin, while they play.
    static bool blinksZone(const std::string& id);
    static bool blinksOrigin(const std::string& id);

protected:
    void onSceneActivated() override;
    void onSceneDeactivated() override;
    std::shared_ptr<VoxFilter> filter() override;

    void onPausedStateChanged();
    void onUserInteraction(bool refused);
    void onIncorrectAnswer(bool);
    void onCorrectAnswer(std::function<void()> gameOver);
    void onCounterClick();
    void clearHighlights();
    void onCollectionBegin(VoxManager::CollectionPtr collection);
    void onCollectionComplete(VoxManager::CollectionPtr collection);
    void onSoundInterrupted(VoxManager::CollectionPtr collection);
    void listenToPlayer();

    std::shared_ptr<SubtractionGameSceneView> view() const { return _view.lock(); }
    std::shared_ptr<SubtractionGameManager> manager() const { return gameManager.lock(); }

    std::shared_ptr<Config> config;
    std::weak_ptr<SubtractionGameManager> gameManager;
    std::weak_ptr<SubtractionGameSceneView> _view;
    bool _activated = false;
    // A hint turned on by a collection that has not ended yet.
    bool _hintingFinish = false;
    bool _blinking = false;
};

} // namespace app
