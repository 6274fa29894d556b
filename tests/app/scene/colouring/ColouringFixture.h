/*
 * Starts the colouring scene for one number and gives tests a finger to draw with, a way to read
 * the paint back, and lists of saved pictures and logged events. A test calls start() before using
 * the view, canvas or tap helpers, since the root scene does not exist until then. From there each
 * stage frame updates the root, so input shows its effect once the runtime has stepped. The
 * destructor takes this down in a fixed order, because file work and its reports may still be
 * under way.
 */
#pragma once

// Colouring under a plain parent scene, on the test runtime's wide screen (scale 1.25 with side
// bands), with the app's whole library and lines, a real statistics file, the analytics trace and
// a photo album in the test's own folder. Timers and lines run on the virtual clock.

#include "../SceneTestSupport.h"
#include "DatabaseSettle.h"
#include "ReviewPicture.h"

#include "app/data/LocalStatsLogging.h"
#include "app/drawing/CrayonTool.h"
#include "app/drawing/DrawManager.h"
#include "app/drawing/SimpleCanvas.h"
#include "app/drawing/ToolDockSelectorIcon.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/scene/colouring/ColourButton.h"
#include "app/scene/colouring/ColouringScene.h"
#include "app/scene/colouring/ColouringSceneView.h"
#include "app/scene/colouring/ColouringSceneVoxController.h"
#include "app/scene/colouring/PictureButton.h"
#include "app/scene/colouring/SimpleToolDock.h"
#include "app/scene/core/SceneClass.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/BitmapData.h"
#include "platform/storage/FileWorker.h"
#include "platform/timeline/MovieClip.h"

#include <filesystem>
#include <string>
#include <vector>

namespace colouring_test {

// The entry scene makes colouring open as soon as the root is activated. The other scene is there
// to leave to and come back from.
inline constexpr const char* ALONE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="colouring_scene">
    <navigation signal="to_other" to="other_scene"/>
    <navigation signal="to_colouring" to="colouring_scene"/>
    <scene sceneID="colouring_scene" class="app.scene.colouring.ColouringScene" skinID="ColouringSceneSkin"/>
    <scene sceneID="other_scene" class="app.scene.core.KobbleScene" skinID="VideoSceneSkin"/>
  </scene>
</config>)";

class ColouringFixture : public scenetest::SceneFixture {
protected:
    ColouringFixture()
    {
        app::KobbleSceneFactory::activate({&app::KobbleScene::sceneClass(), &app::ColouringScene::sceneClass()});
        app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
        app::RemoteAnalyticsLogger2::init();
        app::LocalStatsLogging::init();
        albumDir = platform::PrivateDirectory::path() / "Pictures" / "Zimzam";
        platform::PhotoAlbum::setFolderOverride(albumDir);
        // The stage can run frames before start() has made a root, hence the check.
        frames = rt.stage().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (root)
                root->update();
        });
    }
    // The frame listener goes first, so that no frame updates a destroyed root. The scene goes
    // next, then the file worker finishes and the main queue is drained, so late reports run while
    // the album folder and the statistics are still set up.
    ~ColouringFixture() override
    {
        frames.disconnect();
        if (root)
            root->destroy();
        root.reset();
        platform::FileWorker::waitUntilIdle();
        platform::drainMainQueue();
        platform::PhotoAlbum::setFolderOverride(std::nullopt);
        app::LocalStatsLogging::destroy();
        testing_support::settleDatabase();
        app::EmbeddedAsset::setAssetsDir({});
    }

    // Takes n from 0 up, as a negative number would wrap in the cast. With paused set, the
    // config's pause is left as makeConfig() made it, so the scene is built without the un-pause.
    void start(int n, bool paused = false)
    {
        makeConfig(ALONE);
        config->playerModel()->setCurrentFreePlayNumber(static_cast<unsigned>(n));
        if (!paused)
            config->pauseOff();
        root = app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config);
        root->prepare();
        base->addChild(root->view());
        root->activate();
        rt.step();
    }
    std::string current() const
    {
        auto c = root->sceneManager()->currentScene();
        return c ? c->sceneID() : "(none)";
    }
    // Null when no scene is current or when the current one has another kind of view, as after
    // "to_other". Helpers that use the canvas or the buttons need the colouring scene to be
    // showing.
    std::shared_ptr<app::ColouringSceneView> view() const
    {
        auto scene = std::dynamic_pointer_cast<app::KobbleScene>(root->sceneManager()->currentScene());
        return scene ? std::dynamic_pointer_cast<app::ColouringSceneView>(scene->currentView()) : nullptr;
    }
    // The canvas's point (design units of the canvas) on the stage.
    platform::Point onStage(const platform::Point& inCanvas) const
    {
        return view()->canvasContainer()->localToGlobal(inCanvas);
    }
    // Presses at the first point, moves through the rest with one runtime step per move, and
    // releases at the last. The list must not be empty; a single point makes a press and release
    // in place.
    void drag(const std::vector<platform::Point>& points, double pixelsPerFrame = 10)
    {
        platform::Point at = onStage(points.front());
        rt.press(at.x, at.y);
        rt.step();
        for (std::size_t i = 1; i < points.size(); ++i) {
            const platform::Point to = onStage(points[i]);
            // A segment of 250 stage pixels at 10 per frame takes 25 moves. At least one move is
            // made, so a very short segment still reaches its end.
            const int steps = std::max(1, int(platform::Point::distance(at, to) / pixelsPerFrame));
            for (int k = 1; k <= steps; ++k) {
                // Each position is worked out from the segment's start, so rounding does not add
                // up along the way.
                rt.move(at.x + (to.x - at.x) * k / steps, at.y + (to.y - at.y) * k / steps);
                rt.step();
            }
            at = to;
        }
        rt.release(at.x, at.y);
        rt.step();
    }
    // The current canvas's pixel under a point of the canvas.
    static std::uint32_t paintAt(const app::SimpleCanvas& canvas, const platform::Point& p)
    {
        // The bitmap may be finer than the canvas's units: with a sample scale of 1.5, the point
        // (200, 100) reads pixel (300, 150).
        return canvas.bitmapData()->getPixel32(int(p.x * canvas.sampleScale()), int(p.y * canvas.sampleScale()));
    }
    // The view keeps ownership of the button. An unknown name gives null, which callers must not
    // dereference.
    app::ColourButton* colourButton(const std::string& name) const
    {
        for (const auto& b : view()->colourButtons())
            if (app::ColourButton::colourName(b->skin()->name()) == name)
                return b.get();
        return nullptr;
    }
    // A tap on a display object, pressed and released at its centre.
    void tapObject(const platform::DisplayObject& o)
    {
        tap(o);
        rt.step();
    }
    // The album's reports have come back.
    void settleAlbum()
    {
        platform::FileWorker::waitUntilIdle();
        // The rounds are limited, so a report that never comes ends the wait instead of hanging
        // the test. The view is fetched anew each time, because a step can change the scene.
        for (int i = 0; i < 20 && view() && view()->album() && view()->album()->pending() > 0; ++i) {
            platform::waitForMainTasks(std::chrono::milliseconds(2000));
            rt.step();
        }
    }
    std::vector<std::filesystem::path> savedPictures() const
    {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        // The error code keeps a missing folder from throwing; the list is then empty.
        if (std::filesystem::is_directory(albumDir, ec))
            for (const auto& e : std::filesystem::directory_iterator(albumDir))
                if (e.path().extension() == ".png")
                    out.push_back(e.path());
        // A directory is listed in no fixed order, so sorting gives tests a stable one.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> analytics() const
    {
        static const std::string MARK = "REMOTE LOGGER 2 :: Tracking event :: ";
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind(MARK, 0) == 0)
                out.push_back(line.substr(line.find(" : ", MARK.size()) + 3));
        return out;
    }
    int traceCount(const std::string& what) const
    {
        int n = 0;
        // Adds 0 or 1 per line, so a line that holds the text twice counts once.
        for (const auto& line : trace.lines())
            n += line.find(what) != std::string::npos;
        return n;
    }

    // Made before the constructor's body runs, so it also catches what the loggers trace while
    // they start.
    platform::TraceCapture trace;
    // The design area on the stage, as the app places it.
    std::shared_ptr<platform::Sprite> base = designArea();
    std::shared_ptr<app::KobbleScene> root;
    platform::Connection frames;
    std::filesystem::path albumDir;
};

} // namespace colouring_test
