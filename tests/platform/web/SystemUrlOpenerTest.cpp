/*
 * Checks which addresses may be handed to the system and how they reach the opener program. The
 * second test puts a small shell script in the opener's place, which writes down the arguments it
 * was started with.
 */
#include "platform/web/SystemUrlOpener.h"

#include "platform/core/Debug.h"
#include "platform/storage/FileIO.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

using platform::SystemUrlOpener;

TEST(SystemUrlOpenerTest, OnlyWebAndMailAddressesGoOut)
{
    struct Row {
        const char* url;
        bool opens;
    };
    // The scheme decides; text without one, such as "--help", which a program could read as an
    // option, is refused as well.
    for (const Row& row : {Row{"https://www.zimzam.example/", true}, Row{"http://a.example", true},
                           Row{"mailto:hello@zimzam.example", true}, Row{"market://details?id=x", false},
                           Row{"amzn://apps/android?p=x", false}, Row{"file:///etc/passwd", false},
                           Row{"--help", false}, Row{"javascript:alert(1)", false}, Row{"", false}})
        EXPECT_EQ(SystemUrlOpener::canOpen(row.url), row.opens) << row.url;
    platform::TraceCapture trace;
    SystemUrlOpener::navigateToURL("market://details?id=app.zimzam.shapes");
    EXPECT_TRUE(trace.contains("cannot open market://details?id=app.zimzam.shapes: this system has no handler"));
}

TEST(SystemUrlOpenerTest, TheAddressIsOneArgumentNeverAShellLine)
{
    testing_support::TempDir dir;
    auto script = dir / "opener";
    auto out = dir / "args";
    {
        std::ofstream s(script);
        // One line per argument, so an address split in two would show as an extra line.
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << "'\n";
    }
    ::chmod(script.c_str(), 0755);
    // A shell given this text would run touch and create the file "pwned".
    const std::string url = "mailto:a@b.example?subject=$(touch " + (dir / "pwned").string() + ");echo `id` | x";
    pid_t pid = SystemUrlOpener::spawn(script.string(), url, false);
    ASSERT_GT(pid, 0);
    int status = 0;
    // The output is complete only once the script has ended, so wait before reading it.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    auto r = platform::readTextFile(out);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bytes, url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    platform::TraceCapture trace;
    EXPECT_EQ(SystemUrlOpener::spawn((dir / "missing").string(), url), -1);
    EXPECT_TRUE(trace.contains("cannot start"));
}
