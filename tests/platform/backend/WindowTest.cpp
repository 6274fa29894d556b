// A real window: these run where there is a display (the test script starts Xvfb) and are skipped
// elsewhere.
#include "platform/application/NativeApplication.h"
#include "platform/backend/Runtime.h"
#include "platform/backend/SdlBackend.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/Connection.h"
#include "platform/render/Renderer.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace platform;

namespace {

bool haveDisplay()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// Asks for one way of presenting while it lives.
struct PresentationSetting {
    explicit PresentationSetting(const char* value) { setenv("ZIMZAM_PRESENT", value, 1); }
    ~PresentationSetting() { unsetenv("ZIMZAM_PRESENT"); }
};

RuntimeOptions smallWindow()
{
    RuntimeOptions o;
    o.fullScreen = false;
    o.width = 160;
    o.height = 120;
    o.audio = false;
    return o;
}

std::shared_ptr<Shape> disc(Stage& stage, std::uint32_t rgb, double r)
{
    auto s = stage.addChild(std::make_shared<Shape>());
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

// Pixels of the PNG at path that differ from a fresh render of the stage (-1: sizes differ).
int differingFromStage(const std::string& path, Stage& stage)
{
    cairo_surface_t* shot = cairo_image_surface_create_from_png(path.c_str());
    cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.stageWidth(), stage.stageHeight());
    Renderer().render(stage, fresh, true);
    cairo_surface_flush(fresh);
    int differing = -1;
    if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(shot) == stage.stageWidth() &&
        cairo_image_surface_get_height(shot) == stage.stageHeight()) {
        differing = 0;
        for (int y = 0; y < stage.stageHeight(); ++y) {
            auto a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(shot) +
                                                            y * cairo_image_surface_get_stride(shot));
            auto b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(fresh) +
                                                            y * cairo_image_surface_get_stride(fresh));
            for (int x = 0; x < stage.stageWidth(); ++x)
                differing += (a[x] | 0xFF000000u) != (b[x] | 0xFF000000u);
        }
    }
    cairo_surface_destroy(shot);
    cairo_surface_destroy(fresh);
    return differing;
}

} // namespace

class WindowPresentation : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowPresentation, WhatTheWindowShowsIsWhatWasRendered)
{
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    PresentationSetting setting(GetParam());
    Runtime rt(smallWindow());
    auto& backend = static_cast<SdlBackend&>(rt.backend());
    EXPECT_EQ(backend.presentation(),
              std::string(GetParam()) == "texture" ? Presentation::Texture : Presentation::Surface);
    rt.stage().setColor(0x336699);
    auto a = disc(rt.stage(), 0xFF0000, 18);
    auto b = disc(rt.stage(), 0x00CC44, 10);
    b->setX(120);
    b->setY(30);
    // Only the changed regions reach the window each turn; they must add up to the whole frame.
    for (int i = 0; i < 12; ++i) {
        a->setX(20 + 9 * i);
        a->setY(40 + 4 * i);
        if (i % 4 == 0)
            b->setVisible(!b->visible());
        rt.runTurn();
    }
    testing_support::TempDir dir;
    const std::string path = (dir / "window.png").string();
    ASSERT_TRUE(rt.writeScreenshot(path));
    EXPECT_EQ(differingFromStage(path, rt.stage()), 0);

    // A turn with nothing new presents nothing and leaves the window as it was.
    rt.runTurn();
    ASSERT_TRUE(rt.writeScreenshot(path));
    EXPECT_EQ(differingFromStage(path, rt.stage()), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowPresentation, ::testing::Values("surface", "texture"));

TEST(Window, AnUnknownPresentationIsRefused)
{
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    PresentationSetting setting("gpu");
    EXPECT_THROW(Runtime rt(smallWindow()), std::runtime_error);
}

TEST(Window, TheScreenStaysAwakeOnlyWhenTheAppAsks)
{
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    NativeApplication::reset();
    Runtime rt(smallWindow());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "a window alone does not keep the screen awake";
    NativeApplication::instance().setSystemIdleMode(NativeApplication::IDLE_KEEP_AWAKE);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    NativeApplication::instance().setSystemIdleMode(NativeApplication::IDLE_NORMAL);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    NativeApplication::reset();
}

// The window system reports the app's window gaining the focus at start as it does later: the app
// hears "activate" then, as it would after coming back from another window.
TEST(Window, TheFirstFocusActivatesTheApp)
{
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    NativeApplication::reset();
    Runtime rt(smallWindow());
    int activations = 0;
    auto listening = NativeApplication::instance().addEventListener(Event::ACTIVATE, [&](Event&) { ++activations; });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    rt.runTurn();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(NativeApplication::instance().isActive());
    NativeApplication::reset();
}
