/*
 * Carries one run of the program from its arguments to an exit code: 0 for help, 2 for arguments
 * that don't parse, 1 for missing assets, an unwritten screenshot or an exception, else what the
 * loop returned. The helper classes keep references to objects that launch() owns, so the order of
 * its local variables matters: the report, the document and the window helper are destroyed before
 * the runtime they lean on.
 */
#include "launcher/AppLauncher.h"

#include "app/ZimzamGenericAndroid.h"
#include "app/ZimzamGooglePlay.h"
#include "app/loading/DirectedPlaySheets.h"
#include "app/loading/EmbeddedAsset.h"
#include "hive/sound/SoundManager.h"
#include "launcher/AssetsLocation.h"
#include "launcher/LaunchOptions.h"
#include "platform/backend/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/events/Connection.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/storage/PrivateDirectory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

namespace launcher {

namespace {

// Scans the process status text for the line starting "VmRSS:"; strtol skips the blanks after the
// colon and stops at the unit, so "VmRSS:  51200 kB" gives 51200. Without such a line, or without
// the file, the result is -1.
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Writes the first-frame report once the document class has started the system and a turn has
// presented it.
class FirstFrameReport {
public:
    // Keeps a reference, so the document must outlive the report. Without the environment variable
    // the path stays empty and afterTurn() does nothing.
    explicit FirstFrameReport(const app::ZimzamGenericAndroid& document) : _document(document)
    {
        if (const char* path = std::getenv("ZZ_FIRST_FRAME_REPORT"))
            _path = path;
    }

    void afterTurn()
    {
        if (_path.empty() || _done || !_document.initialised())
            return;
        // Set before the file is opened, so the report is tried once even when the file can't be
        // written.
        _done = true;
        auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::ofstream out(_path);
        out << "presented_ns=" << ns << " rss_kb=" << residentKilobytes() << "\n";
    }

private:
    const app::ZimzamGenericAndroid& _document;
    std::string _path;
    bool _done = false;
};

// With --window the app's "full screen" is its window: the full-screen helpers' switch leaves the
// window as it is, and the size they read follows the window.
class WindowAsScreen {
public:
    // The resize listener captures this, so the object must keep its address while it is
    // connected; launch() holds it through a unique_ptr.
    explicit WindowAsScreen(platform::Stage& stage) : _stage(stage)
    {
        stage.setDisplayStateHandler([](const std::string&) {});
        // Sets the size once by hand, since the listener runs only on later changes.
        follow();
        _resize = stage.addEventListener(platform::Event::RESIZE, [this](platform::Event&) { follow(); });
    }

private:
    void follow() { _stage.setFullScreenSize(_stage.stageWidth(), _stage.stageHeight()); }

    platform::Stage& _stage;
    platform::Connection _resize;
};

std::shared_ptr<app::ZimzamGenericAndroid> makeDocument(Edition edition, app::LoaderInfo info)
{
    if (edition == Edition::Store)
        return app::ZimzamGenericAndroid::create<app::ZimzamGooglePlay>(std::move(info));
    return app::ZimzamGenericAndroid::create<app::ZimzamGenericAndroid>(std::move(info));
}

} // namespace

const char* programName(Edition edition)
{
    return edition == Edition::Store ? "zimzam-store" : "zimzam";
}

int launch(const std::vector<std::string>& args, Edition edition)
{
    const char* name = programName(edition);
    auto parsed = parseLaunchOptions(args);
    // Help is tested before the error: "--help --bogus" prints the usage and returns 0, while
    // "--bogus --help" stops parsing at the first word and returns 2.
    if (parsed.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", name, parsed.error.c_str(), usage().c_str());
        return 2;
    }
    const auto& o = parsed.options;

    try {
        if (!o.dataDir.empty())
            platform::PrivateDirectory::setOverride(o.dataDir);
        auto assets = findAssetsDir(o.assetsDir, executablePath());
        if (assets.empty()) {
            std::fprintf(stderr, "%s: cannot find the built assets (try --assets DIR)\n", name);
            return 1;
        }

        platform::RuntimeOptions ro;
        ro.headless = o.headless;
        // Headless wins over --window: with both given there is neither full screen nor a
        // WindowAsScreen.
        ro.fullScreen = !o.window && !o.headless;
        ro.width = o.width;
        ro.height = o.height;
        platform::Runtime runtime(ro);
        std::unique_ptr<WindowAsScreen> window;
        if (o.window && !o.headless)
            window = std::make_unique<WindowAsScreen>(runtime.stage());
        auto& library = platform::SymbolLibrary::defaultLibrary();
        library.loadFolder(assets.string());
        // What can be checked without decoding is checked now, so a damaged file is reported at
        // start; the app goes on without it.
        library.checkSounds();
        app::EmbeddedAsset::setAssetsDir(assets);
        app::DirectedPlaySheets::check();
        hive::SoundManager::setSoundResolver(
            [](const std::string& id) { return platform::SymbolLibrary::defaultLibrary().createSound(id); });

        auto document = makeDocument(edition, app::LoaderInfo{runtime.stagePtr(), &library, assets});
        runtime.stage().addChild(document);

        FirstFrameReport report(*document);
        // The callback refers to the local report, which lives until after run() has returned.
        int code = runtime.run(o.frames, [&report] { report.afterTurn(); });
        // Taken before the document is destroyed, while its content is still on the stage. A
        // failed write replaces the loop's exit code with 1, but the teardown below still runs.
        if (!o.screenshot.empty() && !runtime.writeScreenshot(o.screenshot)) {
            std::fprintf(stderr, "%s: cannot write %s\n", name, o.screenshot.c_str());
            code = 1;
        }
        document->destroy();
        // The parent is looked up after destroy(), so a document that has left the stage by then
        // is not removed again.
        if (document->parent())
            document->parent()->removeChild(*document);
        hive::SoundManager::flush();
        return code;
    } catch (const std::exception& e) {
        // Configuration and asset faults found at start end the app with their text.
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
}

} // namespace launcher
