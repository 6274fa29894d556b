/*
 * Pins down the address helpers with tables of inputs and expected results: resolving a reference
 * against a base, comparing origins, and turning file addresses into paths and back. Nothing is
 * fetched, and the files named need not exist.
 */
#include "platform/web/Url.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(UrlTest, ResolveTable)
{
    struct Row {
        const char* base;
        const char* ref;
        const char* out;
    };
    // A relative name replaces the base's last segment. In "a/../../b" the first ".." removes "a"
    // and the second finds nothing left above the root, giving "/b". With an empty base the
    // reference comes back unchanged.
    const Row rows[] = {
        {"https://www.zimzam.example/legal/policy.html", "kids.html", "https://www.zimzam.example/legal/kids.html"},
        {"https://www.zimzam.example/legal/policy.html", "../img/logo.png", "https://www.zimzam.example/img/logo.png"},
        {"https://www.zimzam.example/legal/policy.html", "/about", "https://www.zimzam.example/about"},
        {"https://www.zimzam.example/legal/policy.html", "#contact",
         "https://www.zimzam.example/legal/policy.html#contact"},
        {"https://www.zimzam.example/legal/policy.html", "?lang=de",
         "https://www.zimzam.example/legal/policy.html?lang=de"},
        {"https://www.zimzam.example/legal/policy.html", "//cdn.example/x.png", "https://cdn.example/x.png"},
        {"https://www.zimzam.example/legal/policy.html", "mailto:a@b.example", "mailto:a@b.example"},
        {"https://www.zimzam.example/legal/policy.html", "market://details?id=x", "market://details?id=x"},
        {"https://www.zimzam.example", "a/../../b", "https://www.zimzam.example/b"},
        {"file:///opt/zimzam/assets/html/store_view.html", "logo.png", "file:///opt/zimzam/assets/html/logo.png"},
        {"", "kids.html", "kids.html"},
        {"", "#top", "#top"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(resolveUrl(row.base, row.ref), row.out) << row.base << " + " << row.ref;
}

TEST(UrlTest, SameOriginTable)
{
    struct Row {
        const char* a;
        const char* b;
        bool same;
    };
    // Scheme, host and port must all agree. Letter case in the host, an explicit 443 for https and
    // a user name make no difference; an address without a host matches nothing, not even itself.
    const Row rows[] = {
        {"https://www.zimzam.example/a", "https://WWW.zimzam.example/b?x#y", true},
        {"https://www.zimzam.example/a", "https://www.zimzam.example:443/b", true},
        {"https://www.zimzam.example/a", "http://www.zimzam.example/a", false},
        {"https://www.zimzam.example/a", "https://www.zimzam.example:8443/a", false},
        {"https://www.zimzam.example/a", "https://zimzam.example/a", false},
        {"https://www.zimzam.example/a", "https://www.zimzam.example.evil.example/a", false},
        {"https://www.zimzam.example/a", "https://user@www.zimzam.example/a", true},
        {"about:blank", "about:blank", false},
        {"", "", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(sameOrigin(row.a, row.b), row.same) << row.a << " vs " << row.b;
}

TEST(UrlTest, LocalFiles)
{
    EXPECT_EQ(localPathOf("file:///opt/zimzam/a%20b.png"), std::filesystem::path("/opt/zimzam/a b.png"));
    // The first ".." removes "html" and the second "zimzam", so the result is the path really
    // meant, ready to be compared with a folder.
    EXPECT_EQ(localPathOf("file:///opt/zimzam/html/../../etc/passwd"), std::filesystem::path("/opt/etc/passwd"));
    // A file address that names another host has no local path.
    EXPECT_EQ(localPathOf("file://otherhost/x"), std::nullopt);
    EXPECT_EQ(localPathOf("https://www.zimzam.example/x"), std::nullopt);
    // A round trip: the space and the two-byte character must survive both conversions.
    EXPECT_EQ(localPathOf(fileUrl("/tmp/with space/\xC3\xA9.png")),
              std::filesystem::path("/tmp/with space/\xC3\xA9.png"));
}
