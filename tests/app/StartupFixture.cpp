/*
 * Gives a start-up test a known beginning and end. The constructor points private storage at a
 * temporary directory, resets the process-wide services and installs a scripted tablet and
 * expansion service; the destructor tears down the documents and undoes the overrides. Since the
 * app keeps much of its state in statics, a test that builds several documents calls
 * forgetDocuments() between them.
 */
#include "StartupFixture.h"

#include "app/data/LocalStatsLogging.h"
#include "platform/application/NativeApplication.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/display/Stage.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"

namespace startup_testing {

namespace {

void resetServices()
{
    app::ZimzamGooglePlay::resetStatics();
    app::AndroidExtensions::reset();
    app::FullScreenExtension::setInstance(nullptr);
    app::KobbleSceneFactory::reset();
    app::RemoteAnalyticsLogger2::reset();
    app::ScreenPositioningHelper::reset();
    app::StageHelper::reset();
    hive::SoundManager::reset();
    // Start-up changes these labels to "up" and "over", so they are put back by hand for the next
    // test.
    hive::MobileMovieClipButton::defaultEnabledLabel = "_up";
    hive::MobileMovieClipButton::overLabel = "_over";
    platform::SharedObject::forgetAll();
}

// The app's library, loaded once per process: the download screen takes its skin from it.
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

} // namespace

bool isStartupLine(const std::string& line)
{
    for (const char* start : {"Run context:", "failed to get deviceInfo", "device needs rotation fix.", "OBB "})
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

StartupTest::StartupTest()
{
    platform::PrivateDirectory::setOverride(dir.path());
    resetServices();
    appLibrary();
    hive::SoundManager::setSoundResolver([](const std::string& id) { return appLibrary().createSound(id); });
    // The sink writes into this fixture's trace, so the destructor must put the previous sink back
    // before the members go.
    _previousSink = platform::setTraceSink([this](const std::string& line) {
        if (isStartupLine(line))
            trace.push_back("debug: " + line);
    });
    useDevice(TABLET);
    expansion = std::make_shared<platform::ScriptedExpansionFiles>();
    platform::ScriptedExpansionFiles::install(expansion);
}

StartupTest::~StartupTest()
{
    forgetDocuments();
    settle();
    platform::setTraceSink(_previousSink);
    // File work finishes while the directory override still stands; clearing it earlier would let
    // late work see another directory.
    platform::FileWorker::waitUntilIdle();
    resetServices();
    platform::PrivateDirectory::clearOverride();
}

app::LoaderInfo StartupTest::loaderInfo()
{
    return app::LoaderInfo{rt.stagePtr(), &appLibrary(), ZZ_ASSETS_DIR};
}

void StartupTest::useDevice(std::optional<std::string> deviceInfo)
{
    app::AndroidExtensions::reset();
    device = std::make_shared<platform::ScriptedDevice>(std::move(deviceInfo));
    platform::ScriptedDevice::install(device);
}

void StartupTest::useNoDevice()
{
    app::AndroidExtensions::reset();
    device.reset();
    platform::ScriptedDevice::installNone();
}

void StartupTest::addToStage(const std::shared_ptr<app::ZimzamGenericAndroid>& doc)
{
    rt.stage().addChild(doc);
}

void StartupTest::settle()
{
    // A finished statement can queue a result, and handling that result can start another
    // statement, so both are repeated until a drain runs nothing.
    do {
        platform::SqlConnection::waitUntilAllIdle();
    } while (platform::drainMainQueue() > 0);
}

void StartupTest::forgetDocuments()
{
    for (auto& doc : documents) {
        doc->destroy();
        // A document that was never added to the stage has no parent.
        if (doc->parent())
            doc->parent()->removeChild(*doc);
    }
    documents.clear();
    settle();
    // The statics go only after settle(), so results still on their way arrive before the reset.
    app::ZimzamGooglePlay::resetStatics();
    app::AndroidExtensions::reset();
    platform::NativeApplication::reset();
    hive::SoundManager::reset();
    hive::SoundManager::setSoundResolver([](const std::string& id) { return appLibrary().createSound(id); });
}

void StartupTest::sendAppEvent(const char* type)
{
    platform::Event e(type);
    platform::NativeApplication::instance().dispatchEvent(e);
}

} // namespace startup_testing
