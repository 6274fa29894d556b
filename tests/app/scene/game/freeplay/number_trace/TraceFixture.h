/*
 * Brings up a tracing scene, plays it through pointer input on the stage and reads back what came
 * of it. A test calls start() or startHub() first, since the other helpers go through root or hub;
 * whether hub is set decides where parentScene(), and with it current() and view(), look. Points
 * in tracing-clip units pass through onStage() to become pointer positions, and each move is
 * followed by a clock step so that the scene sees it. Results are read from the canvas bitmap, the
 * captured trace lines and the statistics database.
 */
#pragma once

// Tracing under a plain parent scene (or inside the hub), on the test runtime's wide screen (scale
// 1.25 with side bands), with the app's whole library and lines, a real statistics file in the test's
// private directory and the analytics trace. Timers, slides and lines run on the virtual clock.

#include "../../../SceneTestSupport.h"
#include "DatabaseSettle.h"

#include "app/data/ActivityItem.h"
#include "app/data/LocalStatsLogging.h"
#include "app/drawing/BitmapCachedBrushTool.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/game/GameRootScene.h"
#include "app/scene/game/GameRootSceneView.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/scene/game/freeplay/number_trace/TraceGameCanvas.h"
#include "app/scene/game/freeplay/number_trace/TraceGameDrawManager.h"
#include "app/scene/game/freeplay/number_trace/TraceScene.h"
#include "app/scene/game/freeplay/number_trace/TraceSceneView.h"
#include "app/scene/game/freeplay/number_trace/TraceSceneVoxController.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/ui/MobileToggleButton.h"
#include "app/vox/VoxManager.h"
#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/BitmapData.h"
#include "platform/timeline/MovieClip.h"

#include <string>
#include <vector>

namespace trace_test {

// Tracing is the entry scene, so activating the root leads straight to it. The video scene is a
// plain sibling whose id tells a test, through current(), that trace_complete was followed.
inline constexpr const char* ALONE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="trace_scene">
    <scene sceneID="trace_scene" class="app.scene.game.freeplay.number_trace.TraceScene" skinID="TraceSceneSkin">
      <navigation signal="trace_complete" to="../video_scene"/>
    </scene>
    <scene sceneID="video_scene" class="app.scene.core.KobbleScene" skinID="VideoSceneSkin"/>
  </scene>
</config>)";

// The root has no entry scene here: the hub is entered by the play_game signal, and the hub then
// opens on number_select_scene.
inline constexpr const char* IN_THE_HUB = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene">
    <navigation signal="play_game" to="game_root"/>
    <scene sceneID="game_root" class="app.scene.game.GameRootScene" skinID="GameRootSceneSkin"
           entrySceneID="number_select_scene">
      <navigation signal="free_play_start" to="trace_scene"/>
      <navigation signal="pibbet" to="directed_play_intro_scene"/>
      <navigation signal="directed_play_start" to="directed_play_intro_scene"/>
      <navigation signal="parents_info" to="number_select_scene"/>
      <navigation signal="video_2" to="video_scene"/>
      <videoData><videos mode="1"/></videoData>
      <scene sceneID="number_select_scene" class="app.scene.core.KobbleScene"/>
      <scene sceneID="trace_scene" class="app.scene.game.freeplay.number_trace.TraceScene" skinID="TraceSceneSkin">
        <navigation signal="trace_complete" to="../video_scene"/>
      </scene>
      <scene sceneID="video_scene" class="app.scene.core.KobbleScene" skinID="VideoSceneSkin"/>
      <scene sceneID="directed_play_intro_scene" class="app.scene.core.KobbleScene"/>
    </scene>
  </scene>
</config>)";

// Use one start per test: neither start() nor startHub() destroys a root that is already there,
// and hub stays set once startHub() has run.
class TraceFixture : public scenetest::SceneFixture {
protected:
    TraceFixture()
    {
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &app::GameRootScene::sceneClass(),
                                           &app::TraceScene::sceneClass()});
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::RemoteAnalyticsLogger2::init();
        app::LocalStatsLogging::init();
        for (const char* id : {"sfx_number_select", "sfx_arrow_select", "sfx_pibbetkobble_toggle",
                               "sfx_wheel_button_select", "sfx_wheel_turn", "sfx_title_parent_menu"})
            hive::SoundManager::quickRegisterSound(id, library.createSound(id));
        // The listener is connected before a root exists and outlives one that a test destroys and
        // resets itself, hence the null check.
        frames = rt.stage().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (root)
                root->update();
        });
    }
    // The order matters: frames stop first so that no update reaches a scene being taken down, the
    // scene goes while the statistics log still exists, and the database is settled after the log
    // is closed.
    ~TraceFixture() override
    {
        frames.disconnect();
        if (root)
            root->destroy();
        root.reset();
        app::LocalStatsLogging::destroy();
        testing_support::settleDatabase();
        app::EmbeddedAsset::setAssetsDir({});
    }

    // Tracing n on its own, shown; the pause flag cleared unless asked to stay set.
    void start(int n, bool paused = false)
    {
        makeConfig(ALONE);
        // The number is put in the player model before the scene tree is built from the
        // configuration.
        config->playerModel()->setCurrentFreePlayNumber(static_cast<unsigned>(n));
        if (!paused)
            config->pauseOff();
        root = app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config);
        root->prepare();
        base->addChild(root->view());
        root->activate();
        rt.step();
    }
    // The hub, entered as the title's Play does: its number panel down.
    void startHub()
    {
        makeConfig(IN_THE_HUB);
        root = app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config);
        root->prepare();
        base->addChild(root->view());
        root->activate();
        // From here on parentScene() answers with the hub instead of the root.
        hub = std::dynamic_pointer_cast<app::GameRootScene>(root->sceneManager()->getSceneByID("game_root"));
        root->navigateTo("play_game");
        rt.advance(1500);
    }
    std::shared_ptr<app::NumberDropDownPanel> hubPanel() const
    {
        // Valid only after startHub(), as hub is null otherwise.
        return hub->gameRootSceneView()->uiManager()->numberDropDownPanel();
    }
    void tapNumber(int n)
    {
        // Buttons are matched by the name of their clip, so 12 looks for number_12. A number
        // without a button is recorded as a failure, but the test goes on.
        for (const auto& b : hubPanel()->numberButtons())
            if (b->clip() && b->clip()->name() == "number_" + std::to_string(n)) {
                tap(*b);
                return;
            }
        ADD_FAILURE() << "no button for " << n;
    }

    // The scene tracing is in: the hub's child, or the root's.
    std::shared_ptr<hive::SceneManagerScene> parentScene() const
    {
        return hub ? std::static_pointer_cast<hive::SceneManagerScene>(hub)
                   : std::static_pointer_cast<hive::SceneManagerScene>(root);
    }
    std::string current() const
    {
        auto c = parentScene()->sceneManager()->currentScene();
        return c ? c->sceneID() : "(none)";
    }
    // Null as soon as another scene is current. The helpers below use the result unchecked, so
    // they work only while tracing is the current scene; a test that looks at the view later keeps
    // its own pointer.
    std::shared_ptr<app::TraceSceneView> view() const
    {
        auto scene = std::dynamic_pointer_cast<app::KobbleScene>(parentScene()->sceneManager()->currentScene());
        return scene ? std::dynamic_pointer_cast<app::TraceSceneView>(scene->currentView()) : nullptr;
    }

    // A point of the tracing clip on the stage.
    platform::Point onStage(const platform::Point& inClip) const
    {
        // The conversion includes the position and scale of base, so points stay right even when a
        // test rescales it.
        return view()->traceGameClip()->localToGlobal(inClip);
    }
    // The hot spots' centres, in the tracing clip.
    std::vector<platform::Point> spotCentres() const
    {
        // Centres come in the order the round holds its spots. A spot at 100, 100 of size 40 by 30
        // gives 120, 115.
        std::vector<platform::Point> out;
        for (const auto& s : view()->drawManager()->round().spots())
            out.push_back({s.x + s.width / 2, s.y + s.height / 2});
        return out;
    }
    // A drag through the points (tracing-clip units), a frame every few pixels, released at the end.
    void drag(const std::vector<platform::Point>& points, double pixelsPerFrame = 12)
    {
        if (points.empty())
            return;
        platform::Point at = onStage(points.front());
        rt.press(at.x, at.y);
        rt.step();
        for (std::size_t i = 1; i < points.size(); ++i) {
            const platform::Point to = onStage(points[i]);
            // Both ends are stage pixels by now, so the step length is too. The count is rounded
            // down: 30 pixels at 12 per frame make two moves of 15. The minimum of one keeps a
            // move even between equal points.
            const int steps = std::max(1, int(platform::Point::distance(at, to) / pixelsPerFrame));
            for (int k = 1; k <= steps; ++k) {
                rt.move(at.x + (to.x - at.x) * k / steps, at.y + (to.y - at.y) * k / steps);
                rt.step();
            }
            // Moved on only after the segment, because every step above is interpolated from its
            // start.
            at = to;
        }
        rt.release(at.x, at.y);
        rt.step();
    }
    // The canvas pixel under a point of the tracing clip.
    std::uint32_t paintAt(const platform::Point& inClip) const
    {
        auto canvas = view()->canvas();
        // The point goes from clip to stage to canvas units, then sampleScale() turns it into
        // bitmap pixels, cut to whole numbers: 10.6 at a scale of 2 reads pixel 21. The top eight
        // bits of the result are the alpha.
        const platform::Point local = canvas->globalToLocal(onStage(inClip));
        return canvas->bitmapData()->getPixel32(int(local.x * canvas->sampleScale()),
                                                int(local.y * canvas->sampleScale()));
    }

    // The analytics events sent, as category/action/label[/value].
    std::vector<std::string> analytics() const
    {
        static const std::string MARK = "REMOTE LOGGER 2 :: Tracking event :: ";
        std::vector<std::string> out;
        // Only lines that begin with the marker count. The event is what follows the first " : "
        // after it, and the 3 skips that separator.
        for (const auto& line : trace.lines())
            if (line.rfind(MARK, 0) == 0)
                out.push_back(line.substr(line.find(" : ", MARK.size()) + 3));
        return out;
    }
    int tracesLogged() const
    {
        // Each line that passes all three tests adds one. The number traced is not looked at, so
        // this is a total for the whole capture.
        int n = 0;
        for (const auto& line : trace.lines())
            n += line.find("ACTIVITY_COMPLETED") != std::string::npos && line.find("Trace") != std::string::npos &&
                 line.rfind("params obj id = ", 0) == 0;
        return n;
    }
    // The statistics row of tracing n, once the queued statements have run.
    app::ActivityItem traceRow(int number)
    {
        std::vector<app::ActivityItem> rows;
        bool answered = false;
        // The answer arrives through a callback, so the database is settled up to 50 times until
        // it has come. No answer is a failure, but a missing row just gives a default
        // ActivityItem.
        auto c = app::LocalStatsLogging::requestActivityData([&](const std::vector<app::ActivityItem>& r) {
            rows = r;
            answered = true;
        });
        for (int i = 0; i < 50 && !answered; ++i)
            testing_support::settleDatabase();
        EXPECT_TRUE(answered);
        for (const auto& r : rows)
            if (r.name == "Trace" && int(r.number) == number)
                return r;
        return {};
    }
    // Counts instances, so a result of 1 also rules out the same sound started twice.
    static int playing(const char* id) { return hive::SoundManager::countSoundsPlayingWithRef(id); }

    platform::TraceCapture trace;
    // The design area on the stage, as the app places it.
    std::shared_ptr<platform::Sprite> base = designArea();
    std::shared_ptr<app::KobbleScene> root;
    // Stays null under start(); parentScene() relies on that.
    std::shared_ptr<app::GameRootScene> hub;
    platform::Connection frames;
};

} // namespace trace_test
