/*
 * Accepts a folder as the assets only if it holds a "library" folder, and uses the error-code
 * forms of the filesystem calls, so an unreadable path counts as not found instead of throwing.
 */
#include "launcher/AssetsLocation.h"

#include <system_error>

namespace launcher {

namespace fs = std::filesystem;

fs::path executablePath()
{
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : p;
}

fs::path findAssetsDir(const std::string& given, const fs::path& executable)
{
    auto hasLibrary = [](const fs::path& d) {
        std::error_code ec;
        return fs::is_directory(d / "library", ec);
    };
    // A given folder without a library yields an empty path; the default places are not tried
    // instead.
    if (!given.empty())
        return hasLibrary(given) ? fs::path(given) : fs::path{};
    fs::path bin = executable.parent_path();
    // For /opt/zz/bin/zimzam this tries /opt/zz/assets, /opt/zz/share/zimzam, then
    // /opt/zz/bin/assets.
    for (fs::path candidate : {bin.parent_path() / "assets", bin.parent_path() / "share" / "zimzam", bin / "assets"})
        if (hasLibrary(candidate))
            return candidate;
    return {};
}

} // namespace launcher
