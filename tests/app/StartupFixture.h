#pragma once

// What the start-up tests share: a headless stage, a private directory of their own, the app's
// symbol library, a scripted device and expansion-file service, and document classes that record
// each start-up step (and the start-up's own debug lines) into one trace as they run.

#include "app/ZimzamGenericAndroid.h"
#include "app/ZimzamGooglePlay.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/utils/AndroidExtensions.h"
#include "app/utils/FullScreenExtension.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/core/Debug.h"
#include "platform/device/ExpansionFilesEvent.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/ScriptedDevice.h"
#include "platform/testing/ScriptedExpansionFiles.h"
#include "platform/testing/TestRuntime.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace startup_testing {

using Trace = std::vector<std::string>;

// The start-up's own debug lines that the order tests follow.
bool isStartupLine(const std::string& line);

// A document class that writes each step into the trace before running it.
template <class Base>
class Recorded : public Base {
public:
    Recorded(app::LoaderInfo info, Trace* trace) : Base(std::move(info)), trace(trace) {}

    void initDeviceInfo() override
    {
        note("initDeviceInfo");
        Base::initDeviceInfo();
    }
    void deviceHacks() override
    {
        note("deviceHacks");
        Base::deviceHacks();
    }
    void initFullScreenMode() override
    {
        note("initFullScreenMode");
        Base::initFullScreenMode();
    }
    void stageInit(platform::Event& e) override
    {
        note("stageInit");
        Base::stageInit(e);
    }
    void resize() override
    {
        note("resize");
        Base::resize();
    }
    void postStageInit() override
    {
        note("postStageInit");
        Base::postStageInit();
    }
    void init() override
    {
        note("init");
        Base::init();
    }
    void initConfig() override
    {
        note("initConfig");
        Base::initConfig();
    }
    std::shared_ptr<pugi::xml_document> factoryConfigData() override
    {
        note("factoryConfigData");
        return Base::factoryConfigData();
    }
    void initRootScene() override
    {
        note("initRootScene");
        Base::initRootScene();
    }
    void onWillActivateRootScene() override
    {
        note("onWillActivateRootScene");
        Base::onWillActivateRootScene();
    }
    void initTracking() override
    {
        note("initTracking");
        Base::initTracking();
    }

    Trace* trace;

protected:
    void note(const std::string& step) { trace->push_back(step); }
};

class RecordedStore : public Recorded<app::ZimzamGooglePlay> {
public:
    using Recorded::Recorded;
    void initOBBDownload() override
    {
        note("initOBBDownload");
        ZimzamGooglePlay::initOBBDownload();
    }
    void expansionFilesStatusHandler(platform::ExpansionFilesEvent& e) override
    {
        note("expansionFilesStatusHandler");
        ZimzamGooglePlay::expansionFilesStatusHandler(e);
    }
    void onOBBDownloadComplete() override
    {
        note("onOBBDownloadComplete");
        ZimzamGooglePlay::onOBBDownloadComplete();
    }
};
using RecordedPlain = Recorded<app::ZimzamGenericAndroid>;

// Stops at the start of the system, for tests of the device and the screen only.
class WithoutSystem : public app::ZimzamGenericAndroid {
public:
    using ZimzamGenericAndroid::ZimzamGenericAndroid;
    void init() override {}
};

class StartupTest : public ::testing::Test {
protected:
    // A device that answers like a tablet on a system level that picks the default full screen.
    static constexpr const char* TABLET = "Acme|Tab 10|acme|tab10|tab10_eu|19";

    StartupTest();
    ~StartupTest() override;

    app::LoaderInfo loaderInfo();
    // The device the next document class finds: its answer, or none at all (no extension).
    void useDevice(std::optional<std::string> deviceInfo);
    void useNoDevice();

    template <class T>
    std::shared_ptr<T> make()
    {
        auto doc = app::ZimzamGenericAndroid::create<T>(loaderInfo(), &trace);
        documents.push_back(doc);
        return doc;
    }
    template <class T>
    std::shared_ptr<T> makePlain()
    {
        auto doc = app::ZimzamGenericAndroid::create<T>(loaderInfo());
        documents.push_back(doc);
        return doc;
    }
    // Adds the document to the stage, which sets it up.
    void addToStage(const std::shared_ptr<app::ZimzamGenericAndroid>& doc);
    // Turns of the loop until the statistics and deferred results have all come back.
    void settle();
    // Tears every document down and forgets the statics, as a fresh process would have them.
    void forgetDocuments();

    void sendAppEvent(const char* type);

    Trace trace;
    testing_support::TempDir dir;
    platform::TestRuntime rt;
    std::shared_ptr<platform::ScriptedDevice> device;
    std::shared_ptr<platform::ScriptedExpansionFiles> expansion;
    std::vector<std::shared_ptr<app::ZimzamGenericAndroid>> documents;

private:
    platform::TraceSink _previousSink;
};

} // namespace startup_testing
