#pragma once

#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The app's settings file in a config directory of the test's own: XDG_CONFIG_HOME points there and
// the settings' environment variables are cleared while it lives, and both are put back after.
class SettingsFile {
public:
    static inline const char* const VARIABLES[] = {"XDG_CONFIG_HOME", "ZIMZAM_DOWNLOAD_URL",
                                                    "ZIMZAM_PRIVACY_POLICY_URL", "ZIMZAM_EXPANSION_FILE_SIZE",
                                                    "ZIMZAM_EXPANSION_FILE_SHA256"};

    SettingsFile()
    {
        for (const char* name : VARIABLES) {
            const char* value = std::getenv(name);
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("XDG_CONFIG_HOME", _dir.path().c_str(), 1);
    }
    ~SettingsFile()
    {
        for (const auto& [name, value] : _saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    std::filesystem::path path() const { return _dir.path() / "zimzam" / "settings.ini"; }
    void write(const std::string& text) const
    {
        std::filesystem::create_directories(path().parent_path());
        std::ofstream(path(), std::ios::binary | std::ios::trunc) << text;
    }

private:
    TempDir _dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

} // namespace testing_support
