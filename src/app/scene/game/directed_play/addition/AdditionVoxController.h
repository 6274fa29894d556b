#pragma once

#include "app/scene/game/directed_play/DirectedPlayVoxController.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

class AdditionGameManager;
class AdditionGameSceneView;
class Config;

// The host during the addition game: instructions at the start, a repeat on a counter press or
// after a pause, a line after each drop, a refusal line when two too many stand in the group, lines
// for a wrong and a right answer and a prompt every 16 s. Drop and refusal lines stay silent until
// the child has opened them (introInterruptable): an un-pause, an answer or a counter press. Named
// collections of the voice-over file drive the hints as they begin and end.
class AdditionVoxController : public DirectedPlayVoxController {
public:
    static constexpr const char* TOO_MANY = "toomany";
    static constexpr const char* TARGET_NUMBER = "target_number";
    static constexpr const char* INSTRUCTIONS_LINE = "instrux_ln1";
    static constexpr const char* HIGHLIGHT_TOO_MANY = "highlight_too_many";
    static constexpr const char* HIGHLIGHT_TOO_FEW = "highlight_too_few";
    static constexpr const char* HIGHLIGHT_ACCUMULATE = "highlight_accumulate_";
    static constexpr int MAX_COUNTED = 22;

    AdditionVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<AdditionGameSceneView> view, Xml data,
                          std::shared_ptr<Config> config);

    bool introInterruptable() const { return _introInterruptable; }

protected:
    std::shared_ptr<VoxFilter> filter() override;

    void onResumed() override;
    void onUserInteraction(bool refused) override;
    void onIncorrectAnswer(bool) override;
    void onCorrectAnswer(std::function<void()> gameOver) override;
    void onCounterClick() override;
    void collectionBegan(const std::string& id) override;
    void collectionEnded(const std::string& id) override;

    std::shared_ptr<AdditionGameSceneView> view() const;
    std::shared_ptr<AdditionGameManager> manager() const;

    bool _introInterruptable = false;
};

} // namespace app
