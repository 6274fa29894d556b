#pragma once

#include "app/scene/game/directed_play/DirectedPlayVoxController.h"
#include "platform/events/Connection.h"

#include <functional>
#include <memory>

namespace app {

class Config;
class OneToOneGameManager;
class OneToOneGameSceneView;

// The host during the one-to-one game: instructions at the start, a repeat on a counter press or
// after a pause, a line after each item given or refused, lines for a wrong and a right answer,
// and a prompt after 16 s without an item given or refused. Named collections of the voice-over
// file drive the visual hints as they begin and end.
//
// Pause changes are heard only between the scene's activation and deactivation: a view that is
// prepared but not yet shown stays silent.
class OneToOneVoxController : public DirectedPlayVoxController {
public:
    static constexpr const char* REPEAT_INSTRUCTIONS = "repeatinstrux";
    static constexpr const char* NUMBERS = "numbers";
    static constexpr const char* HIGHLIGHT_EMPTY = "highlight_empty";
    static constexpr const char* HIGHLIGHT_FINISH = "highlight_finish";
    static constexpr const char* HIGHLIGHT_ACCUMULATE = "highlight_accumulate";

    OneToOneVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<OneToOneGameSceneView> view, Xml data,
                          std::shared_ptr<Config> config);

    void destroy() override;
    bool attemptToPlaceOnOccupiedTarget() const { return _attemptToPlaceOnOccupiedTarget; }

protected:
    void onSceneActivated() override;
    void onSceneDeactivated() override;
    std::shared_ptr<VoxFilter> filter() override;

    void onPausedStateChanged();
    void onUserInteraction(bool refused);
    void onIncorrectAnswer(bool tooFew);
    void onCorrectAnswer(std::function<void()> gameOver);
    void onCounterClick();
    void onCollectionBegin(VoxManager::CollectionPtr collection);
    void onCollectionComplete(VoxManager::CollectionPtr collection);
    void onSoundInterrupted(VoxManager::CollectionPtr line);
    void listenToPlayer();

    std::shared_ptr<OneToOneGameSceneView> view() const { return _view.lock(); }
    std::shared_ptr<OneToOneGameManager> manager() const { return oneToOneGameManager.lock(); }

    std::shared_ptr<Config> config;
    std::weak_ptr<OneToOneGameManager> oneToOneGameManager;
    std::weak_ptr<OneToOneGameSceneView> _view;
    bool _attemptToPlaceOnOccupiedTarget = false;
    bool _activated = false;
    // Hints on while their collection plays, so that a cut-off can take them off again.
    bool _hintingEmpty = false;
    bool _hintingFinish = false;
    bool _pointing = false;
};

} // namespace app
