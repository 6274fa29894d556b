// The launcher: the runtime's own options, the runtime, the symbol library and the scene tree.

#include "launcher/AssetsLocation.h"
#include "launcher/LaunchOptions.h"
#include "launcher/SceneTreeStart.h"
#include "hive/sound/SoundManager.h"
#include "platform/backend/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/storage/PrivateDirectory.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = launcher::parseLaunchOptions(args);
    if (parsed.help) {
        std::fputs(launcher::usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zimzam: %s\n%s", parsed.error.c_str(), launcher::usage().c_str());
        return 2;
    }
    const auto& o = parsed.options;

    try {
        if (!o.dataDir.empty())
            platform::PrivateDirectory::setOverride(o.dataDir);
        auto assets = launcher::findAssetsDir(o.assetsDir, launcher::executablePath());
        if (assets.empty()) {
            std::fprintf(stderr, "zimzam: cannot find the built assets (try --assets DIR)\n");
            return 1;
        }

        platform::RuntimeOptions ro;
        ro.headless = o.headless;
        ro.fullScreen = !o.window && !o.headless;
        ro.width = o.width;
        ro.height = o.height;
        platform::Runtime runtime(ro);
        platform::SymbolLibrary::defaultLibrary().loadFolder(assets.string());
        hive::SoundManager::setSoundResolver(
            [](const std::string& name) { return platform::SymbolLibrary::defaultLibrary().createSound(name); });

        launcher::SceneTreeStart start(runtime.stage(), platform::SymbolLibrary::defaultLibrary(), assets);

        int code = runtime.run(o.frames);
        if (!o.screenshot.empty() && !runtime.writeScreenshot(o.screenshot)) {
            std::fprintf(stderr, "zimzam: cannot write %s\n", o.screenshot.c_str());
            code = 1;
        }
        start.destroy();
        hive::SoundManager::flush();
        return code;
    } catch (const std::exception& e) {
        // Configuration and asset faults found at start end the app with their text.
        std::fprintf(stderr, "zimzam: %s\n", e.what());
        return 1;
    }
}
