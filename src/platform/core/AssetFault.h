#pragma once

#include <string>
#include <string_view>

namespace platform {

// Every asset file the app cannot use (a sound that will not decode or ends early, a sprite sheet that
// is missing or damaged) is reported here, in one form, wherever it is found: once per file, on the
// debug output, as
//   Asset cannot be used: "<file>": <reason>
// What the file stood for goes on without it (a sound is silent; a game needing a sheet is not
// entered). Start-up checks what it can, so most faults show at start.
class AssetFault {
public:
    static constexpr const char* PREFIX = "Asset cannot be used: ";

    // True the first time the file is reported.
    static bool report(const std::string& file, std::string_view reason);
    static bool reported(const std::string& file);
    // Forgets what was reported (tests).
    static void reset();
};

} // namespace platform
