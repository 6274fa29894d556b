#pragma once

#include <optional>
#include <string>
#include <vector>

namespace launcher {

// The runtime's own options (the app itself reads no command line):
//   --window              a window of the design aspect instead of full screen
//   --size WxH            the window size (default 1280x800)
//   --data-dir DIR        the private data directory (tests, portable installs)
//   --assets DIR          where the built assets are (default: beside the executable)
//   --headless            no window, virtual clock, silent audio
//   --frames N            run N frames, then stop (headless: 30 unless given)
//   --screenshot FILE     write the last frame as PNG when the app stops
//   --album-in-data-dir   saved pictures go to "Pictures/Zimzam" in the data directory
struct LaunchOptions {
    // The largest side a drawing surface can have.
    static constexpr int MAX_SIDE = 32767;

    bool window = false;
    int width = 1280;
    int height = 800;
    std::string dataDir;
    std::string assetsDir;
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    bool albumInDataDir = false;
};

struct ParseResult {
    LaunchOptions options;
    std::string error; // empty when the arguments were understood
    bool help = false;
};

ParseResult parseLaunchOptions(const std::vector<std::string>& args);
std::string usage();

} // namespace launcher
