#include "../WebPageFixture.h"

#include "app/scene/privacy/PrivacyPolicySettings.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "hive/transition/FadeTransitionEffector2D.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/LengthPrefixedFile.h"
#include "platform/timeline/MovieClip.h"

#include <fstream>
#include <future>
#include <optional>

using namespace app;
using Showing = PrivacyPolicySceneView::Showing;

namespace {

constexpr const char* LIVE = "<html><body><h1>Live policy</h1></body></html>";
constexpr const char* SAVED = "<html><body><h1>Saved policy</h1></body></html>";

// Holds the file worker while it lives: the writes asked for meanwhile land only after it.
class HeldFileWorker {
public:
    HeldFileWorker()
    {
        platform::FileWorker::post([held = _gate.get_future().share()] { held.wait(); });
    }
    ~HeldFileWorker() { _gate.set_value(); }

private:
    std::promise<void> _gate;
};

class PrivacyPolicySceneTest : public scenetest::WebPageFixture {
protected:
    std::filesystem::path cacheFile() const { return dir / PrivacyPolicySceneView::CACHE_FILE; }
    // nullopt: no file; "": a file of 0 bytes; else the text as the page saves it.
    void putSavedCopy(const std::optional<std::string>& text)
    {
        if (!text)
            return;
        std::ofstream out(cacheFile(), std::ios::binary);
        if (!text->empty())
            out << *platform::LengthPrefixedFile::encode(*text);
    }
    std::optional<std::string> savedCopy() const
    {
        platform::FileWorker::waitUntilIdle();
        auto r = platform::LengthPrefixedFile::read(cacheFile());
        if (r.ok())
            return r.bytes;
        return std::nullopt;
    }
    void open()
    {
        root->navigationSignal->dispatch("privacy_policy");
        ASSERT_EQ(current(), "privacy_policy_scene");
    }
    std::shared_ptr<PrivacyPolicySceneView> page() const
    {
        return viewOf<PrivacyPolicySceneView>("privacy_policy_scene");
    }
};

} // namespace

TEST_F(PrivacyPolicySceneTest, TheViewOverThePlaceholderFetchesThePolicyOnce)
{
    open();
    ASSERT_EQ(web.views.size(), 1u);
    auto& view = web.view();
    EXPECT_EQ(view.stage(), &rt.stage());
    // The placeholder (x 140, y 190, 1000 by 500 design units) on a screen of scale 1.25 with a band of 160 pixels.
    EXPECT_DOUBLE_EQ(view.viewPort().x, 160 + 140 * 1.25);
    EXPECT_DOUBLE_EQ(view.viewPort().y, 190 * 1.25);
    EXPECT_DOUBLE_EQ(view.viewPort().width, 1000 * 1.25);
    EXPECT_DOUBLE_EQ(view.viewPort().height, 500 * 1.25);
    auto skin = page()->skin();
    EXPECT_FALSE(KobbleSceneView::findChildByName("webViewPlaceholder", *skin)->visible());
    // One GET of the setting's address, and the web view is not sent there itself.
    ASSERT_EQ(web.http->asked.size(), 1u);
    EXPECT_EQ(web.http->asked[0].url, PrivacyPolicySettings::URL);
    EXPECT_TRUE(view.loads.empty());
    // Back at the left screen edge plus 18, the title centred at the top and 7.5 down.
    auto back = KobbleSceneView::findChildByName("back", *skin);
    auto title = KobbleSceneView::findChildByName("ppTitle", *skin);
    EXPECT_DOUBLE_EQ(back->getRect(rt.stage()).x, 18 * 1.25);
    EXPECT_NEAR(title->x() + title->width() / 2, 640, 0.5);
    EXPECT_DOUBLE_EQ(title->y(), 7.5);
}

TEST_F(PrivacyPolicySceneTest, FallbackTable)
{
    enum Fetch { Ok, Fails, Status500, NotHtml, Refused };
    struct Row {
        const char* name;
        std::optional<std::string> saved;
        Fetch fetch;
        int viewErrors; // errors the web view raises once it has answered
        Showing showing;
        std::string shown;
        std::optional<std::string> savedAfter;
    };
    const std::string builtIn = config->getPrivacyPolicyFallbackContent();
    const std::string offline = PrivacyPolicySceneView::OFFLINE_HTML;
    const Row rows[] = {
        {"first visit offline: the built-in copy", std::nullopt, Fails, 0, Showing::BuiltIn, builtIn, std::nullopt},
        {"offline after a visit online: the saved copy", SAVED, Fails, 0, Showing::Saved, SAVED, SAVED},
        {"a 0-byte saved copy: the offline text", "", Fails, 0, Showing::Offline, offline, std::nullopt},
        {"online: the live page, saved", std::nullopt, Ok, 0, Showing::Live, LIVE, LIVE},
        {"online over an old copy: the copy replaced", SAVED, Ok, 0, Showing::Live, LIVE, LIVE},
        {"an error page is neither shown nor saved", SAVED, Status500, 0, Showing::Saved, SAVED, SAVED},
        {"an answer that is no page is neither shown nor saved", SAVED, NotHtml, 0, Showing::Saved, SAVED, SAVED},
        {"the view fails after the live page shows: the saved copy", std::nullopt, Ok, 1, Showing::Saved, LIVE, LIVE},
        {"the view fails again: the built-in copy", SAVED, Ok, 2, Showing::BuiltIn, builtIn, LIVE},
        {"and again: the offline text", SAVED, Ok, 3, Showing::Offline, offline, LIVE},
        {"no further: the offline text stays", SAVED, Ok, 5, Showing::Offline, offline, LIVE},
        {"a 0-byte copy and an error over the offline text: it stays", "", Fails, 1, Showing::Offline, offline,
         std::nullopt},
        {"a live page the view refuses: the saved copy shows and stays", SAVED, Refused, 0, Showing::Saved, SAVED,
         SAVED},
        {"a refused live page and no saved copy: the built-in copy, nothing saved", std::nullopt, Refused, 0,
         Showing::BuiltIn, builtIn, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(cacheFile());
        putSavedCopy(row.saved);
        open();
        auto& view = web.view();
        switch (row.fetch) {
        case Ok:
            web.http->answer(200, LIVE);
            break;
        case Refused:
            view.refused.insert(LIVE);
            web.http->answer(200, LIVE);
            break;
        case Fails:
            web.http->fail();
            break;
        case Status500:
            web.http->answer(500, "<html><body>Server error</body></html>");
            break;
        case NotHtml:
            web.http->answer(200, "User-agent: *", "text/plain");
            break;
        }
        rt.step(); // the answer
        rt.step(); // the view's, to what it was given
        platform::FileWorker::waitUntilIdle();
        for (int i = 0; i < row.viewErrors; ++i)
            view.raiseError("Cannot show the page: broken");
        EXPECT_EQ(page()->showing(), row.showing);
        ASSERT_FALSE(view.loads.empty());
        EXPECT_EQ(view.lastShown(), row.shown);
        EXPECT_TRUE(view.loads.back().isString);
        // Each step of the fallback shows once: nothing loops.
        EXPECT_LE(view.loads.size(), 4u);
        EXPECT_EQ(savedCopy(), row.savedAfter);
        scene("privacy_policy_scene")->navigationSignal->dispatch("back");
        ASSERT_EQ(current(), "(title)");
    }
}

TEST_F(PrivacyPolicySceneTest, AFailedFetchWhileTheLivePageShowsKeepsIt)
{
    open();
    auto& view = web.view();
    web.http->answer(200, LIVE);
    rt.step();
    rt.step();
    ASSERT_EQ(page()->showing(), Showing::Live);
    EXPECT_EQ(view.loads.back().base, PrivacyPolicySettings::URL);
    // The child follows a link on the policy's host, and that page cannot be had.
    view.tapLink("https://www.zimzam.example/privacy-contact.html");
    ASSERT_EQ(view.loads.size(), 2u);
    EXPECT_FALSE(view.loads.back().isString);
    view.raiseIOError("Cannot load https://www.zimzam.example/privacy-contact.html: Could not resolve host");
    EXPECT_EQ(page()->showing(), Showing::Live);
    EXPECT_EQ(view.loads.size(), 2u);
    EXPECT_EQ(savedCopy(), std::optional<std::string>(LIVE));
}

TEST_F(PrivacyPolicySceneTest, AnErrorWhileTheLivePageIsStillBeingWrittenShowsTheNewCopy)
{
    putSavedCopy(SAVED);
    open();
    auto& view = web.view();
    {
        // The live page's write cannot land before the error comes.
        HeldFileWorker held;
        web.http->answer(200, LIVE);
        rt.step();
        rt.step();
        ASSERT_EQ(page()->showing(), Showing::Live);
        view.raiseError("Cannot show the page: broken");
        EXPECT_EQ(page()->showing(), Showing::Saved);
        EXPECT_EQ(view.lastShown(), LIVE);
    }
    EXPECT_EQ(savedCopy(), std::optional<std::string>(LIVE));
}

TEST_F(PrivacyPolicySceneTest, AVisitOfflineWhileTheLastVisitsCopyIsStillBeingWrittenShowsThatCopy)
{
    putSavedCopy(SAVED);
    {
        // The first visit's write cannot land before the second visit reads.
        HeldFileWorker held;
        open();
        web.http->answer(200, LIVE);
        rt.step();
        rt.step();
        ASSERT_EQ(page()->showing(), Showing::Live);
        scene("privacy_policy_scene")->navigationSignal->dispatch("back");
        ASSERT_EQ(current(), "(title)");

        open();
        web.http->fail();
        rt.step();
        EXPECT_EQ(page()->showing(), Showing::Saved);
        EXPECT_EQ(web.view().lastShown(), LIVE);
    }
    EXPECT_EQ(savedCopy(), std::optional<std::string>(LIVE));
}

TEST_F(PrivacyPolicySceneTest, SavedCopyRoundTripAndTheOverLongText)
{
    open();
    auto p = page();
    // Multibyte text survives, behind a big-endian count of its bytes.
    const std::string text = "<p>Datenschutz: Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x9C\x93 \xF0\x9F\x98\x80</p>";
    p->save(text);
    EXPECT_EQ(savedCopy(), text);
    auto raw = platform::readFile(cacheFile());
    ASSERT_TRUE(raw.ok());
    ASSERT_EQ(raw.bytes.size(), text.size() + 2);
    EXPECT_EQ(static_cast<unsigned char>(raw.bytes[0]), text.size() >> 8);
    EXPECT_EQ(static_cast<unsigned char>(raw.bytes[1]), text.size() & 0xFF);

    // The longest text the count can hold is saved whole.
    const std::string longest(65535, 'a');
    p->save(longest);
    EXPECT_EQ(savedCopy(), longest);
    // One byte more, its last character two bytes long: not saved (and so never cut inside it); the
    // old copy stays and a debug line says why.
    p->save(std::string(65534, 'b') + "\xC3\xA9");
    EXPECT_EQ(savedCopy(), longest);
    EXPECT_TRUE(trace.contains("longer than the saved copy can hold; the old copy stays"));
    // An over-long live page still shows, live.
    const std::string big = "<html><body>" + std::string(70000, 'x') + "</body></html>";
    web.http->answer(200, big);
    rt.step(); // the answer
    rt.step(); // the view's, so a save would be under way
    EXPECT_EQ(page()->showing(), Showing::Live);
    EXPECT_EQ(web.view().lastShown(), big);
    EXPECT_EQ(savedCopy(), longest);
}

TEST_F(PrivacyPolicySceneTest, MailLinksOpenWithTheSystemAndOtherHostsAreIgnored)
{
    open();
    auto& view = web.view();
    web.http->answer(200, LIVE);
    rt.step();
    const std::size_t loads = view.loads.size();

    // A mail link: cancelled in the view, opened with the system.
    platform::LocationChangeEvent mail(platform::LocationChangeEvent::LOCATION_CHANGING,
                                       "mailto:privacy@zimzam.example", true);
    EXPECT_FALSE(view.dispatchEvent(mail));
    // The view's error for a mail link it could not follow: cancelled, and the address after the last ":".
    bool prevented = false;
    view.raiseError("Cannot open the address mailto:help@zimzam.example", &prevented);
    EXPECT_TRUE(prevented);
    EXPECT_EQ(web.opened, (std::vector<std::string>{"mailto:privacy@zimzam.example", "mailto:help@zimzam.example"}));
    EXPECT_EQ(page()->showing(), Showing::Live);

    // Links that leave the policy's site go nowhere, with a debug line; a link within the page is followed.
    for (const char* away :
         {"https://games.example/free", "http://www.zimzam.example/policy", "https://www.zimzam.example:8443/x",
          "market://details?id=app.zimzam.shapes", "file:///etc/passwd",
          // Not a mail link, only an address that names one: it must not reach the browser.
          "https://games.example/share?to=mailto:friend@games.example"}) {
        SCOPED_TRACE(away);
        trace.clear();
        view.tapLink(away);
        EXPECT_EQ(view.loads.size(), loads);
        EXPECT_TRUE(trace.contains(std::string("ignored a link that leaves the policy's site: ") + away));
    }
    // Links within the page, a bare "#" (the top) among them, keep the live page.
    for (const char* within : {"#contact", "#"}) {
        SCOPED_TRACE(within);
        view.tapLink(within);
        EXPECT_EQ(view.loads.size(), loads);
        EXPECT_EQ(page()->showing(), Showing::Live);
    }
    EXPECT_FALSE(trace.contains("#contact"));
    view.tapLink("https://www.zimzam.example/children.html");
    EXPECT_EQ(view.loads.size(), loads + 1);
    EXPECT_EQ(web.opened.size(), 2u);
}

TEST_F(PrivacyPolicySceneTest, LeavingBeforeTheAnswerSavesNothing)
{
    open();
    scene("privacy_policy_scene")->navigationSignal->dispatch("back");
    ASSERT_EQ(current(), "(title)");
    EXPECT_TRUE(web.view().isDisposed());
    web.http->answer(200, LIVE);
    rt.step();
    EXPECT_EQ(savedCopy(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(cacheFile()));
}

TEST_F(PrivacyPolicySceneTest, LeavingAsTheLivePageShowsSavesItUnlessTheViewRefusedIt)
{
    // The parent goes back on the very turn the page comes up, before the view's answer arrives.
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the view refused the page" : "the view took the page");
        std::filesystem::remove(cacheFile());
        putSavedCopy(SAVED);
        open();
        auto& view = web.view();
        if (refused)
            view.refused.insert(LIVE);
        web.http->answer(200, LIVE);
        rt.step();
        ASSERT_EQ(page()->showing(), Showing::Live);
        scene("privacy_policy_scene")->navigationSignal->dispatch("back");
        ASSERT_EQ(current(), "(title)");
        rt.step();
        EXPECT_EQ(savedCopy(), std::optional<std::string>(refused ? SAVED : LIVE));
    }
}

TEST_F(PrivacyPolicySceneTest, BackDuringTheTitlesTransitionDoesNothing)
{
    // The title fades from the store page over to the privacy page.
    root->navigationSignal->dispatch("store");
    root->sceneManager()->gotoScene(
        hive::NavigationParams("privacy_policy_scene", std::make_shared<hive::FadeTransitionEffector2D>()));
    ASSERT_TRUE(root->sceneManager()->isTransiting());
    auto privacy = scene("privacy_policy_scene");
    privacy->navigationSignal->dispatch("back");
    EXPECT_TRUE(root->sceneManager()->isTransiting());
    EXPECT_NE(privacy->sceneState(), hive::SceneStates::STATE_PARKED);
    rt.advance(2000);
    ASSERT_FALSE(root->sceneManager()->isTransiting());
    // The press was not kept for later either: the page is there.
    EXPECT_EQ(current(), "privacy_policy_scene");
    EXPECT_EQ(privacy->sceneState(), hive::SceneStates::STATE_ACTIVATED);
    privacy->navigationSignal->dispatch("back");
    EXPECT_EQ(current(), "(title)");
    EXPECT_EQ(privacy->sceneState(), hive::SceneStates::STATE_PARKED);
}

TEST_F(PrivacyPolicySceneTest, WithoutAWebViewThePageShowsItsSkinAndBackWorks)
{
    platform::WebView::setFactory(nullptr);
    open();
    EXPECT_TRUE(trace.contains("StageWebView is not supported on this platform"));
    EXPECT_TRUE(web.http->asked.empty());
    EXPECT_EQ(page()->webView(), nullptr);
    rt.advance(2100);
    for (const auto& e : page()->viewButtons())
        if (auto b = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(e);
            b && b->clip() && b->clip()->name() == "back")
            tap(*b);
    EXPECT_EQ(current(), "(title)");
}
