#pragma once

#include "app/scene/game/directed_play/DirectedPlayVoxController.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

class Config;
class SubtractionGameManager;
class SubtractionGameSceneView;

// The host during the subtraction game: instructions at the start, a repeat on a counter press or
// after a pause, a line for a refused press and for a drop that leaves the right number in the zone,
// lines for a wrong and a right answer and a prompt every 16 s. Named collections of the voice-over
// file drive the hints as they begin and end: the number clip, the zone and origin blinks, the help
// for too many or too few taken, one-by-one counting and the finish button.
class SubtractionVoxController : public DirectedPlayVoxController {
public:
    static constexpr const char* TARGET_NUMBER = "target_number";
    static constexpr const char* HIGHLIGHT_TOO_MANY = "highlight_too_many";
    static constexpr const char* HIGHLIGHT_EXTRA_CREATURES = "highlight_extra_creatures";
    static constexpr const char* HIGHLIGHT_ACCUMULATE = "highlight_accumulate";
    static constexpr int MAX_COUNTED = 20;

    SubtractionVoxController(std::shared_ptr<IAssetProvider> assets, std::shared_ptr<SubtractionGameSceneView> view,
                             Xml data, std::shared_ptr<Config> config);

    // The collections that blink the zone, and those that blink the origin, while they play.
    static bool blinksZone(const std::string& id);
    static bool blinksOrigin(const std::string& id);

protected:
    std::shared_ptr<VoxFilter> filter() override;

    void onResumed() override;
    void onUserInteraction(bool refused) override;
    void onIncorrectAnswer(bool flag) override;
    void onCorrectAnswer(std::function<void()> gameOver) override;
    void clearHighlights();
    void collectionBegan(const std::string& id) override;
    void collectionEnded(const std::string& id) override;
    void onLineCutOff() override;

    std::shared_ptr<SubtractionGameSceneView> view() const;
    std::shared_ptr<SubtractionGameManager> manager() const;

    // A blink turned on by a collection that has not ended yet.
    bool _blinking = false;
};

} // namespace app
