/*
 * Gives each test a clean copy of state that lives for the whole process: the storage directory,
 * shared objects, sound channels, analytics and button labels. The constructor resets it before
 * loading the symbols, and the destructor lets queued work finish before putting it back. Tests
 * act through the runtime and read the results from a single trace, which holds log lines and
 * analytics events alike.
 */
#pragma once

// What the panel tests share: a headless stage with the app's symbol library, analytics that record
// their events, and a panel skin from the library put on the stage.

#include "app/utils/DebugHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"
#include "platform/testing/TestRuntime.h"

#include "AnalyticsEvents.h"
#include "StageTap.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace paneltest {

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture()
    {
        platform::PrivateDirectory::setOverride(dir.path());
        platform::SharedObject::forgetAll();
        hive::SoundManager::reset();
        app::RemoteAnalyticsLogger2::reset();
        app::RemoteAnalyticsLogger2::init();
        // These labels are static, so the destructor has to put "_up" and "_over" back for tests
        // that follow.
        hive::MobileMovieClipButton::defaultEnabledLabel = "up";
        hive::MobileMovieClipButton::overLabel = "over";
        library.loadFolder(ZZ_ASSETS_DIR);
    }
    ~PanelFixture() override
    {
        app::DebugHelper::traceLogs = false;
        // Queued calls and file writes finish while the temporary directory is still in force;
        // after the override is cleared they could land elsewhere.
        platform::drainMainQueue();
        platform::FileWorker::waitUntilIdle();
        hive::MobileMovieClipButton::defaultEnabledLabel = "_up";
        hive::MobileMovieClipButton::overLabel = "_over";
        app::RemoteAnalyticsLogger2::reset();
        hive::SoundManager::reset();
        platform::SharedObject::forgetAll();
        platform::PrivateDirectory::clearOverride();
    }

    // A fresh instance of a library symbol, on the stage unless told otherwise.
    std::shared_ptr<platform::DisplayObjectContainer> skin(const std::string& name, bool onStage = true)
    {
        auto s = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(library.createDisplayObject(name));
        // A fatal assertion cannot be used in a function that returns a value, so an unknown
        // symbol is reported here and the caller receives null.
        EXPECT_NE(s, nullptr) << name;
        if (s && onStage)
            rt.stage().addChild(s);
        return s;
    }

    std::vector<std::string> events() const { return testing_support::analyticsEvents(trace); }
    // Counts matching lines, not matches: a line holding the text twice counts once.
    int linesWith(const std::string& text) const
    {
        int n = 0;
        for (const auto& line : trace.lines())
            n += line.find(text) != std::string::npos;
        return n;
    }

    static platform::Point centre(const platform::DisplayObject& object)
    {
        return testing_support::stageCentre(object);
    }
    void tap(const platform::DisplayObject& object) { testing_support::tapCentre(rt, object); }

    // Declared first and so destroyed last, after the runtime and library.
    testing_support::TempDir dir;
    platform::TestRuntime rt;
    platform::SymbolLibrary library;
    platform::TraceCapture trace;
};

} // namespace paneltest
