/*
 * Checks the store page through the events its web view raises: which links go to the system,
 * which are logged, and what an error does. Each test opens the page with the root's navigation
 * signal, then works on the newest scripted view and reads back the opened addresses, the loads
 * and the trace. The last two tests leave the page and open it again, because each visit has a web
 * view of its own.
 */
#include "../WebPageFixture.h"

#include "app/utils/ScreenPositioningHelper.h"
#include "platform/timeline/MovieClip.h"

using namespace app;

namespace {

class AppStoreSceneTest : public scenetest::WebPageFixture {
protected:
    // A failed ASSERT returns from this helper only; the calling test runs on.
    void open()
    {
        root->navigationSignal->dispatch("store");
        ASSERT_EQ(current(), "app_store_scene");
    }
    std::shared_ptr<AppStoreSceneView> page() const { return viewOf<AppStoreSceneView>("app_store_scene"); }
};

} // namespace

TEST_F(AppStoreSceneTest, LinkRules)
{
    open();
    auto& view = web.view();
    ASSERT_EQ(view.loads.size(), 1u);
    EXPECT_EQ(view.lastShown(), page()->storeViewHTML);
    EXPECT_NE(page()->storeViewHTML.find("market://details?id="), std::string::npos);
    struct Row {
        const char* location;
        const char* event; // none: no analytics event
        bool opened;       // with the system, the view's navigation cancelled
    };
    // The logged name is the part after the last "?id=" or after "?p=", so
    // "?ref=a?id=x?id=app.zimzam.letters" logs "app.zimzam.letters". A store address with neither
    // is logged whole. A mail link logs nothing, even with a market address in its body.
    const Row rows[] = {
        {"market://details?id=app.zimzam.shapes", "parents/linkclick/app.zimzam.shapes", true},
        {"market://details?ref=a?id=x?id=app.zimzam.letters", "parents/linkclick/app.zimzam.letters", true},
        {"market://search?q=zimzam", "parents/linkclick/market://search?q=zimzam", true},
        {"amzn://apps/android?p=app.zimzam.colours", "parents/linkclick/app.zimzam.colours", true},
        {"amzn://apps/android?s=zimzam", "parents/linkclick/amzn://apps/android?s=zimzam", true},
        {"mailto:hello@zimzam.example", nullptr, true},
        {"mailto:hello@zimzam.example?body=market://details?id=x", nullptr, true},
        {"https://www.zimzam.example/apps", nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.location);
        // The trace and the opened addresses pile up over the rows, so both are emptied to compare
        // one row at a time.
        trace.clear();
        web.opened.clear();
        platform::LocationChangeEvent e(platform::LocationChangeEvent::LOCATION_CHANGING, row.location, true);
        // False means that a listener prevented the default, hence the opposite of opened.
        bool followed = view.dispatchEvent(e);
        EXPECT_EQ(followed, !row.opened);
        EXPECT_EQ(web.opened, row.opened ? std::vector<std::string>{row.location} : std::vector<std::string>{});
        EXPECT_EQ(events(), row.event ? std::vector<std::string>{row.event} : std::vector<std::string>{});
    }
    // A plain web link goes on in the view.
    view.tapLink("https://www.zimzam.example/apps");
    EXPECT_EQ(view.loads.back().what, "https://www.zimzam.example/apps");
}

TEST_F(AppStoreSceneTest, ErrorsOfMailLinksOpenTheAddressOthersOnlyTrace)
{
    open();
    auto& view = web.view();
    bool prevented = false;
    view.raiseError("Cannot open the address mailto:hello@zimzam.example", &prevented);
    EXPECT_TRUE(prevented);
    // The listener takes the address out of the error's text; the words before it are not passed
    // on.
    EXPECT_EQ(web.opened, std::vector<std::string>{"mailto:hello@zimzam.example"});
    view.raiseError("Cannot show the page: broken", &prevented);
    EXPECT_FALSE(prevented);
    EXPECT_TRUE(trace.contains("AppStoreSceneView: web view error: Cannot show the page: broken"));
    // Still the one load made on opening: neither error makes the page load again.
    EXPECT_EQ(view.loads.size(), 1u);
}

TEST_F(AppStoreSceneTest, EveryVisitMakesANewViewAndLeavingDisposesIt)
{
    open();
    // This shared pointer keeps the view alive after the scene lets go of it, so its disposal can
    // be checked.
    auto first = web.views.back();
    root->sceneManager()->unsetCurrentScene();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(first->stage(), nullptr);
    open();
    ASSERT_EQ(web.views.size(), 2u);
    EXPECT_FALSE(web.view().isDisposed());
    EXPECT_EQ(web.view().loads.size(), 1u);
}

// The viewport follows the screen's shape: 1024 design units wide and centred on 4:3, the whole design
// width on 16:9 and 16:10. The page reads the shape from the positioning helper when it is first shown.
TEST_F(AppStoreSceneTest, ViewportWidthAndXByAspect)
{
    struct Row {
        int w, h;
        double width, x;
    };
    for (const Row& row : {Row{1024, 768, 1024, 128}, Row{1920, 1080, 1280, 0}, Row{1280, 800, 1280, 0}}) {
        SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h));
        // The design is 800 high, so 1024x768 gives 768 / 800 = 0.96.
        double scale = row.h / 800.0;
        ScreenPositioningHelper::init(1280, 800, row.w, row.h, scale);
        open();
        auto place = KobbleSceneView::findChildByName("webViewPlaceholder", *page()->skin());
        EXPECT_DOUBLE_EQ(place->width(), row.width);
        EXPECT_DOUBLE_EQ(place->x(), row.x);
        EXPECT_FALSE(place->visible());
        // The viewport is compared in stage coordinates, so the placeholder's rectangle is
        // converted from the skin's own units first.
        auto rect = place->getRect(rt.stage());
        const auto& vp = web.view().viewPort();
        EXPECT_DOUBLE_EQ(vp.x, rect.x);
        EXPECT_DOUBLE_EQ(vp.y, rect.y);
        EXPECT_DOUBLE_EQ(vp.width, rect.width);
        EXPECT_DOUBLE_EQ(vp.height, rect.height);
        // The logo at the right screen edge minus 80.
        auto logo = KobbleSceneView::findChildByName("logo", *page()->skin());
        // At 1024x768 the screen is 1024 / 0.96 = 1066.67 units wide, 213.33 less than the design;
        // half of that comes off the right edge, so x = 1280 - 106.67 - 80 = 1093.33.
        EXPECT_NEAR(logo->x(), 1280 + (row.w / scale - 1280) / 2 - 80, 1.0);
        // Leaving makes the next open() build a new page, which reads the next row's shape.
        root->sceneManager()->unsetCurrentScene();
    }
}
