#pragma once

#include <filesystem>
#include <string>

namespace app {

// A file the build puts into the assets folder, known by a name as the code refers to it.
struct EmbeddedAsset {
    // Unique among the embedded assets; caches key on it.
    std::string name;
    // Relative to the assets folder (an absolute path is taken as it is).
    std::string path;

    // Throws std::runtime_error for a relative path while no assets folder is set.
    std::filesystem::path file() const;
    // The file's UTF-8 text, or standIn when it cannot be read (with a debug line: who, then why).
    std::string readTextOr(const std::string& standIn, const std::string& who) const;

    // Where the built assets are; the start-up sets it once, tests point it at the build's folder.
    static void setAssetsDir(std::filesystem::path dir);
    static const std::filesystem::path& assetsDir();
};

} // namespace app
