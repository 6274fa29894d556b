#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The app's own data directory: $XDG_DATA_HOME/zimzam, or ~/.local/share/zimzam. The launcher can
// point it elsewhere (--data-dir), and tests point it at a temporary directory.
class PrivateDirectory {
public:
    // The directory, created (with its parents) when it is not there yet. A directory that cannot
    // be created is still returned: writes into it then fail and say why.
    static std::filesystem::path path();
    // A file in the directory. The name is taken relative to the directory even when it is absolute.
    static std::filesystem::path join(std::string_view name);
    static bool exists(std::string_view name);

    static void setOverride(const std::filesystem::path& directory);
    static void clearOverride();

    // Where the directory is without an override, from the environment.
    static std::filesystem::path defaultPath();
};

} // namespace platform
