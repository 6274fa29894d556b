/*
 * Runs parseLaunchOptions over a table of argument lists, each with the outcome expected of it. An
 * empty error string marks an accepted list, and the parsed values are compared only for those.
 */
#include "launcher/LaunchOptions.h"

#include <gtest/gtest.h>

using namespace launcher;

TEST(LaunchOptions, Table)
{
    // In a row with ok false the other columns are not compared; only the presence of an error
    // counts.
    struct Row {
        std::vector<std::string> args;
        bool ok;
        bool window;
        bool headless;
        int frames;
        int width;
    };
    // Without --frames the count is -1, or 30 when --headless is given. A width of 32767 passes
    // and 32768 is refused. A bad height shows through ok alone, as in 800x40000.
    const Row rows[] = {
        {{}, true, false, false, -1, 1280},
        {{"--window", "--size", "960x600"}, true, true, false, -1, 960},
        {{"--headless", "--frames", "30", "--screenshot", "out.png"}, true, false, true, 30, 1280},
        {{"--headless"}, true, false, true, 30, 1280},
        {{"--frames", "0"}, false, false, false, 0, 1280},
        {{"--size", "12x"}, false, false, false, -1, 12},
        {{"--window", "--frames", "5", "--screenshot", "a.png"}, true, true, false, 5, 1280},
        {{"--data-dir"}, false, false, false, -1, 1280},
        {{"--bogus"}, false, false, false, -1, 1280},
        // Larger than a drawing surface can be: nothing would be drawn.
        {{"--headless", "--size", "32767x1"}, true, false, true, 30, 32767},
        {{"--headless", "--size", "32768x800"}, false, false, true, 30, 32768},
        {{"--headless", "--size", "800x40000"}, false, false, true, 30, 800},
        {{"--size", "-5x800"}, false, false, false, -1, 1280},
        // An empty value would silently mean the default.
        {{"--headless", "--screenshot", ""}, false, false, true, 30, 1280},
        {{"--assets", ""}, false, false, false, -1, 1280},
        {{"--data-dir", ""}, false, false, false, -1, 1280},
        {{"--headless", "--screenshot"}, false, false, true, 30, 1280},
    };
    for (auto& r : rows) {
        auto p = parseLaunchOptions(r.args);
        // Names the row in a failure message; an empty argument shows up as two spaces in a row.
        std::string joined;
        for (auto& a : r.args)
            joined += a + " ";
        EXPECT_EQ(p.error.empty(), r.ok) << joined << p.error;
        if (r.ok) {
            EXPECT_EQ(p.options.window, r.window) << joined;
            EXPECT_EQ(p.options.headless, r.headless) << joined;
            EXPECT_EQ(p.options.frames, r.frames) << joined;
            EXPECT_EQ(p.options.width, r.width) << joined;
        }
    }
}
