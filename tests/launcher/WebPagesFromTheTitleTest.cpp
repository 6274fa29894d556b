// A child (and a parent) reach the web pages from the title with taps, on the real web view; the network
// is offline, so the privacy page shows its built-in copy.

#include "launcher/SceneTreeStart.h"

#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/scene/privacy/PrivacyPolicySceneView.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Debug.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"
#include "platform/web/LiteHtmlWebView.h"
#include "platform/web/SystemUrlOpener.h"

#include "../app/scene/ScriptedWeb.h"
#include "TempDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <optional>

using namespace app;

namespace {

class WebPagesFromTheTitleTest : public ::testing::Test {
protected:
    WebPagesFromTheTitleTest()
    {
        platform::PrivateDirectory::setOverride(dir.path());
        platform::SharedObject::forgetAll();
        hive::SoundManager::reset();
        KobbleSceneFactory::reset();
        RemoteAnalyticsLogger2::reset();
        library.loadFolder(ZZ_ASSETS_DIR);
        // The real web view; no network.
        platform::WebView::resetFactory();
        // Built last, when the storage override, the library and the web view factory are settled.
        // The scripted web is a member and already exists by now.
        start = std::make_unique<launcher::SceneTreeStart>(rt.stage(), library, ZZ_ASSETS_DIR);
    }
    ~WebPagesFromTheTitleTest() override
    {
        start.reset();
        // Outstanding file work has to end before the override is cleared and the temporary
        // directory goes away.
        platform::FileWorker::waitUntilIdle();
        hive::MobileMovieClipButton::defaultEnabledLabel = "_up";
        hive::MobileMovieClipButton::overLabel = "_over";
        KobbleSceneFactory::reset();
        RemoteAnalyticsLogger2::reset();
        ScreenPositioningHelper::reset();
        StageHelper::reset();
        hive::SoundManager::reset();
        platform::SharedObject::forgetAll();
        platform::PrivateDirectory::clearOverride();
    }

    // Looks one level below the root only, which is enough for the pages opened here. No current
    // scene means that the title itself is showing.
    std::string current() const
    {
        auto c = start->root()->sceneManager()->currentScene();
        return c ? c->sceneID() : "(title)";
    }
    std::shared_ptr<TitleDropDownPanel> panel() const { return start->root()->rootSceneView()->titleDropDownPanel(); }
    void tap(const platform::DisplayObject& object)
    {
        auto box = object.getBounds(rt.stage());
        rt.click(box.x + box.width / 2, box.y + box.height / 2);
    }
    // The "back" button of the current page, as a child sees it on the screen.
    void tapBack()
    {
        // Needs an open page: on the title there is no current scene to take a view from.
        auto view = std::dynamic_pointer_cast<KobbleSceneView>(
            std::dynamic_pointer_cast<KobbleScene>(start->root()->sceneManager()->currentScene())->currentView());
        // Returning with the tap ends the loop at the first match, before the page change can
        // matter to it.
        for (const auto& e : view->viewButtons())
            if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e); b && b->clip() && b->clip()->name() == "back")
                return tap(*b);
        ADD_FAILURE() << "no back button on " << current();
    }
    // To be called only while a web page scene is current. The outer cast gives null when the page
    // has no web view or one of another type, which is why the test asserts on the result before
    // using it.
    std::shared_ptr<platform::LiteHtmlWebView> webView() const
    {
        return std::dynamic_pointer_cast<platform::LiteHtmlWebView>(
            std::dynamic_pointer_cast<WebPageSceneView>(
                std::dynamic_pointer_cast<KobbleScene>(start->root()->sceneManager()->currentScene())->currentView())
                ->webView());
    }
    // A solid patch of the store page's blue buttons, found on a picture of the screen.
    std::optional<platform::Point> findBlueButton()
    {
        // The picture is read in screen pixels and the point found is clicked as it is, with no
        // conversion between the two.
        const auto file = dir / "screen.png";
        EXPECT_TRUE(rt.screenshot(file.string()));
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        // The mask drops the top byte and leaves the colour.
        auto at = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF; };
        const auto& vp = webView()->viewPort();
        std::optional<platform::Point> found;
        // The limits keep the whole 40 by 12 patch inside the viewport, and testing found in both
        // loops stops the scan at the first hit.
        for (int y = int(vp.y); y + 12 < int(vp.y + vp.height) && !found; y += 2)
            for (int x = int(vp.x); x + 40 < int(vp.x + vp.width) && !found; x += 2) {
                bool solid = true;
                // Samples 4 rows by 6 columns, 24 points in all. One point of another colour, such
                // as a letter of the label, rejects the patch.
                for (int dy = 0; dy <= 12 && solid; dy += 4)
                    for (int dx = 0; dx <= 40 && solid; dx += 8)
                        solid = at(x + dx, y + dy) == 0x3A8FD8;
                // Gives the middle of the patch: one starting at (100, 200) yields (120, 206).
                if (solid)
                    found = platform::Point(x + 20, y + 6);
            }
        // The surface owns the pixels that data points to, so it is released only after the scan.
        cairo_surface_destroy(s);
        return found;
    }

    testing_support::TempDir dir;
    platform::TestRuntime rt{1280, 800};
    platform::SymbolLibrary library;
    scenetest::ScriptedWeb web;
    // Declared after the stage, the library and the scripted web, so it is destroyed before them.
    std::unique_ptr<launcher::SceneTreeStart> start;
};

} // namespace

TEST_F(WebPagesFromTheTitleTest, PrivacyAndTheStorePageByTaps)
{
    platform::TraceCapture trace;
    // The title's privacy button: the page comes up with the built-in copy, over the network's failure.
    tap(*panel()->privacyPolicy());
    ASSERT_EQ(current(), "privacy_policy_scene");
    ASSERT_NE(webView(), nullptr);
    // Exactly one request is waiting. The test decides when it fails, and the page must then
    // appear within two steps.
    ASSERT_EQ(web.http->asked.size(), 1u);
    web.http->fail();
    rt.step(2);
    ASSERT_TRUE(webView()->hasPage());
    const auto& vp = webView()->viewPort();
    // The built-in page's own background inside the viewport.
    EXPECT_EQ(rt.pixel(int(vp.x + vp.width - 10), int(vp.y + vp.height - 10)) & 0xFFFFFF, 0xFFFAF0u);
    // Its text scrolls under a finger.
    rt.press(vp.x + 300, vp.y + vp.height - 20);
    // Dragging from near the bottom edge to near the top pulls the text upwards, so the scroll
    // position has to grow from 0.
    rt.move(vp.x + 300, vp.y + 20);
    rt.release(vp.x + 300, vp.y + 20);
    EXPECT_GT(webView()->scrollY(), 0);
    rt.advance(2100);
    tapBack();
    EXPECT_EQ(current(), "(title)");
    // Leaving the page must also take its web view off the stage, or it would go on covering the
    // title.
    EXPECT_EQ(rt.stage().getChildByName("webView"), nullptr);

    // Parents, then the store page behind the parents' key.
    rt.advance(2100);
    tap(*panel()->parents());
    ASSERT_EQ(current(), "parents_scene");
    rt.advance(1100);
    auto parents = std::dynamic_pointer_cast<KobbleSceneView>(
        std::dynamic_pointer_cast<KobbleScene>(start->root()->sceneManager()->currentScene())->currentView());
    for (const auto& e : parents->viewButtons())
        if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e); b && b->clip() && b->clip()->name() == "app_store_click_unlocked")
            tap(*b);
    ASSERT_EQ(current(), "app_store_scene");
    rt.step(2);
    ASSERT_NE(webView(), nullptr);
    // Unlike the privacy page, this one is there without the test answering any request.
    ASSERT_TRUE(webView()->hasPage());
    // A parent taps a store button on the page: it opens with the system and is counted.
    auto button = findBlueButton();
    // The optional has to be filled before the click below reads its coordinates.
    ASSERT_TRUE(button);
    // Earlier taps left their own lines; clearing them ties the event checked below to this tap.
    trace.clear();
    rt.click(button->x, button->y);
    ASSERT_EQ(web.opened.size(), 1u);
    // rfind at position 0 is a test for a prefix. The rest of the id stays open, because it
    // depends on which button the scan met first.
    EXPECT_EQ(web.opened[0].rfind("market://details?id=app.zimzam.", 0), 0u) << web.opened[0];
    EXPECT_TRUE(trace.contains("REMOTE LOGGER 2 :: Tracking event :: SUCCESS : parents/linkclick/app.zimzam."));
    rt.advance(2100);
    tapBack();
    // Back from the store page leads to the parents' scene it was opened from, not to the title.
    EXPECT_EQ(current(), "parents_scene");
}
