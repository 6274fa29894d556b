/*
 * Checks how settings are put together from built-in values, a key = value file and environment
 * variables. The SettingsFile of each test decides which file ServerSettings reads, so it has to
 * exist before current() is called. current() returns a snapshot and looks at its sources again on
 * the next call, which is how one test can move from file values to environment values. Unusable
 * input falls back to the built-in value and leaves a trace line instead of failing.
 */
#include "app/obb/ExpansionFileSettings.h"
#include "app/utils/ServerSettings.h"
#include "platform/core/Debug.h"

#include "SettingsFile.h"

#include <gtest/gtest.h>

using app::ServerSettings;

namespace {

// 64 hex digits with A to F in capitals in the first half and in small letters in the second, so a
// comparison with the all-lowercase form shows that the reader normalises the case.
constexpr const char* SUM = "00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff";

} // namespace

TEST(ServerSettings, WithoutAFileOrEnvironmentTheBuiltInValuesHold)
{
    testing_support::SettingsFile settings;
    auto s = ServerSettings::current();
    EXPECT_EQ(s.downloadUrl, ServerSettings::DEFAULT_DOWNLOAD_URL);
    EXPECT_EQ(s.privacyPolicyUrl, ServerSettings::DEFAULT_PRIVACY_POLICY_URL);
    EXPECT_EQ(s.expansionFileSize, 0u);
    EXPECT_EQ(s.expansionFileSha256, "");
    EXPECT_EQ(ServerSettings::filePath(), settings.path());
}

TEST(ServerSettings, TheFileSetsEveryKeyAndTheEnvironmentWins)
{
    testing_support::SettingsFile settings;
    // The text mixes a # comment, spaces around the equals sign, none at all, and leading and
    // trailing blanks, so one read covers the trimming rules.
    settings.write("# a packager's settings\n"
                   "download_url = https://cdn.example.org/main.obb\n"
                   "  privacy_policy_url=http://127.0.0.1:8080/policy.html  \n"
                   "expansion_file_size = 123456789\n"
                   "expansion_file_sha256 = " +
                   std::string(SUM) + "\n");
    auto s = ServerSettings::current();
    EXPECT_EQ(s.downloadUrl, "https://cdn.example.org/main.obb");
    EXPECT_EQ(s.privacyPolicyUrl, "http://127.0.0.1:8080/policy.html");
    EXPECT_EQ(s.expansionFileSize, 123456789u);
    EXPECT_EQ(s.expansionFileSha256, "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

    // What the store edition's download is given.
    auto config = app::ExpansionFileSettings::config();
    EXPECT_EQ(config.downloadUrl, "https://cdn.example.org/main.obb");
    EXPECT_EQ(config.expectedSize, 123456789u);
    EXPECT_EQ(config.sha256, s.expansionFileSha256);

    ::setenv("ZIMZAM_DOWNLOAD_URL", "https://other.example.org/main.obb", 1);
    ::setenv("ZIMZAM_EXPANSION_FILE_SIZE", "42", 1);
    // The earlier snapshot does not change by itself, hence the second call. No variable is set
    // for the policy address, so the file's value must survive beside the two overridden ones.
    s = ServerSettings::current();
    EXPECT_EQ(s.downloadUrl, "https://other.example.org/main.obb");
    EXPECT_EQ(s.expansionFileSize, 42u);
    EXPECT_EQ(s.privacyPolicyUrl, "http://127.0.0.1:8080/policy.html");
}

TEST(ServerSettings, UnusableValuesLeaveTheBuiltInOnesWithADebugLine)
{
    struct Case {
        const char* line;
    };
    // The long number is above 18446744073709551615, the largest 64-bit value, so it must be
    // refused and not wrapped. The last sum has the right length of 64 but starts with two
    // characters that are not hex digits.
    const Case cases[] = {
        {"download_url = file:///etc/passwd"},
        {"download_url = ftp://example.org/main.obb"},
        {"privacy_policy_url = javascript:alert(1)"},
        {"expansion_file_size = -5"},
        {"expansion_file_size = 12 MB"},
        {"expansion_file_size = 99999999999999999999999"},
        {"expansion_file_sha256 = abc"},
        {"expansion_file_sha256 = zz112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        testing_support::SettingsFile settings;
        settings.write(std::string(c.line) + "\nno equals sign here\n");
        platform::TraceCapture traces;
        auto s = ServerSettings::current();
        EXPECT_EQ(s.downloadUrl, ServerSettings::DEFAULT_DOWNLOAD_URL);
        EXPECT_EQ(s.privacyPolicyUrl, ServerSettings::DEFAULT_PRIVACY_POLICY_URL);
        EXPECT_EQ(s.expansionFileSize, 0u);
        EXPECT_EQ(s.expansionFileSha256, "");
        EXPECT_TRUE(traces.contains("is not usable")) << c.line;
        EXPECT_TRUE(traces.contains("line 2 has no \"=\""));
    }
}
