// A child (and a parent) reach the web pages from the title with taps, on the real web view; the network
// is offline, so the privacy page shows its built-in copy.

#include "StartupFixture.h"

#include "app/scene/core/view/KobbleSceneView.h"
#include "app/scene/privacy/PrivacyPolicySceneView.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/core/Debug.h"
#include "platform/graphics/BitmapData.h"
#include "platform/timeline/MovieClip.h"
#include "platform/web/LiteHtmlWebView.h"

#include "scene/ScriptedWeb.h"

#include <optional>

using namespace app;
using startup_testing::StartupTest;

namespace {

class WebPagesFromTheTitleTest : public StartupTest {
protected:
    WebPagesFromTheTitleTest()
    {
        useNoDevice();
        // The real web view; no network.
        platform::WebView::resetFactory();
        doc = makePlain<ZimzamGenericAndroid>();
        addToStage(doc);
    }

    std::shared_ptr<RootScene> root() const { return doc->rootScene; }
    std::shared_ptr<KobbleSceneView> currentView() const
    {
        return std::dynamic_pointer_cast<KobbleSceneView>(
            std::dynamic_pointer_cast<KobbleScene>(root()->sceneManager()->currentScene())->currentView());
    }
    std::string current() const
    {
        auto c = root()->sceneManager()->currentScene();
        return c ? c->sceneID() : "(title)";
    }
    std::shared_ptr<TitleDropDownPanel> panel() const { return root()->rootSceneView()->titleDropDownPanel(); }
    void tap(const platform::DisplayObject& object)
    {
        auto box = object.getBounds(rt.stage());
        rt.click(box.x + box.width / 2, box.y + box.height / 2);
    }
    // A button of the current page, as a child sees it on the screen.
    void tapButton(const std::string& name)
    {
        for (const auto& e : currentView()->viewButtons())
            if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e);
                b && b->clip() && b->clip()->name() == name)
                return tap(*b);
        ADD_FAILURE() << "no " << name << " button on " << current();
    }
    // Holds the parents' area's padlock long enough to open the gate to the store button.
    void unlockStore()
    {
        auto lock = currentView()->skin()->getChildByName("store_lock_button");
        ASSERT_NE(lock, nullptr);
        auto at = lock->localToGlobal({0, 0});
        rt.press(at.x, at.y);
        rt.advance(3100);
        rt.release(at.x, at.y);
    }
    std::shared_ptr<platform::LiteHtmlWebView> webView() const
    {
        return std::dynamic_pointer_cast<platform::LiteHtmlWebView>(
            std::dynamic_pointer_cast<WebPageSceneView>(currentView())->webView());
    }
    // A solid patch of the store page's blue buttons, found on a picture of the screen.
    std::optional<platform::Point> findBlueButton()
    {
        const auto file = dir / "screen.png";
        EXPECT_TRUE(rt.screenshot(file.string()));
        auto screen = platform::BitmapData::loadPng(file.string());
        auto at = [&](int x, int y) { return screen->getPixel32(x, y) & 0xFFFFFF; };
        const auto& vp = webView()->viewPort();
        for (int y = int(vp.y); y + 12 < int(vp.y + vp.height); y += 2)
            for (int x = int(vp.x); x + 40 < int(vp.x + vp.width); x += 2) {
                bool solid = true;
                for (int dy = 0; dy <= 12 && solid; dy += 4)
                    for (int dx = 0; dx <= 40 && solid; dx += 8)
                        solid = at(x + dx, y + dy) == 0x3A8FD8;
                if (solid)
                    return platform::Point(x + 20, y + 6);
            }
        return std::nullopt;
    }

    scenetest::ScriptedWeb web;
    std::shared_ptr<ZimzamGenericAndroid> doc;
};

} // namespace

TEST_F(WebPagesFromTheTitleTest, PrivacyAndTheStorePageByTaps)
{
    platform::TraceCapture trace;
    // The title's privacy button: the page comes up with the built-in copy, over the network's failure.
    tap(*panel()->privacyPolicy());
    ASSERT_EQ(current(), "privacy_policy_scene");
    ASSERT_NE(webView(), nullptr);
    ASSERT_EQ(web.http->asked.size(), 1u);
    web.http->fail();
    rt.step(2);
    ASSERT_TRUE(webView()->hasPage());
    const auto& vp = webView()->viewPort();
    // The built-in page's own background inside the viewport.
    EXPECT_EQ(rt.pixel(int(vp.x + vp.width - 10), int(vp.y + vp.height - 10)) & 0xFFFFFF, 0xFFFAF0u);
    // Its text scrolls under a finger.
    rt.press(vp.x + 300, vp.y + vp.height - 20);
    rt.move(vp.x + 300, vp.y + 20);
    rt.release(vp.x + 300, vp.y + 20);
    EXPECT_GT(webView()->scrollY(), 0);
    rt.advance(2100);
    tapButton("back");
    EXPECT_EQ(current(), "(title)");
    EXPECT_EQ(rt.stage().getChildByName("webView"), nullptr);

    // Parents, then the store page behind the parents' key.
    rt.advance(2100);
    tap(*panel()->parents());
    ASSERT_EQ(current(), "parents_scene");
    rt.advance(1100);
    unlockStore();
    tapButton("app_store");
    ASSERT_EQ(current(), "app_store_scene");
    rt.step(2);
    ASSERT_NE(webView(), nullptr);
    ASSERT_TRUE(webView()->hasPage());
    // A parent taps a store button on the page: it opens with the system and is counted.
    auto button = findBlueButton();
    ASSERT_TRUE(button);
    trace.clear();
    rt.click(button->x, button->y);
    ASSERT_EQ(web.opened.size(), 1u);
    EXPECT_EQ(web.opened[0].rfind("market://details?id=app.zimzam.", 0), 0u) << web.opened[0];
    EXPECT_TRUE(trace.contains("REMOTE LOGGER 2 :: Tracking event :: SUCCESS : parents/linkclick/app.zimzam."));
    rt.advance(2100);
    tapButton("back");
    EXPECT_EQ(current(), "parents_scene");
}
