/*
 * Checks where application data is placed: under XDG_DATA_HOME when that is an absolute path,
 * otherwise under HOME, unless an override is set. EnvGuard changes the process environment for a
 * scope, and path() creates the directory it returns. The override is process-wide state, so the
 * test that sets it also clears it.
 */
#include "platform/storage/PrivateDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : _name(name)
    {
        // The old value is copied because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            _old = old;
        // A null value unsets the variable, while "" sets it to empty; the fallback test needs
        // both.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard()
    {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Kept as a pointer, not copied, so the name must outlive the guard, as a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(PrivateDirectory, FollowsXdgDataHomeOrFallsBackToHome)
{
    testing_support::TempDir home;
    EnvGuard h("HOME", home.path().c_str());
    struct Case {
        const char* xdg;
        fs::path expected;
    } cases[] = {
        {"/srv/data", "/srv/data/zimzam"},
        {nullptr, home.path() / ".local/share/zimzam"},
        {"", home.path() / ".local/share/zimzam"},
        {"relative/dir", home.path() / ".local/share/zimzam"}, // the XDG rule ignores it
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        EnvGuard x("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PrivateDirectory::defaultPath(), c.expected);
    }
}

TEST(PrivateDirectory, IsCreatedOnDemandAndTheOverrideWins)
{
    testing_support::TempDir root;
    EnvGuard x("XDG_DATA_HOME", (root.path() / "xdg").c_str());
    EXPECT_FALSE(fs::exists(root / "xdg"));
    EXPECT_EQ(PrivateDirectory::path(), root.path() / "xdg" / "zimzam");
    EXPECT_TRUE(fs::is_directory(root.path() / "xdg" / "zimzam"));

    // XDG_DATA_HOME is still set here, so this shows the override taking precedence over it, and
    // both missing levels being created.
    PrivateDirectory::setOverride(root.path() / "given" / "deeper");
    EXPECT_EQ(PrivateDirectory::path(), root.path() / "given" / "deeper");
    EXPECT_TRUE(fs::is_directory(root.path() / "given" / "deeper"));
    EXPECT_EQ(PrivateDirectory::join("Zimzam.db"), root.path() / "given" / "deeper" / "Zimzam.db");
    // An absolute name still lands inside.
    EXPECT_EQ(PrivateDirectory::join("/etc/passwd"), root.path() / "given" / "deeper" / "etc/passwd");

    EXPECT_FALSE(PrivateDirectory::exists("Zimzam.db"));
    std::ofstream(PrivateDirectory::join("Zimzam.db")) << "x";
    EXPECT_TRUE(PrivateDirectory::exists("Zimzam.db"));

    PrivateDirectory::clearOverride();
    EXPECT_EQ(PrivateDirectory::path(), root.path() / "xdg" / "zimzam");
}
