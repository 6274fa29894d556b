#pragma once

// A data directory that its user can read but not write, for tests that run their check in a child
// process (a death test). Root writes anywhere, so a child of root gives up root for the user
// "nobody" first. Header only.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

// The directory (and every file in it) readable by anyone, and the directory itself read-only.
inline void makeReadOnly(const std::filesystem::path& dir)
{
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(dir))
        ::chmod(entry.path().c_str(), 0644);
    ::chmod(dir.c_str(), 0555);
}

// Writable again, so the test can clean up.
inline void makeWritable(const std::filesystem::path& dir)
{
    ::chmod(dir.c_str(), 0755);
}

// In the child: a user that the modes above stop. False when it could not become one.
inline bool becomeUserWithoutRoot()
{
    if (::geteuid() != 0)
        return true;
    constexpr uid_t NOBODY = 65534;
    return ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 && ::geteuid() == NOBODY;
}

} // namespace testing_support
