#include "../WebPageFixture.h"

#include "platform/storage/LengthPrefixedFile.h"
#include "platform/web/HtmlTree.h"
#include "platform/web/LiteHtmlWebView.h"

#include "LoopbackPageServer.h"
#include "ReviewPicture.h"
#include "WaitFor.h"

#include <fstream>
#include <utility>
#include <vector>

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
        settings.write("privacy_policy_url = " + server.url("/policy.html") + "\n");
    }

    std::shared_ptr<PrivacyPolicySceneView> page() const
    {
        return viewOf<PrivacyPolicySceneView>("privacy_policy_scene");
    }
    // The wait is a hang guard only. What it covers is mostly work, not waiting: the 180 KB hostile
    // page is made safe twice (for the check before it is shown or saved, and by the web view), close
    // to a second of processor time in the sanitised debug build; a machine loaded many times over
    // stretches that past the usual guard.
    bool waitUntilShowing(Showing what)
    {
        return testing_support::waitFor([&] { return page()->showing() == what; }, [&] { rt.step(); },
                                        std::chrono::minutes(3));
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

namespace {

constexpr const char* SAVED_POLICY = "<html><body style=\"background: #CCEEFF\"><h1>Saved policy</h1></body></html>";

std::string repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Pages that nest far deeper in the parsed tree than their markup seems to.
std::vector<std::pair<std::string, std::string>> deepPages()
{
    return {
        {"stray end tags the parser drops", "<html><body>" + repeated("<span><div></span>", 10000) + "x</body></html>"},
        {"a stray quote in an unquoted attribute",
         "<html><body><i title=a\">" + repeated("<div>", 10000) + "x</body></html>"},
        {"an empty comment", "<html><body><!-->" + repeated("<div>", 10000) + "x</body></html>"},
    };
}

void writeSaved(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << *platform::LengthPrefixedFile::encode(text);
}

} // namespace

TEST_F(PrivacyPolicyLiveTest, OnlyAWholePageFromThePolicysHostReplacesTheSavedCopy)
{
    testing_support::LoopbackPageServer portal;
    portal.serve("/login.html", {200, "text/html", "<html><body>Log in to the network</body></html>"});
    // The portal's own address by another name of this machine: another host.
    const std::string portalUrl = "http://localhost:" + std::to_string(portal.port()) + "/login.html";

    using Answer = testing_support::LoopbackPageServer::Answer;
    std::vector<std::pair<std::string, Answer>> hostile = {
        {"a redirect to another host", Answer{302, "text/html", "", portalUrl}},
        {"a body cut short without a length", [] {
             Answer a{200, "text/html", POLICY};
             a.withoutLength = true;
             a.cutAt = 40;
             return a;
         }()},
        {"a body without a length, even a whole one", [] {
             Answer a{200, "text/html", POLICY};
             a.withoutLength = true;
             return a;
         }()},
        {"an empty page", Answer{200, "text/html", ""}},
    };
    hostile.emplace_back("more elements than the layout's budget",
                         Answer{200, "text/html", repeated("<p>a</p>", platform::HtmlTree::MAX_ELEMENTS + 1)});

    for (const auto& [what, answer] : hostile) {
        SCOPED_TRACE(what);
        writeSaved(dir / PrivacyPolicySceneView::CACHE_FILE, SAVED_POLICY);
        server.serve("/policy.html", answer);
        root->navigationSignal->dispatch("privacy_policy");
        ASSERT_TRUE(waitUntilShowing(Showing::Saved));
        rt.step();
        EXPECT_EQ(pageColour(), 0xCCEEFFu);
        platform::FileWorker::waitUntilIdle();
        auto saved = platform::LengthPrefixedFile::read(dir / PrivacyPolicySceneView::CACHE_FILE);
        ASSERT_TRUE(saved.ok()) << saved.error;
        EXPECT_EQ(saved.bytes, SAVED_POLICY);
        scene("privacy_policy_scene")->navigationSignal->dispatch("back");
        ASSERT_EQ(current(), "(title)");
    }
}

TEST_F(PrivacyPolicyLiveTest, DeepPagesShowFlattenedAtOnceAndASavedCopyOverTheBudgetIsPassedOver)
{
    // Served live: laid out no deeper than the budget, and saved.
    for (const auto& [what, html] : deepPages()) {
        SCOPED_TRACE(what);
        server.serve("/policy.html", {200, "text/html", html});
        root->navigationSignal->dispatch("privacy_policy");
        ASSERT_TRUE(waitUntilShowing(Showing::Live));
        rt.step();
        auto web = std::dynamic_pointer_cast<platform::LiteHtmlWebView>(page()->webView());
        ASSERT_TRUE(web && web->hasPage());
        scene("privacy_policy_scene")->navigationSignal->dispatch("back");
        ASSERT_EQ(current(), "(title)");
    }
    // A saved copy is checked as a download is: one over the budget gives way to the built-in copy.
    server.stop();
    const std::string many = repeated("<p>a</p>", platform::HtmlTree::MAX_ELEMENTS + 1);
    ASSERT_LE(many.size(), platform::LengthPrefixedFile::MAX_BYTES);
    writeSaved(dir / PrivacyPolicySceneView::CACHE_FILE, many);
    root->navigationSignal->dispatch("privacy_policy");
    ASSERT_TRUE(waitUntilShowing(Showing::BuiltIn));
    rt.step();
    auto web = std::dynamic_pointer_cast<platform::LiteHtmlWebView>(page()->webView());
    ASSERT_TRUE(web && web->hasPage());
    EXPECT_TRUE(trace.contains("the saved copy cannot be laid out"));
}

namespace {

// Within the depth and element budgets, but each level is a button (an inline block), a table and a
// cell that size to their content: nine such boxes inside one another, more than the layout takes.
std::string refusedPage()
{
    return "<html><body>" + repeated("<button><table><tr><td>", 3) + "x" + repeated("</td></tr></table></button>", 3) +
           "</body></html>";
}

} // namespace

TEST_F(PrivacyPolicyLiveTest, APageTheViewRefusesLeavesTheSavedCopyShowingAndInPlace)
{
    const std::string refused = refusedPage();
    ASSERT_EQ(platform::HtmlTree::problem(refused), "");
    const auto file = dir / PrivacyPolicySceneView::CACHE_FILE;
    writeSaved(file, SAVED_POLICY);
    server.serve("/policy.html", {200, "text/html", refused});

    root->navigationSignal->dispatch("privacy_policy");
    ASSERT_TRUE(waitUntilShowing(Showing::Saved));
    // Whatever is still on its way (the view's answer, a write) has come.
    for (int i = 0; i < 4; ++i) {
        platform::FileWorker::waitUntilIdle();
        rt.step();
    }
    EXPECT_EQ(page()->showing(), Showing::Saved);
    EXPECT_EQ(pageColour(), 0xCCEEFFu);
    auto saved = platform::LengthPrefixedFile::read(file);
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(saved.bytes, SAVED_POLICY);
    scene("privacy_policy_scene")->navigationSignal->dispatch("back");
    ASSERT_EQ(current(), "(title)");

    // Offline later: still the good copy.
    server.stop();
    root->navigationSignal->dispatch("privacy_policy");
    ASSERT_TRUE(waitUntilShowing(Showing::Saved));
    rt.step();
    EXPECT_EQ(pageColour(), 0xCCEEFFu);
}

TEST_F(PrivacyPolicyLiveTest, LeavingOnTheTurnTheLivePageComesUpSavesItUnlessTheViewRefusedIt)
{
    const auto file = dir / PrivacyPolicySceneView::CACHE_FILE;
    for (const auto& [served, kept] : {std::pair<std::string, std::string>{POLICY, POLICY}, {refusedPage(), SAVED_POLICY}}) {
        SCOPED_TRACE(served == POLICY ? "a page the view takes" : "a page the view refuses");
        writeSaved(file, SAVED_POLICY);
        server.serve("/policy.html", {200, "text/html", served});
        root->navigationSignal->dispatch("privacy_policy");
        ASSERT_TRUE(waitUntilShowing(Showing::Live));
        // Back before the view's answer to the page has come.
        scene("privacy_policy_scene")->navigationSignal->dispatch("back");
        ASSERT_EQ(current(), "(title)");
        rt.step();
        platform::FileWorker::waitUntilIdle();
        auto saved = platform::LengthPrefixedFile::read(file);
        ASSERT_TRUE(saved.ok()) << saved.error;
        EXPECT_EQ(saved.bytes, kept);
    }
}
