/*
 * Builds a root scene from MENU_TREE, puts its view on the design area and activates it, so a test
 * starts outside the menu and goes in with enterMenu(). From there a test works the toggle or the
 * game buttons, then reads the outcome from three places: the menu's current scene, the captured
 * trace lines that events() turns into short strings, and the progress record read back from
 * storage. The random source is shared by the whole process, so enterMenu() sets it and the
 * destructor puts it back.
 */
#pragma once

// The games menu on the shipped art inside a plain root scene, with stand-in games of the menu's ids.
// The menu's keys switch games at once (no transitions in this tree), so every step is synchronous.

#include "../../SceneTestSupport.h"

#include "AnalyticsEvents.h"

#include "app/data/LocalStatsLogging.h"
#include "app/model/ProgressRecord.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/freeplay/FreePlayGameScene.h"
#include "app/scene/game/freeplay/FreePlayGameSceneView.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/ui/MobileToggleButton.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/timeline/MovieClip.h"

#include <string>
#include <vector>

namespace freeplaytest {

// The signal names lead to scene ids: "games" opens the menu, "away" leaves it for an empty scene,
// and the menu's own three signals open its games. The games are plain scenes, so choosing one
// shows up as a changed current scene and nothing else.
inline constexpr const char* MENU_TREE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene">
    <navigation signal="games" to="free_play_game_scene"/>
    <navigation signal="away" to="elsewhere"/>
    <scene sceneID="elsewhere" class="app.scene.core.KobbleScene"/>
    <scene sceneID="free_play_game_scene" class="app.scene.game.freeplay.FreePlayGameScene"
           skinID="FreePlayGameSceneSkin">
      <navigation signal="collect_items" to="collect_items_game_scene"/>
      <navigation signal="hidden_number" to="hidden_number_game_scene"/>
      <navigation signal="jigsaw" to="jigsaw_game_scene"/>
      <scene sceneID="collect_items_game_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="hidden_number_game_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="jigsaw_game_scene" class="app.scene.core.KobbleScene"/>
    </scene>
  </scene>
</config>)";

class MenuTest : public scenetest::SceneFixture {
protected:
    MenuTest()
    {
        // These are the two classes MENU_TREE names, activated before buildTree() has to create
        // scenes from those names.
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &app::FreePlayGameScene::sceneClass()});
        root = buildTree<app::KobbleScene>(MENU_TREE);
        area->addChild(root->view());
        root->prepare();
        root->activate();
        menu = std::dynamic_pointer_cast<app::FreePlayGameScene>(
            root->sceneManager()->getSceneByID("free_play_game_scene"));
        config->playerModel()->setCurrentFreePlayNumber(7);
    }
    ~MenuTest() override
    {
        platform::setRandomSource({});
        if (root)
            root->destroy();
    }

    // Enters the menu with the random draw fixed at r.
    void enterMenu(double r = 0.0)
    {
        // Captured by value, because the source keeps being called after enterMenu() has returned.
        platform::setRandomSource([r] { return r; });
        root->navigateTo("games");
    }
    std::shared_ptr<app::FreePlayGameSceneView> view() const { return menu->freePlayGameSceneView(); }
    std::shared_ptr<app::MobileToggleButton> toggle() const { return view() ? view()->jigsawToggleButton() : nullptr; }
    std::string currentGame() const
    {
        auto c = menu->sceneManager()->currentScene();
        return c ? c->sceneID() : "(none)";
    }
    // The menu must have been entered, since view() is used without a null check. An unknown key
    // records a failure but does not stop the test, and the caller then holds null.
    std::shared_ptr<app::KobbleMobileMovieClipButton> button(const std::string& key) const
    {
        for (const auto& b : view()->gameButtons())
            if (b->clip() && b->clip()->name() == key)
                return b;
        ADD_FAILURE() << "no button " << key;
        return nullptr;
    }
    // The statistics ("s:TYPE activity number") and analytics ("a:category/action/label") events
    // since the capture began, in order.
    std::vector<std::string> events() const
    {
        static const std::string ANALYTICS = "REMOTE LOGGER 2 :: Tracking event :: SUCCESS : ";
        static const std::string STATS = "params obj id = ";
        std::vector<std::string> out;
        for (const auto& line : trace.lines()) {
            if (line.rfind(ANALYTICS, 0) == 0) {
                out.push_back("a:" + line.substr(ANALYTICS.size()));
            } else if (line.rfind(STATS, 0) == 0) {
                // "<activity> <type> <activity> <number>": the activity may hold spaces, the type none.
                std::string rest = line.substr(STATS.size());
                // The number is whatever follows the last space; cutting it off leaves activity,
                // type, activity.
                const auto number = rest.substr(rest.rfind(' ') + 1);
                rest = rest.substr(0, rest.rfind(' '));
                std::string activity;
                std::string type = rest;
                // Tries each length n for the activity. The two copies and two spaces take 2n + 2
                // characters and the rest is the type, which must not be empty. "hidden number
                // selected hidden number" has 36 characters: n = 6 leaves a type with spaces and
                // is refused, n = 13 leaves the 8 of "selected" and fits. When no length fits, the
                // whole text stays as the type.
                for (std::size_t n = 0; 2 * n + 2 < rest.size(); ++n) {
                    const std::string a = rest.substr(0, n);
                    const std::string t = rest.substr(n + 1, rest.size() - 2 * n - 2);
                    if (t.find(' ') == std::string::npos && rest == a + " " + t + " " + a) {
                        activity = a;
                        type = t;
                        break;
                    }
                }
                out.push_back("s:" + type + (activity.empty() ? "" : " " + activity) + " " + number);
            }
        }
        return out;
    }
    // The piece count the saved progress record holds.
    static unsigned savedPieces()
    {
        // Loads into a fresh model instead of asking the config's live one, so a piece count that
        // was changed but not saved does not show here.
        app::ProgressRecord saved;
        saved.open();
        app::PlayerModel stored;
        saved.loadInto(stored);
        return stored.numJigsawPieces();
    }

    std::shared_ptr<platform::Sprite> area = designArea();
    std::shared_ptr<app::KobbleScene> root;
    std::shared_ptr<app::FreePlayGameScene> menu;
    platform::TraceCapture trace;
};

} // namespace freeplaytest
