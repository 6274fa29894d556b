/*
 * Builds a small scene tree from an inline config, puts the hub in it and gives tests the means to
 * steer the hub and read back what it did. The constructor stops once the root is active, so a
 * test calls enterHub() first and only then reaches the panel or the wheel. Keys go through the
 * hub's navigation signal, while enterChild() speaks to its scene manager directly. The results
 * come out of one trace capture, which events() turns into short strings whose order can be
 * compared.
 */
#pragma once

// The hub on the shipped art, voice-over and lines, inside a plain root scene, with stand-in child
// scenes of the ids the hub reacts to. The hub's own keys switch scenes at once (no transitions), so
// every step is synchronous; timers and slides run on the virtual clock.

#include "../SceneTestSupport.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/GameRootScene.h"
#include "app/scene/game/GameRootSceneView.h"
#include "app/scene/game/GameRootSceneVoxController.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/ui/MobileToggleButton.h"
#include "app/ui/ScrollWheel.h"
#include "hive/transition/BasicTransitionEffector2D.h"
#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hubtest {

// The tree names two scene classes, the same two the constructor hands to the scene factory. Some
// children, such as app_store_scene and payoff_scene, have no navigation entry here and are
// reached with enterChild(). A key without an entry, such as "kobble_pibbet", can still change the
// hub's mode but moves to no scene.
inline constexpr const char* HUB_TREE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene">
    <navigation signal="play_game" to="game_root"/>
    <scene sceneID="game_root" class="app.scene.game.GameRootScene" skinID="GameRootSceneSkin"
           entrySceneID="number_select_scene">
      <navigation signal="free_play_start" to="trace_scene"/>
      <navigation signal="pibbet" to="directed_play_intro_scene"/>
      <navigation signal="directed_play_start" to="one_to_one_game_scene"/>
      <navigation signal="parents_info" to="parents_scene"/>
      <navigation signal="kobble_home" to="number_select_scene"/>
      <navigation signal="colour_1" to="colouring_scene"/>
      <navigation signal="video_2" to="video_scene"/>
      <navigation signal="game_1" to="free_play_game_scene"/>
      <videoData><videos mode="1"/></videoData>
      <scene sceneID="number_select_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="trace_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="parents_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="app_store_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="colouring_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="video_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="free_play_game_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="directed_play_intro_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="one_to_one_game_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="addition_game_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="subtraction_game_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="payoff_scene" class="app.scene.core.KobbleScene"/>
    </scene>
  </scene>
</config>)";

class HubTest : public scenetest::SceneFixture {
protected:
    // The order matters: the factory has its classes before fromXML() builds from them, and
    // makeConfig() comes before config->rootSceneNode() is read. The hub is looked up by its id
    // and cast, so its entry in the tree must stay a GameRootScene.
    HubTest(int screenW = SCREEN_W, int screenH = SCREEN_H) : SceneFixture(screenW, screenH)
    {
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &app::GameRootScene::sceneClass()});
        for (const char* id : {"sfx_number_select", "sfx_arrow_select", "sfx_pibbetkobble_toggle",
                               "sfx_wheel_button_select", "sfx_wheel_turn", "sfx_title_parent_menu"})
            hive::SoundManager::quickRegisterSound(id, library.createSound(id));
        makeConfig(HUB_TREE);
        app::RemoteAnalyticsLogger2::init();
        root = app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config);
        // Placed as the app places its design area: scaled to the height, centred across.
        const double scale = screenH / 800.0;
        // The design area is 1280 by 800. A 1920x1080 screen gives a scale of 1.35 and x = 960 -
        // 864 = 96, a margin on either side. A 1024x768 screen gives 0.96 and x = 512 - 614.4 =
        // -102.4, so the sides of the design area fall off the screen.
        base->setScaleX(scale);
        base->setScaleY(scale);
        base->setX(screenW / 2.0 - 640 * scale);
        rt.stage().addChild(base);
        root->prepare();
        base->addChild(root->view());
        root->activate();
        hub = std::dynamic_pointer_cast<app::GameRootScene>(root->sceneManager()->getSceneByID("game_root"));
    }
    ~HubTest() override
    {
        if (root)
            root->destroy();
        // The directory is set through a static function and would otherwise outlast this fixture.
        app::EmbeddedAsset::setAssetsDir({});
    }

    // Into the hub, as the title's Play does.
    void enterHub() { root->navigateTo("play_game"); }

    std::shared_ptr<app::GameRootSceneView> view() const { return hub->gameRootSceneView(); }
    // Null is passed along the chain while the hub has no view, so a test can ask for the panel
    // without a crash but must have entered the hub before using it.
    std::shared_ptr<app::GameRootUIManager> ui() const { return view() ? view()->uiManager() : nullptr; }
    std::shared_ptr<app::NumberDropDownPanel> panel() const { return ui() ? ui()->numberDropDownPanel() : nullptr; }
    std::shared_ptr<app::ScrollWheel> wheel() const { return ui() ? ui()->activitySelectorWheel() : nullptr; }
    std::shared_ptr<app::PlayerModel> model() const { return config->playerModel(); }
    std::string current() const
    {
        auto c = hub->sceneManager()->currentScene();
        return c ? c->sceneID() : "(none)";
    }
    // Prepares and enters a child of the hub at once.
    void enterChild(const std::string& id)
    {
        // No key is dispatched, so the mode changes and round draws that belong to the hub's keys
        // are left out.
        hub->sceneManager()->gotoScene(hive::NavigationParams(id, hive::BasicTransitionEffector2D::SNAP()));
    }
    std::shared_ptr<app::KobbleMobileMovieClipButton> numberButton(int n) const
    {
        // The search goes by clip name, so it doesn't depend on the order of the buttons.
        for (const auto& b : panel()->numberButtons())
            if (b->clip() && b->clip()->name() == "number_" + std::to_string(n))
                return b;
        ADD_FAILURE() << "no button for " << n;
        return nullptr;
    }

    // The analytics events and statistics events since the capture began, in order: "a:cat/act/label"
    // and "s:TYPE activity number", with anything a test traced itself as "t:text".
    std::vector<std::string> events() const
    {
        // These prefixes must match the traced text exactly from the start of a line; a line with
        // none of them is skipped.
        static const std::string ANALYTICS = "REMOTE LOGGER 2 :: Tracking event :: SUCCESS : ";
        static const std::string STATS = "params obj id = ";
        static const std::string MARK = "test: ";
        std::vector<std::string> out;
        for (const auto& line : trace.lines()) {
            if (line.rfind(ANALYTICS, 0) == 0) {
                out.push_back("a:" + line.substr(ANALYTICS.size()));
            } else if (line.rfind(STATS, 0) == 0) {
                // "<activity> <type> <activity> <number>"
                std::string rest = line.substr(STATS.size());
                // "Coloring ACTIVITY_CHOSEN Coloring 5" becomes "s:ACTIVITY_CHOSEN Coloring 5".
                // With no activity the text starts with a space, so first is 0 and the result is
                // just "s:", the type and the number, as in "s:game.start 0".
                auto first = rest.find(' ');
                auto activity = rest.substr(0, first);
                rest = rest.substr(first + 1);
                auto type = rest.substr(0, rest.find(' '));
                auto number = rest.substr(rest.rfind(' ') + 1);
                out.push_back("s:" + type + (activity.empty() ? "" : " " + activity) + " " + number);
            } else if (line.rfind(MARK, 0) == 0) {
                out.push_back("t:" + line.substr(MARK.size()));
            }
        }
        return out;
    }
    long count(const std::string& event) const
    {
        // Only whole strings match, so the number or label has to be part of the event asked for.
        auto all = events();
        return std::count(all.begin(), all.end(), event);
    }
    // The prefix has to agree with MARK in events(). Marks share the capture with the app's own
    // lines, which is how a test places a callback among them.
    static void mark(const std::string& text) { platform::trace("test: " + text); }
    int narrativesCounted() const
    {
        // The total covers all narratives, so a test can tell that a round was drawn without
        // knowing which narrative came up.
        int sum = 0;
        for (const auto& [name, count] : model()->playedCountByNarrative())
            sum += count;
        return sum;
    }

    std::shared_ptr<platform::Sprite> base = std::make_shared<platform::Sprite>();
    std::shared_ptr<app::KobbleScene> root;
    std::shared_ptr<app::GameRootScene> hub;
    // Being a member, it exists before the constructor's body runs; tests clear it just before the
    // step they want to look at.
    platform::TraceCapture trace;
};

} // namespace hubtest
