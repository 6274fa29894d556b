/*
 * Covers where the photo album puts its pictures and how it reports each save. A save is started
 * by addBitmapData and answered later by a complete or error event on the main queue, so the tests
 * pump that queue until the expected reports are in. Temporary directories stand in for the home
 * and picture folders, including ones that cannot be written or created.
 */
#include "platform/device/PhotoAlbum.h"

#include "platform/core/MainQueue.h"
#include "platform/graphics/BitmapData.h"
#include "platform/storage/FileWorker.h"

#include "MainQueuePump.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::PhotoAlbum;
using platform::PhotoAlbumEvent;

namespace {

// Parallel lists: the same index in all three belongs to one report.
struct Reports {
    std::vector<std::string> types;
    std::vector<fs::path> files;
    std::vector<std::string> texts;
};

// The listeners write to r by reference, so r must stay alive as long as they can be called. The
// return value is a copy taken now, before later reports; callers read r itself.
Reports listenTo(PhotoAlbum& album, std::vector<platform::Connection>& keep, Reports& r)
{
    for (const char* type : {PhotoAlbumEvent::COMPLETE, PhotoAlbumEvent::ERROR})
        keep.push_back(album.addEventListener(type, [&r](platform::Event& e) {
            // Both types listened for are sent as PhotoAlbumEvent, which the cast relies on.
            auto& report = static_cast<PhotoAlbumEvent&>(e);
            r.types.push_back(report.type());
            r.files.push_back(report.file());
            r.texts.push_back(report.text());
        }));
    return r;
}

// Opaque, so a colour with alpha 0xFF reads back unchanged, and large enough to contain the pixel
// (5, 5) that is checked later.
std::shared_ptr<platform::BitmapData> picture(std::uint32_t argb)
{
    return platform::BitmapData::create(40, 30, false, argb);
}

void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST(PhotoAlbumFolder, TheUserDirsFileNamesThePicturesFolder)
{
    testing_support::TempDir dir;
    const fs::path home = dir.path() / "home";
    struct Case {
        const char* file; // the user-dirs file, or null for none
        fs::path expected;
    };
    // $HOME is replaced by the given home, so "$HOME/Bilder" becomes home/Bilder with the album's
    // folder below it. A value that is just the home directory falls back to Pictures.
    const Case cases[] = {
        {nullptr, home / "Pictures" / "Zimzam"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder" / "Zimzam"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos/Zimzam"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", home / "Pictures" / "Zimzam"},   // switched off
        {"XDG_PICTURES_DIR=relative\n", home / "Pictures" / "Zimzam"},    // not understood
        {"XDG_PICTURES_DIR=\"$HOMEX/a\"\n", home / "Pictures" / "Zimzam"}, // no such variable
    };
    for (const auto& c : cases) {
        // Starts from an empty home each time, so no case reads the settings file of the one
        // before.
        fs::remove_all(home);
        fs::create_directories(home);
        if (c.file)
            write(home / ".config" / "user-dirs.dirs", c.file);
        EXPECT_EQ(PhotoAlbum::defaultFolder(home, {}), c.expected) << (c.file ? c.file : "(none)");
    }
    // XDG_CONFIG_HOME is where the file is looked for when it is set.
    write(dir.path() / "cfg" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    // The file of the last table row still lies under home/.config, so this result can only come
    // from the other directory.
    EXPECT_EQ(PhotoAlbum::defaultFolder(home, dir.path() / "cfg"), home / "Fotos" / "Zimzam");
}

TEST(PhotoAlbumSaving, EachPictureIsAPngUnderItsOwnNameReportedOnTheAppsThread)
{
    testing_support::TempDir dir;
    auto album = PhotoAlbum::create(dir.path() / "Pictures" / "Zimzam");
    EXPECT_TRUE(album->supportsAddBitmapData());
    std::vector<platform::Connection> keep;
    Reports r;
    listenTo(*album, keep, r);
    album->addBitmapData(picture(0xFFFF0000));
    album->addBitmapData(picture(0xFF0000FF));
    EXPECT_TRUE(r.types.empty()); // never inside the call
    // Both reports are needed before the lists are indexed, hence ASSERT.
    ASSERT_TRUE(testing_support::pumpMainQueueUntil([&] { return r.types.size() == 2; }));
    EXPECT_EQ(r.types, (std::vector<std::string>{"complete", "complete"}));
    // Two saves started back to back can fall in the same second, so the time alone would not keep
    // their names apart.
    ASSERT_NE(r.files[0], r.files[1]);
    // A save no longer counts as pending once its report has been delivered.
    EXPECT_EQ(album->pending(), 0);
    auto first = platform::BitmapData::loadPng(r.files[0].string());
    auto second = platform::BitmapData::loadPng(r.files[1].string());
    // Red was added first and is expected first, so reports keep the order of the calls.
    EXPECT_EQ(first->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(second->getPixel32(5, 5), 0xFF0000FFu);
    // No temporary file is left behind.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir.path() / "Pictures" / "Zimzam")) {
        ++files;
        EXPECT_EQ(e.path().extension(), ".png");
    }
    EXPECT_EQ(files, 2);
}

TEST(PhotoAlbumSaving, AnEarlierPictureIsNeverOverwritten)
{
    // The number tells apart pictures with the same time: 1 adds nothing, 3 adds " (3)" before the
    // extension.
    EXPECT_EQ(PhotoAlbum::fileName("2026-12-29 21-05-33", 1), "Zimzam 2026-12-29 21-05-33.png");
    EXPECT_EQ(PhotoAlbum::fileName("2026-12-29 21-05-33", 3), "Zimzam 2026-12-29 21-05-33 (3).png");
}

TEST(PhotoAlbumSaving, AFolderThatCannotBeWrittenGivesAClearError)
{
    // Permission bits do not stop root, so the locked folder would take the picture after all.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes everywhere";
    testing_support::TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directories(locked / "Zimzam");
    ::chmod((locked / "Zimzam").c_str(), 0555);
    auto album = PhotoAlbum::create(locked / "Zimzam");
    EXPECT_FALSE(album->supportsAddBitmapData());
    std::vector<platform::Connection> keep;
    Reports r;
    listenTo(*album, keep, r);
    // An unsupported album still accepts the call and answers with an error event.
    album->addBitmapData(picture(0xFFFFFFFF));
    ASSERT_TRUE(testing_support::pumpMainQueueUntil([&] { return !r.types.empty(); }));
    EXPECT_EQ(r.types[0], "error");
    // The text must begin with the fixed message; details may follow.
    EXPECT_EQ(r.texts[0].rfind(PhotoAlbum::NOT_WRITABLE, 0), 0u) << r.texts[0];
    ::chmod((locked / "Zimzam").c_str(), 0755);
}

TEST(PhotoAlbumSaving, AFolderThatCannotBeMadeTakesNoPictures)
{
    testing_support::TempDir dir;
    write(dir.path() / "file", "x");
    // The parent is a plain file, so this fails for root as well and needs no skip.
    auto album = PhotoAlbum::create(dir.path() / "file" / "Zimzam");
    EXPECT_FALSE(album->supportsAddBitmapData());
    std::vector<platform::Connection> keep;
    Reports r;
    listenTo(*album, keep, r);
    album->addBitmapData(picture(0xFFFFFFFF));
    ASSERT_TRUE(testing_support::pumpMainQueueUntil([&] { return !r.types.empty(); }));
    EXPECT_EQ(r.types[0], "error");
    EXPECT_FALSE(r.texts[0].empty());
}

TEST(PhotoAlbumSaving, AnAlbumDroppedWithASavePendingReportsNothing)
{
    testing_support::TempDir dir;
    // Declared outside the block because the listener refers to it and a late call would come
    // after the album is gone.
    int reports = 0;
    {
        auto album = PhotoAlbum::create(dir.path() / "Zimzam");
        auto c = album->addEventListener(PhotoAlbumEvent::COMPLETE, [&](platform::Event&) { ++reports; });
        album->addBitmapData(picture(0xFF00FF00));
    }
    // The worker has to finish first, since it may still queue a report; the main queue is emptied
    // after that. Only then does a count of zero mean anything.
    platform::FileWorker::waitUntilIdle();
    testing_support::pumpMainQueueUntil([] { return platform::pendingMainTasks() == 0; });
    EXPECT_EQ(reports, 0);
    // The picture itself was saved all the same.
    EXPECT_FALSE(fs::is_empty(dir.path() / "Zimzam"));
}
