#pragma once

#include "app/data/StatsRecord.h"
#include "app/scene/core/KobbleScene.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace app {

class GameRootSceneView;
class PlayerModel;

// The hub, "game_root": every scene of the child's side is one of its children, entered from the home
// scene "number_select_scene". It turns the keys that reach it into play-mode changes, directed-play
// round set-ups and statistics before it navigates, sets the number panel and the activity wheel as
// each child is prepared, and logs "game.start" at each activation.
//
// A directed-play round is drawn into PlayerModel (DirectedPlayRoundDraw) before the first game
// reads it: the number n, a narrative different from the last one, an addend t (never equal to n,
// n + t never above 20), the target total n + t and the start value t.
class GameRootScene : public KobbleScene {
public:
    static const SceneClass& sceneClass();
    // Where the hub's voice-over file lies in the built assets.
    static constexpr const char* VOCALS_FILE = "vox/game_root.xml";

    void init(const hive::SceneManagerSceneParams& params) override;
    void activate() override;
    void park() override;
    void destroy() override;
    void navigateTo(const std::string& key) override;

    // Draws the next round into the player model; successIncrement after a completed round.
    void initDirectedPlay(bool successIncrement = false);
    // The drawn round's creature sheets can be used (none of their files was reported).
    bool directedPlayArtUsable() const;
    // min + floor(r * (max - min)), r uniform in [0, 1): min to max - 1.
    static int getRandomNumber(int min, int max);
    static std::string getRandomDirectedPlayNarrative();
    // The addend for the number n, before the rule that it must differ from n.
    static int getDirectedPlayTargetVal(int n);

    const std::shared_ptr<GameRootSceneView>& gameRootSceneView() const { return _gameRootSceneView; }
    bool directedPlayIntroPlayed() const { return _directedPlayIntroPlayed; }

    pugi::xml_node videoData;

protected:
    void initSceneManager() override;
    void initTransitions();
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    void build() override;
    void onSceneStateChanged(std::shared_ptr<hive::IScene> scene, unsigned state) override;
    void onNumberChanged(unsigned number);
    void onPayoffPrepared();
    void logActivityChosen(StatsActivity activity);

    std::shared_ptr<const pugi::xml_document> vocalData;
    std::shared_ptr<GameRootSceneView> _gameRootSceneView;
    std::shared_ptr<PlayerModel> playerModel;
    bool _directedPlayIntroPlayed = false;
};

} // namespace app
