/*
 * Sets up what the download screen tests share and reads back what the screen shows. The
 * constructor fills app-wide state (the default symbol library, the screen geometry, the device
 * and the trace switch) and the destructor resets it, so tests do not affect each other. The
 * screen itself is left for the derived fixture or test to create, since that is where its
 * expansion files are chosen.
 */
#pragma once

#include "app/obb/OBBDownloadManager.h"
#include "app/utils/AndroidExtensions.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "platform/core/Debug.h"
#include "platform/display/TextField.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/ScriptedDevice.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The download screen's art from the app's library, on a 1920 by 1080 screen (scale 1.35), with a
// scripted device that records the alerts and presses their buttons.
class ObbScreenFixture : public ::testing::Test {
protected:
    ObbScreenFixture()
    {
        platform::SymbolLibrary::resetDefault();
        platform::SymbolLibrary::defaultLibrary().loadFile(std::string(ZZ_ASSETS_DIR) + "/library/obb.xml",
                                                           ZZ_ASSETS_DIR);
        // The scale is the screen's height over the design height, 1080 / 800 = 1.35. The design
        // width then covers 1728 of the 1920 pixels.
        app::ScreenPositioningHelper::init(1280, 800, 1920, 1080, 1.35);
        platform::ScriptedDevice::install(device);
        // Needed for the tests that look for "OBB state" lines in traces.
        app::DebugHelper::traceLogs = true;
    }
    ~ObbScreenFixture() override
    {
        app::DebugHelper::traceLogs = false;
        app::AndroidExtensions::reset();
        app::ScreenPositioningHelper::reset();
        platform::SymbolLibrary::resetDefault();
    }

    // Needs a screen that still has its view, so not one already destroyed. A child that is absent
    // or not a text field gives "(missing)", which fails the comparison instead of crashing the
    // test.
    std::string text(const char* name) const
    {
        auto field = std::dynamic_pointer_cast<platform::TextField>(screen->view->getChildByName(name));
        return field ? field->text() : "(missing)";
    }
    int barFrame() const
    {
        auto bar = std::dynamic_pointer_cast<platform::MovieClip>(screen->view->getChildByName("progressBar"));
        // Frames count from 1, so -1 cannot be mistaken for a real one.
        return bar ? bar->currentFrame() : -1;
    }
    int barFrames() const
    {
        auto bar = std::dynamic_pointer_cast<platform::MovieClip>(screen->view->getChildByName("progressBar"));
        return bar ? bar->totalFrames() : -1;
    }
    // The arguments of each alert since device->calls was last cleared: title, message, then the
    // buttons.
    std::vector<std::vector<std::string>> alerts() const
    {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : device->callsOf("ShowAlert"))
            out.push_back(c.args);
        return out;
    }

    platform::TestRuntime rt{1920, 1080};
    platform::TraceCapture traces;
    std::shared_ptr<platform::ScriptedDevice> device = std::make_shared<platform::ScriptedDevice>("a|b|c|d|e|6");
    // Null until the derived fixture or the test makes it.
    std::shared_ptr<app::OBBDownloadManager> screen;
    int completions = 0;

    // The buttons follow the title and message, and device->click takes their index among the
    // buttons: "0" is OK and "1" is Retry.
    static inline const std::vector<std::string> FAILED_ALERT{"Failed to download OBB", "Try again later", "OK",
                                                              "Retry"};
    static inline const std::vector<std::string> NO_INTERNET_ALERT{"Failed to retrieve OBB", "No internet connection",
                                                                   "OK", "Retry"};
};
