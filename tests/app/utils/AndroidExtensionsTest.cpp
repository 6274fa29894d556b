/*
 * Checks the app's wrapper around the device's native side: the single instance, the device text,
 * and alerts whose clicks come back as status events. Most tests put a scripted device in place,
 * call the wrapper, then look at the recorded calls or click a button by its number. One test uses
 * a host device instead, where the dialog and its answer each take a turn of the main queue. The
 * device must be installed before getInstance() is called, and reset() afterwards lets the next
 * test start with its own.
 */
#include "app/utils/AndroidExtensions.h"

#include "platform/core/MainQueue.h"
#include "platform/device/HostDevice.h"
#include "platform/events/StatusEvent.h"
#include "platform/testing/ScriptedDevice.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

using app::AndroidExtensions;
using platform::ScriptedDevice;

namespace {

class AndroidExtensionsTest : public ::testing::Test {
protected:
    // The device member already has its value here, since members are initialised before the
    // constructor body runs.
    AndroidExtensionsTest() { ScriptedDevice::install(device); }
    ~AndroidExtensionsTest() override { AndroidExtensions::reset(); }

    // The texts sent with the i-th alert. Without such a call the list is empty, so a missing
    // alert fails the comparison instead of reading past the end.
    std::vector<std::string> alertArgs(std::size_t i = 0) const
    {
        auto calls = device->callsOf("ShowAlert");
        return i < calls.size() ? calls[i].args : std::vector<std::string>{};
    }

    platform::TestRuntime rt;
    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>("Maker|Model|brand|dev|prod|21");
    std::vector<std::string> pressed;
};

} // namespace

TEST_F(AndroidExtensionsTest, OneInstanceOverTheNativeSide)
{
    auto first = AndroidExtensions::getInstance();
    EXPECT_EQ(AndroidExtensions::getInstance(), first);
    EXPECT_EQ(first->getDeviceInfo(), "Maker|Model|brand|dev|prod|21");
    // The same instance now gives another answer, so the text is asked for at each call and not
    // kept.
    device->deviceInfo.reset();
    EXPECT_EQ(first->getDeviceInfo(), std::nullopt) << "an answer without text";
}

TEST_F(AndroidExtensionsTest, NoNativeSideIsTheContextError)
{
    // Takes the place of the device that the fixture's constructor installed.
    ScriptedDevice::installNone();
    try {
        AndroidExtensions::getInstance();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
    }
}

TEST_F(AndroidExtensionsTest, AlertSendsThreeOrFourTexts)
{
    auto ext = AndroidExtensions::getInstance();
    ext->showAlert("Title", "Message");
    // The empty braces are the first button's callback: a button may have a text and no action.
    ext->showAlert("Title", "Message", "Yes", {}, std::string("No"));
    EXPECT_EQ(alertArgs(0), (std::vector<std::string>{"Title", "Message", "OK"}));
    EXPECT_EQ(alertArgs(1), (std::vector<std::string>{"Title", "Message", "Yes", "No"}));
}

TEST_F(AndroidExtensionsTest, ClicksRunTheLatestAlertsCallbackOnce)
{
    auto ext = AndroidExtensions::getInstance();
    // The text is captured by value, as the callback runs long after note() has returned.
    auto note = [this](std::string what) { return [this, what] { pressed.push_back(what); }; };

    ext->showAlert("old", "m", "A", note("old A"), std::string("B"), note("old B"));
    ext->showAlert("new", "m", "A", note("new A"), std::string("B"), note("new B"));
    // Level "1" is the second button of the newer alert. This click uses up both callbacks, so
    // neither the repeat nor the "0" after it runs anything, and the older alert's callbacks are
    // already replaced.
    device->click("1");
    device->click("1");
    device->click("0");
    EXPECT_EQ(pressed, (std::vector<std::string>{"new B"}));

    pressed.clear();
    ext->showAlert("t", "m", "A", note("A"), std::string("B"), note("B"));
    // Its level "0" would be a valid button, so only the code can be the reason it is ignored.
    platform::StatusEvent other("OTHER", "0");
    device->dispatchEvent(other);
    EXPECT_TRUE(pressed.empty()) << "another code is ignored";
    device->click("2");
    device->click("0");
    EXPECT_TRUE(pressed.empty()) << "a level other than 0 or 1 clears the callbacks";
}

TEST_F(AndroidExtensionsTest, HostAlertAnswersOnLaterTurns)
{
    std::vector<std::string> shown;
    // Captured by reference below, so changing it later changes what the next dialog returns.
    int answer = 1;
    platform::DeviceExtension::setFactory([&](std::string_view) {
        return std::make_shared<platform::HostDevice>(
            [&](const std::string& title, const std::string& message, const std::vector<std::string>& buttons) {
                shown.push_back(title + "/" + message + "/" + std::to_string(buttons.size()));
                return answer;
            },
            "Maker|Model|brand|dev|prod|6");
    });
    auto ext = AndroidExtensions::getInstance();
    EXPECT_EQ(ext->getDeviceInfo(), "Maker|Model|brand|dev|prod|6");

    ext->showAlert(
        "Title", "Message", "OK", [&] { pressed.push_back("OK"); }, std::string("Retry"),
        [&] { pressed.push_back("Retry"); });
    EXPECT_TRUE(shown.empty()) << "shown inside the call";
    // The first turn shows the dialog and the second delivers its answer: index 1 of two buttons,
    // "Retry".
    rt.step();
    EXPECT_EQ(shown, (std::vector<std::string>{"Title/Message/2"}));
    EXPECT_TRUE(pressed.empty()) << "answered in the dialog's own turn";
    rt.step();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Retry"}));

    // A dialog closed without a button reports nothing.
    answer = -1;
    ext->showAlert("Again", "Message", "OK", [&] { pressed.push_back("OK again"); });
    // One turn more than the first alert needed, so a late answer would still be noticed.
    rt.step(3);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(pressed.size(), 1u);
}

TEST(HostDevice, NoWindowShowsNoDialog)
{
    platform::TraceCapture traces;
    // The result is -1, the same as for a dialog closed without a button, and the text goes to the
    // trace.
    EXPECT_EQ(platform::HostDevice::showMessageBox("Title", "Message", {"OK"}), -1);
    EXPECT_TRUE(traces.contains("Title: Message"));
}
