/*
 * Runs FileDownload::isAcceptedUrl over a table of addresses, where https passes in either letter
 * case and plain http passes only for loopback hosts.
 */
#include "platform/net/FileDownload.h"

#include <gtest/gtest.h>

using platform::FileDownload;

TEST(FileDownload, AcceptsHttpsAndLoopbackHttpOnly)
{
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://downloads.example.org/main.obb", true},
        {"HTTPS://downloads.example.org/main.obb", true},
        {"http://127.0.0.1:8080/main.obb", true},
        {"http://127.3.4.5/main.obb", true},
        {"http://localhost/main.obb", true},
        {"http://[::1]:9000/main.obb", true},
        {"http://downloads.example.org/main.obb", false},
        {"http://127.0.0.1.example.org/main.obb", false},
        {"http://128.0.0.1/main.obb", false},
        {"http://127.0.0.256/main.obb", false},
        {"ftp://127.0.0.1/main.obb", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileDownload::isAcceptedUrl(c.url), c.accepted) << c.url;
}
