#include "../WebPageFixture.h"

#include "platform/storage/LengthPrefixedFile.h"
#include "platform/web/LiteHtmlWebView.h"

#include "LoopbackPageServer.h"
#include "ReviewPicture.h"
#include "WaitFor.h"

using namespace app;
using Showing = PrivacyPolicySceneView::Showing;

namespace {

constexpr const char* POLICY = "<!DOCTYPE html><html><head><style>body { background: #FFEECC; color: #223344; "
                               "font-size: 24px }</style></head><body><h1>Our privacy policy</h1>"
                               "<p>We keep nothing about your child.</p></body></html>";

// The real web view and network: a page served on the loopback address, then the server gone.
class PrivacyPolicyLiveTest : public scenetest::WebPageFixture {
protected:
    PrivacyPolicyLiveTest()
    {
        platform::WebView::resetFactory();
        platform::HttpService::install(nullptr);
        server.serve("/policy.html", {200, "text/html; charset=utf-8", POLICY});
        PrivacyPolicySceneView::defaultUrl() = server.url("/policy.html");
    }
    ~PrivacyPolicyLiveTest() override { PrivacyPolicySceneView::defaultUrl() = PrivacyPolicySettings::URL; }

    std::shared_ptr<PrivacyPolicySceneView> page() const
    {
        return viewOf<PrivacyPolicySceneView>("privacy_policy_scene");
    }
    bool waitUntilShowing(Showing what)
    {
        return testing_support::waitFor([&] { return page()->showing() == what; }, [&] { rt.step(); });
    }
    // The middle of the web view on the screen.
    std::uint32_t pageColour()
    {
        const auto& vp = page()->webView()->viewPort();
        return rt.pixel(int(vp.x + vp.width - 20), int(vp.y + vp.height - 20)) & 0xFFFFFF;
    }
    std::string picture(const std::string& name) const { return testing_support::reviewPicture(name).string(); }

    testing_support::LoopbackPageServer server;
};

} // namespace

TEST_F(PrivacyPolicyLiveTest, TheServedPageShowsAndIsSavedThenTheSavedCopyShowsOffline)
{
    root->navigationSignal->dispatch("privacy_policy");
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::LiteHtmlWebView>(page()->webView()));
    ASSERT_TRUE(waitUntilShowing(Showing::Live));
    EXPECT_EQ(server.requests(), 1);
    rt.step();
    EXPECT_EQ(pageColour(), 0xFFEECCu);
    EXPECT_TRUE(rt.screenshot(picture("privacy-live.png")));
    platform::FileWorker::waitUntilIdle();
    auto saved = platform::LengthPrefixedFile::read(dir / PrivacyPolicySceneView::CACHE_FILE);
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(saved.bytes, POLICY);

    scene("privacy_policy_scene")->navigationSignal->dispatch("back");
    ASSERT_EQ(current(), "(title)");
    // Off the stage with its page.
    EXPECT_EQ(rt.stage().getChildByName("webView"), nullptr);

    server.stop();
    root->navigationSignal->dispatch("privacy_policy");
    ASSERT_TRUE(waitUntilShowing(Showing::Saved));
    rt.step();
    EXPECT_EQ(pageColour(), 0xFFEECCu);
    EXPECT_TRUE(rt.screenshot(picture("privacy-saved.png")));
}
