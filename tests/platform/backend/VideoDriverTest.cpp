#include "platform/backend/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace platform;

// Without a display SDL would pick a driver that draws into memory and the app would run unseen.
// The window refuses such drivers with a message that says what to do.
TEST(VideoDriver, ADriverThatShowsNothingIsAnError)
{
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = previous ? previous : "";
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_VIDEODRIVER", driver, 1);
        WindowOptions options;
        options.fullScreen = false;
        try {
            SdlBackend window(options);
            ADD_FAILURE() << "a window on the " << driver << " driver";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            if (what.rfind("cannot start the window system", 0) == 0)
                continue; // this SDL was built without that driver
            EXPECT_NE(what.find("no display"), std::string::npos) << what;
            EXPECT_NE(what.find(driver), std::string::npos) << what;
            EXPECT_NE(what.find("--headless"), std::string::npos) << what;
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the failed start leaves SDL's video shut";
    }
    if (previous)
        ::setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
}
