#pragma once

#include "app/data/StatsRecord.h"

#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"

#include <memory>
#include <string>

namespace hive {
class MobileMovieClipButton;
}
namespace pugi {
class xml_document;
}
namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform

namespace app {

class DirectedPlayGameManager;
struct DirectedPlayGameSetup;
class DirectedPlayRules;
class DirectedPlayVoxController;

// The base of the directed-play game views. The scene skin gives "game_container" (where the game's
// manager goes) and "counterUI" with "counter_container" and "finish_button"; the view plays the
// narrative's music, makes the game's manager and voice-over controller through two hooks, passes
// the frame update and enabling on to the manager, and ends the game with "complete". The round's
// rules come from the scene; the view hands them to the manager it makes.
class DirectedPlayGameSceneView : public KobbleSceneView, public IPausable {
public:
    static constexpr const char* GAME_CONTAINER = "game_container";
    static constexpr const char* COUNTER_UI = "counterUI";
    static constexpr const char* COUNTER_CONTAINER = "counter_container";
    static constexpr const char* FINISH_BUTTON = "finish_button";
    static constexpr const char* COMPLETE_KEY = "complete";
    static constexpr const char* MUSIC_PREFIX = "MUSIC_";

    // vocalData: the game's voice-over file, for its controller; rules: the round's, made by the
    // scene (none: the manager makes its own).
    explicit DirectedPlayGameSceneView(Args args, std::shared_ptr<const pugi::xml_document> vocalData = nullptr,
                                       std::shared_ptr<DirectedPlayRules> rules = nullptr);

    void activate() override;
    void update() override;
    // The manager follows only once the view is active.
    void enable() override;
    void disable() override;
    void destroy() override;
    void pause() override { KobbleSceneView::pause(); }
    void unpause() override { KobbleSceneView::unpause(); }

    void highlightSingle(int index);
    void unhighlightSingle(int index);
    void highlightFinishButton(bool on);
    std::string getCurrentNumberTrackingRangeString() const;
    // "1-5", "6-10", "11-15" or "16-20" for the number; a number below 1 counts as 1.
    static std::string numberTrackingRangeString(int number);

    const std::shared_ptr<DirectedPlayGameManager>& gameManager() const { return _gameManager; }
    const std::shared_ptr<hive::MobileMovieClipButton>& finishButtonControl() const { return finishButton; }
    const std::shared_ptr<platform::MovieClip>& counterClipContainer() const { return counterContainer; }
    const std::string& musicID() const { return musicRef; }

protected:
    void init() override;
    virtual void initGameManager(const std::string& narrative, int number, int startValue, int targetTotal);
    virtual void initVoxController() {}
    virtual void onGameOver();
    // The game's launch in the analytics, counted and saved in the progress record in between.
    void logLaunch(const std::string& category, const std::string& activity);
    // The statistics event "round.start" for the game's activity.
    void logRoundStart(StatsActivity activity);
    // The game's tries (wrong answers plus one) added to the round's sum and sent as "completed_".
    void addTries(const std::string& category);
    // Puts the manager into the skin where "game_container" was, and takes the container out.
    void placeGameManager();
    // What the manager is made with: the pictures of the game's pieces at the device's resolution
    // (high without a configuration) and the scene's rules for the round.
    DirectedPlayGameSetup gameSetup() const;
    // The game's voice-over controller, made on the view and the game's file and heard on enabling;
    // destroy() takes it down.
    template <class Vox, class View>
    std::shared_ptr<Vox> makeVoxController(std::shared_ptr<View> self)
    {
        auto vox = std::make_shared<Vox>(assets, std::move(self), vocalData, config);
        _voxController = vox;
        registerEnableable(vox);
        return vox;
    }
    template <class Vox>
    std::shared_ptr<Vox> voxControllerAs() const
    {
        return std::static_pointer_cast<Vox>(_voxController);
    }

    std::shared_ptr<DirectedPlayGameManager> _gameManager;
    std::shared_ptr<platform::DisplayObject> gameContainer;
    std::shared_ptr<platform::MovieClip> counterContainer;
    std::shared_ptr<hive::MobileMovieClipButton> finishButton;
    std::string narrative;
    int currentNumber = 0;
    std::shared_ptr<const pugi::xml_document> vocalData;
    std::shared_ptr<DirectedPlayRules> roundRules;

private:
    std::shared_ptr<DirectedPlayVoxController> _voxController;
};

} // namespace app
