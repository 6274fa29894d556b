/*
 * Works out where the app's data lives and creates that directory on demand. An override wins over
 * the environment; without one, the location is worked out again at each call, so a changed
 * variable takes effect at once. The mutex guards only the override.
 */
#include "platform/storage/PrivateDirectory.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

struct State {
    std::mutex mutex;
    std::optional<std::filesystem::path> override;
};
State& state()
{
    static State s;
    return s;
}

// An empty HOME counts as unset; the user database is asked next, and an empty path means that
// neither knew.
std::filesystem::path homeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no size, hence the fallback.
    std::string buf(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    struct passwd pw {};
    struct passwd* found = nullptr;
    // A return of 0 with found still null means the user has no entry. pw_dir points into buf, so
    // it is copied into the returned path before buf goes away.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

} // namespace

std::filesystem::path PrivateDirectory::defaultPath()
{
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "zimzam";
    std::filesystem::path home = homeDirectory();
    if (home.empty()) {
        std::error_code ec;
        home = std::filesystem::temp_directory_path(ec);
    }
    return home / ".local" / "share" / "zimzam";
}

std::filesystem::path PrivateDirectory::path()
{
    std::filesystem::path dir;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        // Copied under the lock, so the directory is created below without holding it.
        dir = s.override ? *s.override : defaultPath();
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

std::filesystem::path PrivateDirectory::join(std::string_view name)
{
    // An absolute right-hand side would replace the directory in operator/; relative_path() turns
    // "/a/b" into "a/b" first.
    return path() / std::filesystem::path(name).relative_path();
}

bool PrivateDirectory::exists(std::string_view name)
{
    std::error_code ec;
    // Going through join() creates the private directory as a side effect, even when the answer is
    // false.
    return std::filesystem::exists(join(name), ec);
}

void PrivateDirectory::setOverride(const std::filesystem::path& directory)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.override = directory;
}

void PrivateDirectory::clearOverride()
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.override.reset();
}

} // namespace platform
