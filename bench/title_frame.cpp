// bench-deps: launcher platform_testing
// One turn of the real title screen at 1920x1080 and 1280x800, headless: the app is started as the
// launcher starts it (plain edition, a fresh data directory), left to settle on the title, and then each
// iteration is one turn of the loop: timers, the per-frame update of the scene tree, the clips' playheads
// and the repaint of what changed (the sun's rays, the pulsing button, the host). A screen where nothing
// moves is measured by scripts/measure-idle-cpu.sh.
// Target: <= 3 ms per title turn at 1920x1080 on one core (so the windowed app at 30 frames a second
// stays under a tenth of a core).
#include "app/ZimzamGenericAndroid.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Debug.h"
#include "platform/database/SqlConnection.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/testing/ScriptedDevice.h"
#include "platform/testing/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

platform::SymbolLibrary& appLibrary()
{
    static bool loaded = false;
    auto& library = platform::SymbolLibrary::defaultLibrary();
    if (!loaded) {
        library.loadFolder(ZZ_ASSETS_DIR);
        loaded = true;
    }
    return library;
}

// The app on a headless runtime, on its title screen.
struct RealTitle {
    std::filesystem::path dir;
    platform::TraceSink previousSink;
    std::unique_ptr<platform::TestRuntime> rt;
    std::shared_ptr<app::ZimzamGenericAndroid> document;

    RealTitle(int width, int height)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zimzam-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::PrivateDirectory::setOverride(dir.string());
        previousSink = platform::setTraceSink([](const std::string&) {});
        rt = std::make_unique<platform::TestRuntime>(width, height);
        platform::ScriptedDevice::install(
            std::make_shared<platform::ScriptedDevice>(std::string("Acme|Tab 10|acme|tab10|tab10_eu|19")));
        hive::SoundManager::setSoundResolver([](const std::string& id) { return appLibrary().createSound(id); });
        document = app::ZimzamGenericAndroid::create<app::ZimzamGenericAndroid>(
            app::LoaderInfo{rt->stagePtr(), &appLibrary(), ZZ_ASSETS_DIR});
        rt->stage().addChild(document);
        // Start-up, the database's first answers and the title's entrance.
        rt->advance(4000);
        platform::SqlConnection::waitUntilAllIdle();
        rt->step(30);
    }

    ~RealTitle()
    {
        document->destroy();
        if (document->parent())
            document->parent()->removeChild(*document);
        platform::SqlConnection::waitUntilAllIdle();
        rt->step(2);
        hive::SoundManager::reset();
        platform::FileWorker::waitUntilIdle();
        document.reset();
        rt.reset();
        platform::setTraceSink(previousSink);
        platform::PrivateDirectory::clearOverride();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

void titleTurn(benchmark::State& state)
{
    RealTitle title(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        title.rt->step(1);
}

} // namespace

BENCHMARK(titleTurn)->Args({1920, 1080})->Args({1280, 800})->Unit(benchmark::kMillisecond);
