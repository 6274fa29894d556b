/*
 * Follows a device answer from a scripted device through the extension wrapper into the record
 * parsed from it. The answer is split at "|" into six fields by position, and the last one is also
 * read as a number. A separate test covers a device that gives no text at all.
 */
#include "app/utils/DeviceInfo.h"

#include "app/utils/AndroidExtensions.h"
#include "platform/testing/ScriptedDevice.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

using app::DeviceInfo;

// What the device answers, read into the record start-up keeps.
TEST(DeviceInfo, FieldsFromWhatTheDeviceAnswers)
{
    using F = std::optional<std::string>;
    const F none;
    struct Case {
        std::optional<std::string> answer;
        F manufacturer, model, brand, device, product, sdk;
        double level; // NaN: no number
    };
    const double NaN = std::nan("");
    // Fields that are not there come out as none, not as empty text. With five fields the sixth is
    // none and the level NaN, while "abc" is kept as text but still gives NaN. In the last row the
    // seventh field, "extra", is dropped. Letter case stays as sent.
    const Case cases[] = {
        {"samsung|SM-T530|samsung|matisse|matissewifi|19", "samsung", "SM-T530", "samsung", "matisse", "matissewifi",
         "19", 19},
        {"samsung|SM-T530|samsung|matisse|matissewifi|20", "samsung", "SM-T530", "samsung", "matisse", "matissewifi",
         "20", 20},
        {"samsung|SM-T530|samsung|matisse|matissewifi", "samsung", "SM-T530", "samsung", "matisse", "matissewifi", none,
         NaN},
        {"samsung|SM-T530|samsung|matisse|matissewifi|abc", "samsung", "SM-T530", "samsung", "matisse", "matissewifi",
         "abc", NaN},
        {"Amazon|KFOT|Amazon|otter|otter|15", "Amazon", "KFOT", "Amazon", "otter", "otter", "15", 15},
        {"Amazon|KFTT|Amazon|tate|tate|17", "Amazon", "KFTT", "Amazon", "tate", "tate", "17", 17},
        {"amazon|KFOT|amazon|otter|otter|15", "amazon", "KFOT", "amazon", "otter", "otter", "15", 15},
        {"", "", none, none, none, none, none, NaN},
        {"a|b|c|d|e|19|extra", "a", "b", "c", "d", "e", "19", 19},
    };
    for (const auto& c : cases) {
        platform::TestRuntime rt;
        platform::ScriptedDevice::install(std::make_shared<platform::ScriptedDevice>(c.answer));
        auto answer = app::AndroidExtensions::getInstance()->getDeviceInfo();
        // Without this the next case would get the instance made over this case's device. It comes
        // before the ASSERT, which leaves the test when it fails.
        app::AndroidExtensions::reset();
        ASSERT_TRUE(answer);
        auto info = DeviceInfo::fromString(*answer);
        SCOPED_TRACE(*answer);
        EXPECT_EQ(info.MANUFACTURER, c.manufacturer);
        EXPECT_EQ(info.MODEL, c.model);
        EXPECT_EQ(info.BRAND, c.brand);
        EXPECT_EQ(info.DEVICE, c.device);
        EXPECT_EQ(info.PRODUCT, c.product);
        EXPECT_EQ(info.SDK_INT, c.sdk);
        // NaN is unequal even to itself, so an equality check could never pass for it.
        if (std::isnan(c.level))
            EXPECT_TRUE(std::isnan(info.sdkLevel()));
        else
            EXPECT_EQ(info.sdkLevel(), c.level);
    }
}

TEST(DeviceInfo, NoAnswerGivesNoText)
{
    platform::TestRuntime rt;
    platform::ScriptedDevice::install(std::make_shared<platform::ScriptedDevice>(std::nullopt));
    EXPECT_EQ(app::AndroidExtensions::getInstance()->getDeviceInfo(), std::nullopt);
    // There is no fixture here to do this, so the test drops the shared instance itself.
    app::AndroidExtensions::reset();
}
