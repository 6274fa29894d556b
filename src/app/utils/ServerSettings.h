#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

// Where the store edition downloads its expansion file from, what that file must be, and where the
// privacy page lives: the built-in values unless a packager (or a test) sets others.
//
// Read from "$XDG_CONFIG_HOME/zimzam/settings.ini" (else "~/.config/zimzam/settings.ini"), lines of
// "key = value" with "#" comments, then from the environment, which wins. A value that is not of its
// kind is ignored with a debug line, and the built-in value stands.
//
//   key                    environment                    value
//   download_url           ZIMZAM_DOWNLOAD_URL            http(s) address of the main expansion file
//   privacy_policy_url     ZIMZAM_PRIVACY_POLICY_URL      http(s) address of the privacy page
//   expansion_file_size    ZIMZAM_EXPANSION_FILE_SIZE     the file's length in bytes, 0 for unchecked
//   expansion_file_sha256  ZIMZAM_EXPANSION_FILE_SHA256   its SHA-256 in hex, empty for unchecked
struct ServerSettings {
    static constexpr const char* FILE_NAME = "settings.ini";

    // The placeholder's domain never resolves, so a build without a real address reports no connection.
    static constexpr const char* DEFAULT_DOWNLOAD_URL =
        "https://downloads.zimzam.invalid/obb/main.1006001.net.fernhollow.marrowguild.zimzam.obb";
    static constexpr const char* DEFAULT_PRIVACY_POLICY_URL = "https://www.zimzam.example/privacy-policy.html";

    std::string downloadUrl = DEFAULT_DOWNLOAD_URL;
    std::string privacyPolicyUrl = DEFAULT_PRIVACY_POLICY_URL;
    std::uint64_t expansionFileSize = 0;
    std::string expansionFileSha256; // lower-case hex

    // The settings as they stand now: read afresh each time, so a changed file counts at the next use.
    static ServerSettings current();
    static std::filesystem::path filePath();
    // The built-in values overlaid with what the text sets.
    static ServerSettings parse(const std::string& text, ServerSettings base);
};

} // namespace app
