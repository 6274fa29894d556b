/*
 * Checks how a status request behaves when the answer is missing, late or no longer wanted. The
 * scripted files record each request and answer just when a test calls sendStatus, and the
 * runtime's clock is advanced by hand past the time-out, so the alert and its button can be tested
 * without real waiting.
 */
#include "app/obb/OBBStatusRequest.h"

#include "app/utils/AndroidExtensions.h"
#include "platform/testing/ScriptedDevice.h"
#include "platform/testing/ScriptedExpansionFiles.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

using app::OBBStatusRequest;

namespace {

class OBBStatusRequestTest : public ::testing::Test {
protected:
    OBBStatusRequestTest()
    {
        platform::ScriptedDevice::install(device);
        // Turned off so that a request stays open until the test answers it or the time-out
        // passes.
        files->answerStatus = false;
    }
    ~OBBStatusRequestTest() override { app::AndroidExtensions::reset(); }

    std::size_t alerts() const { return device->callsOf("ShowAlert").size(); }

    platform::TestRuntime rt{1280, 800, 50};
    std::shared_ptr<platform::ScriptedDevice> device = std::make_shared<platform::ScriptedDevice>("a|b|c|d|e|6");
    std::shared_ptr<platform::ScriptedExpansionFiles> files = std::make_shared<platform::ScriptedExpansionFiles>();
};

} // namespace

TEST_F(OBBStatusRequestTest, NoAnswerEndsInAnAlertWhoseButtonAsksAgain)
{
    OBBStatusRequest request(files, 1006001);
    request.request();
    EXPECT_EQ(files->statusRequests, (std::vector<std::pair<int, int>>{{1006001, 1}}));
    // Stops 20 ms before the time-out; the 40 after it end 20 ms past it, so the alert must come
    // between the two.
    rt.advance(OBBStatusRequest::TIMEOUT_MS - 20);
    EXPECT_EQ(alerts(), 0u);
    rt.advance(40);
    ASSERT_EQ(alerts(), 1u);
    EXPECT_EQ(device->callsOf("ShowAlert")[0].args,
              (std::vector<std::string>{"Failed to check OBB", "No answer about the video files", "Retry"}));

    // "Retry" is this alert's one button, so its index is 0, where the download alerts have "OK".
    device->click("0");
    EXPECT_EQ(files->statusRequests.size(), 2u);
    EXPECT_TRUE(request.waiting());

    // Answered this time: the time-out is over.
    files->sendStatus(false);
    EXPECT_FALSE(request.waiting());
    // Long enough for a time-out left running by the second request to show a second alert.
    rt.advance(2 * OBBStatusRequest::TIMEOUT_MS);
    EXPECT_EQ(alerts(), 1u);
}

TEST_F(OBBStatusRequestTest, ALateAnswerMakesTheAlertAskNothing)
{
    OBBStatusRequest request(files, 1006001);
    request.request();
    rt.advance(OBBStatusRequest::TIMEOUT_MS + 20);
    ASSERT_EQ(alerts(), 1u);
    files->sendStatus(true);
    // The alert is still open after the answer, but its button must not send a second request.
    device->click("0");
    EXPECT_EQ(files->statusRequests.size(), 1u);
}

TEST_F(OBBStatusRequestTest, DestroyedBeforeTheTimeOutShowsNothing)
{
    auto request = std::make_unique<OBBStatusRequest>(files, 1006001);
    request->request();
    // Has to stay below TIMEOUT_MS, or the alert would come before the request is destroyed.
    rt.advance(1000);
    request.reset();
    rt.advance(2 * OBBStatusRequest::TIMEOUT_MS);
    EXPECT_EQ(alerts(), 0u);
}
