/*
 * Sends real requests through CurlHttpService to a loopback server owned by the fixture and checks
 * what each answer reports. A request starts with get(), and its callback runs only when the main
 * queue is pumped, so a test has to pump before it can expect a result. fetch() wraps that
 * sequence for one address; tests about refused or released requests call get() themselves.
 */
#include "platform/net/CurlHttpService.h"

#include "platform/core/MainQueue.h"

#include "LoopbackPageServer.h"
#include "MainQueuePump.h"

#include <gtest/gtest.h>

#include <optional>

using platform::HttpResponse;

namespace {

class HttpServiceTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so callbacks still queued run while the
    // service and the server exist, and do not spill into the next test.
    ~HttpServiceTest() override { platform::drainMainQueue(); }

    // Returns an empty optional if pumping ends without an answer, so callers check it before use.
    // The callback writes to a local by reference; "got" is declared before "request" and
    // therefore outlives it on return.
    std::optional<HttpResponse> fetch(const std::string& url)
    {
        std::optional<HttpResponse> got;
        auto request = service.get(url, [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(request.isStarted()) << request.startError();
        // Never inside get(): the answer comes through the main queue.
        EXPECT_FALSE(got);
        EXPECT_TRUE(testing_support::pumpMainQueueUntil([&] { return got.has_value(); }));
        EXPECT_FALSE(request.pending());
        return got;
    }

    // Members are destroyed in reverse order, so the service goes first, while the server is still
    // there.
    testing_support::LoopbackPageServer server;
    platform::CurlHttpService service;
};

} // namespace

TEST_F(HttpServiceTest, AnswersCarryStatusTypeAndBody)
{
    server.serve("/policy.html", {200, "text/html; charset=utf-8", "<html><body>Policy</body></html>"});
    server.serve("/robots.txt", {200, "text/plain", "User-agent: *"});
    struct Row {
        const char* path;
        long status;
        bool success, html;
    };
    // A 404 is a completed exchange: transportOk is true and only isSuccess() is false. The first
    // row's type carries a charset parameter and must still count as HTML.
    for (const Row& row : {Row{"/policy.html", 200, true, true}, Row{"/robots.txt", 200, true, false},
                           Row{"/missing.html", 404, false, true}}) {
        SCOPED_TRACE(row.path);
        auto r = fetch(server.url(row.path));
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->transportOk) << r->error;
        EXPECT_EQ(r->status, row.status);
        EXPECT_EQ(r->isSuccess(), row.success);
        EXPECT_EQ(r->isHtml(), row.html);
        EXPECT_EQ(r->effectiveUrl, server.url(row.path));
    }
    EXPECT_EQ(fetch(server.url("/policy.html"))->body, "<html><body>Policy</body></html>");
}

TEST_F(HttpServiceTest, NoServerIsAnIOFailure)
{
    std::string url = server.url("/policy.html");
    // The address is well formed, so the request does start; the failure arrives through the
    // callback and not as a start error.
    server.stop();
    auto r = fetch(url);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->transportOk);
    EXPECT_FALSE(r->isSuccess());
    EXPECT_FALSE(r->error.empty());
}

TEST_F(HttpServiceTest, OnlyHttpAddressesStart)
{
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "mailto:a@b.example", "http://", "https:///x",
                            "http://exa mple.com/", "policy.html", ""}) {
        SCOPED_TRACE(url);
        bool called = false;
        auto request = service.get(url, [&](const HttpResponse&) { called = true; });
        EXPECT_FALSE(request.isStarted());
        EXPECT_FALSE(request.startError().empty());
        // Gives a wrongly queued answer its chance to run before the flag is checked.
        platform::drainMainQueue();
        EXPECT_FALSE(called);
    }
    EXPECT_TRUE(platform::HttpService::isFetchable("https://www.zimzam.example/privacy-policy.html"));
    EXPECT_TRUE(platform::HttpService::isFetchable("HTTP://127.0.0.1:8080/"));
}

TEST_F(HttpServiceTest, AReleasedRequestNeverAnswers)
{
    server.serve("/policy.html", {200, "text/html", "<p>x</p>"});
    bool called = false;
    {
        // The request is released at the end of this block, before the main queue is pumped.
        auto request = service.get(server.url("/policy.html"), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(request.isStarted());
    }
    // A second request behind it shows the first one's turn has passed.
    bool second = false;
    auto after = service.get(server.url("/policy.html"), [&](const HttpResponse&) { second = true; });
    ASSERT_TRUE(testing_support::pumpMainQueueUntil([&] { return second; }));
    EXPECT_FALSE(called);
}

TEST_F(HttpServiceTest, AnAnswerSaysWhetherItsBodyIsKnownToBeWhole)
{
    const std::string page = "<html><body>Policy</body></html>";
    testing_support::LoopbackPageServer::Answer endless{200, "text/html", page};
    endless.withoutLength = true;
    testing_support::LoopbackPageServer::Answer cutEndless = endless;
    cutEndless.cutAt = 10;
    testing_support::LoopbackPageServer::Answer cut{200, "text/html", page};
    cut.cutAt = 10;
    server.serve("/whole.html", {200, "text/html", page});
    server.serve("/endless.html", endless);
    server.serve("/cut-endless.html", cutEndless);
    server.serve("/cut.html", cut);
    struct Row {
        const char* path;
        bool transportOk;
        bool whole;
        std::size_t bytes;
    };
    // Without a declared length the end of the connection ends the body, so a cut page cannot be
    // told from a complete one: both succeed with bodyWhole false, the cut one with 10 bytes. With
    // a declared length the cut is detected, the transport fails and the body is empty.
    for (const Row& row : {Row{"/whole.html", true, true, page.size()}, Row{"/endless.html", true, false, page.size()},
                           Row{"/cut-endless.html", true, false, 10}, Row{"/cut.html", false, false, 0}}) {
        SCOPED_TRACE(row.path);
        auto r = fetch(server.url(row.path));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->transportOk, row.transportOk) << r->error;
        EXPECT_EQ(r->bodyWhole, row.whole);
        EXPECT_EQ(r->body.size(), row.bytes);
    }
}
