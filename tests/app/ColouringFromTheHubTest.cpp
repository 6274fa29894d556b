/*
 * Plays the app from the title to the colouring scene, colours a picture and saves it, then checks
 * three results: the image on disk, the activity table and the analytics trace. Input goes through
 * the runtime as taps and drags, except for the wheel's item, whose signal is dispatched directly.
 * Scene changes need time to pass before the next path is checked, and the save finishes in the
 * background, so the test waits for it before looking in the album folder.
 */
#include "PlayedAppFixture.h"

#include "AnalyticsEvents.h"

#include "app/drawing/CrayonTool.h"
#include "app/drawing/ToolDockSelectorIcon.h"
#include "app/scene/colouring/ColourButton.h"
#include "app/scene/colouring/ColouringSceneView.h"
#include "app/scene/colouring/PictureButton.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/graphics/BitmapData.h"
#include "platform/storage/FileWorker.h"

#include <algorithm>

// From the title to a saved picture, as a child would: a number, tracing, the hub's colouring key
// (the wheel's item), then a picture coloured and saved.

namespace {

class ColouringFromTheHubTest : public startup_testing::PlayedAppTest {
protected:
    // The album path is a member initialiser, so it is already set when this body runs. The
    // destructor lifts the override so that later tests do not save into this test's folder.
    ColouringFromTheHubTest() { platform::PhotoAlbum::setFolderOverride(album); }
    ~ColouringFromTheHubTest() override { platform::PhotoAlbum::setFolderOverride(std::nullopt); }

    std::shared_ptr<app::ColouringSceneView> colouring() const
    {
        // Null when the current view is of another kind; the test asserts on this before using the
        // view, and drag() relies on it.
        return std::dynamic_pointer_cast<app::ColouringSceneView>(currentLeaf()->currentView());
    }
    void drag(platform::Point from, platform::Point to)
    {
        auto view = colouring();
        // Points are given in the canvas container's own coordinates and converted once, so the
        // container must not move during the stroke.
        auto a = view->canvasContainer()->localToGlobal(from), b = view->canvasContainer()->localToGlobal(to);
        rt.press(a.x, a.y);
        rt.step();
        // Thirty moves with a frame after each make a continuous stroke: from 60 to 300 that is 8
        // units a move on both axes.
        for (int k = 1; k <= 30; ++k) {
            rt.move(a.x + (b.x - a.x) * k / 30, a.y + (b.y - a.y) * k / 30);
            rt.step();
        }
        rt.release(b.x, b.y);
        rt.step();
    }
    std::vector<std::string> activityRows()
    {
        settle();
        std::vector<std::string> out;
        // Reads the database file through a connection of its own, after settle().
        auto probe = platform::SqlConnection::openAsync(dir / "Zimzam.db");
        probe->execute({"SELECT name, number, numTimesSelected FROM main.activityData WHERE numTimesSelected > 0 "
                        "ORDER BY rowid",
                        {}},
                       [&](const platform::SqlResult& r) {
                           for (const auto& row : r.rows)
                               out.push_back(platform::toDebugText(row.values()[0]) + "/" +
                                             platform::toDebugText(row.values()[1]) + "/" +
                                             platform::toDebugText(row.values()[2]));
                       },
                       [&](const platform::SqlError& e) { ADD_FAILURE() << e.message; });
        // The callbacks fill a local list by reference, so they must have run before the function
        // returns.
        testing_support::settleDatabase();
        probe->close(std::chrono::seconds(5));
        return out;
    }

    std::filesystem::path album = dir / "Pictures" / "Zimzam";
};

} // namespace

TEST_F(ColouringFromTheHubTest, AChildColoursAPictureOfTheirNumberAndSavesIt)
{
    launch();
    tap(*panel()->play());
    rt.step();
    skipCutscene();
    rt.step();
    ASSERT_EQ(currentPath(), "root/game_root/number_select_scene");
    // Long enough for each scene change made here to finish before the next input.
    auto step = [&] { rt.advance(2100); };
    step();
    tap(*numberButton(6));
    step();
    ASSERT_EQ(currentPath(), "root/game_root/trace_scene");
    // The wheel's colouring item.
    hub()->navigationSignal->dispatch("colour_1");
    step();
    ASSERT_EQ(currentPath(), "root/game_root/colouring_scene");
    auto view = colouring();
    ASSERT_NE(view, nullptr);

    tap(*view->pictureButtons()[2]);
    rt.step();
    for (const auto& b : view->colourButtons())
        if (app::ColourButton::colourName(b->skin()->name()) == "green")
            tap(*b->skin());
    rt.step();
    tap(*view->crayons()[0]->selectorIcon()->skin());
    rt.step();
    // The stroke is a diagonal whose halfway move lands on (180, 180), the point sampled in the
    // saved file below.
    drag({60, 60}, {300, 300});
    ASSERT_NE(view->saveButton(), nullptr);
    tap(*view->saveButton());
    rt.step();
    // The file work must end first; its results then reach the album as main-thread tasks, which
    // the loop runs until no save is pending. It gives up after 20 rounds, and the file count
    // below then fails if nothing was written.
    platform::FileWorker::waitUntilIdle();
    for (int i = 0; i < 20 && view->album()->pending() > 0; ++i) {
        platform::waitForMainTasks(std::chrono::milliseconds(2000));
        rt.step();
    }
    std::vector<std::filesystem::path> saved;
    for (const auto& e : std::filesystem::directory_iterator(album))
        saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u);
    auto png = platform::BitmapData::loadPng(saved[0].string());
    const std::uint32_t green = png->getPixel32(180, 180);
    // In the 32-bit pixel, bits 8 to 15 are green and bits 16 to 23 red. Asking only for more
    // green than red avoids depending on the crayon's exact shade or texture, and untouched white
    // or grey paper still fails because its channels are equal.
    EXPECT_GT((green >> 8) & 0xFF, (green >> 16) & 0xFF) << std::hex << green;

    const auto rows = activityRows();
    // The row reads name/number/times selected: colouring was chosen once, for the number 6 tapped
    // earlier.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Coloring/6/1"), rows.end()) << ::testing::PrintToString(rows);
    const auto analytics = testing_support::analyticsEvents(trace);
    // Each entry must appear somewhere in the trace; neither their order nor other events matter.
    for (const char* wanted : {"numbers_coloring/color_right/6", "numbers_coloring/buttonclick/green_6",
                               "numbers_coloring/buttonclick/smallbrush_6", "numbers_coloring/photo_right/6"})
        EXPECT_NE(std::find(analytics.begin(), analytics.end(), wanted), analytics.end())
            << wanted << " in " << ::testing::PrintToString(analytics);
}
