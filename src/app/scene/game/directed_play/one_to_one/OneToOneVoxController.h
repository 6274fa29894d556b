#pragma once

#include "app/scene/game/directed_play/DirectedPlayVoxController.h"
#include "platform/events/Connection.h"

#include <memory>
#include <string>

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
    static constexpr const char* NUMBERS = "numbers";
    static constexpr const char* HIGHLIGHT_EMPTY = "highlight_empty";
    static constexpr const char* HIGHLIGHT_ACCUMULATE = "highlight_accumulate";

    OneToOneVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<OneToOneGameSceneView> view, Xml data,
                          std::shared_ptr<Config> config);

    bool attemptToPlaceOnOccupiedTarget() const { return _attemptToPlaceOnOccupiedTarget; }

protected:
    std::shared_ptr<VoxFilter> filter() override;

    // The hub's number panel on before the instructions.
    void openGame() override;
    void onResumed() override;
    void onUserInteraction(bool refused) override;
    void collectionBegan(const std::string& id) override;
    void collectionEnded(const std::string& id) override;
    void onLineCutOff() override;

    std::shared_ptr<OneToOneGameSceneView> view() const;
    std::shared_ptr<OneToOneGameManager> manager() const;

    bool _attemptToPlaceOnOccupiedTarget = false;
    // Hints on while their collection plays, so that a cut-off can take them off again.
    bool _hintingEmpty = false;
    bool _pointing = false;
};

} // namespace app
