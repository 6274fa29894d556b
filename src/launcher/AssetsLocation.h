#pragma once

#include <filesystem>
#include <string>

namespace launcher {

// Where the built assets are: the given folder, else "assets" beside the build's bin folder, else an
// install's share/zimzam. Empty when none holds a library.
std::filesystem::path findAssetsDir(const std::string& given, const std::filesystem::path& executable);
std::filesystem::path executablePath();

} // namespace launcher
