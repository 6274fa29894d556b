/*
 * Checks the one-line description of the machine: six fields joined by bars, ending in a number
 * taken from the kernel release. A table of made-up file trees and kernels fixes the exact text,
 * while the real machine is checked for shape only, since its values are not known here.
 */
#include "platform/device/HostDeviceInfo.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using platform::HostDeviceInfo;

namespace {

// A made-up machine: files under a root, relative path -> content.
void writeTree(const std::filesystem::path& root, const std::map<std::string, std::string>& files)
{
    for (const auto& [rel, content] : files) {
        auto path = root / rel;
        // Parents are made for each file, so a table row lists only the files it needs.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << content;
    }
}

// System name, host name and release; the release 6.1.0-18-amd64 gives the level 6.
const HostDeviceInfo::Kernel linux6{"Linux", "kitchen-pc", "6.1.0-18-amd64"};

} // namespace

TEST(HostDeviceInfo, SixFieldsFromTheMachine)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        HostDeviceInfo::Kernel kernel;
        const char* expected;
    };
    const Case cases[] = {
        {"DMI and os-release",
         {{"sys/class/dmi/id/sys_vendor", "LENOVO\n"},
          {"sys/class/dmi/id/product_name", "20XW0055GE\n"},
          {"etc/os-release", "NAME=\"Debian GNU/Linux\"\nID=debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"}},
         linux6,
         "LENOVO|20XW0055GE|debian|kitchen-pc|Debian GNU/Linux 12 (bookworm)|6"},
        {"board names when the system ones are unreadable",
         {{"sys/class/dmi/id/board_vendor", "ASUSTeK COMPUTER INC."},
          {"sys/class/dmi/id/board_name", "PRIME B450M-A"},
          {"usr/lib/os-release", "ID='fedora'\nNAME=Fedora\n"}},
         linux6,
         "ASUSTeK COMPUTER INC.|PRIME B450M-A|fedora|kitchen-pc|Fedora|6"},
        {"nothing readable", {}, {"Linux", "", "weird"}, "unknown|unknown|linux|unknown|Linux weird|0"},
        {"bars, escapes and control characters",
         {{"sys/class/dmi/id/sys_vendor", "  A|B\tC  "},
          {"sys/class/dmi/id/product_name", "Model \"X\""},
          {"etc/os-release", "# comment\nID=arch\nPRETTY_NAME=\"Say \\\"hi\\\"\"\n"}},
         {"Linux", "box", "10.4"},
         "A/B C|Model \"X\"|arch|box|Say \"hi\"|10"},
    };
    for (const auto& c : cases) {
        testing_support::TempDir root;
        writeTree(root.path(), c.files);
        // A missing PRETTY_NAME falls back to NAME, and a release without a leading number,
        // "weird", gives level 0. A bar inside a value would add a field, so "  A|B<tab>C  " is
        // expected as "A/B C": trimmed, with the bar turned into a slash and the tab into a space.
        EXPECT_EQ(HostDeviceInfo::describe(root.path(), c.kernel), c.expected) << c.what;
    }
}

TEST(HostDeviceInfo, ThisMachineGivesSixFieldsEndingInALevel)
{
    std::string info = HostDeviceInfo::current();
    // Five bars separate six fields.
    EXPECT_EQ(std::count(info.begin(), info.end(), '|'), 5) << info;
    std::string level = info.substr(info.rfind('|') + 1);
    EXPECT_FALSE(level.empty());
    EXPECT_EQ(level.find_first_not_of("0123456789"), std::string::npos) << info;
}
