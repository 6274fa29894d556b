/*
 * Exercises file reading, atomic replacement and UTF-8 checking on real files in a temporary
 * directory made for each case. Fixtures are written with a plain stream, then the call under test
 * runs, and the file's content and the directory listing are compared with what should remain.
 * Failures come either from an injected fault at a chosen write step or from real conditions such
 * as missing directories and permissions.
 */
#include "platform/storage/FileIO.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Writes directly, so fixtures do not pass through the atomic writer or its fault hook. The
// temporary stream closes at the end of the statement, so the bytes are in the file on return.
void put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Drops the status, so a missing file and an empty one both come back as an empty string.
std::string get(const fs::path& path)
{
    return readFile(path).bytes;
}

// Everything in the directory except the named files: leftovers such as temporary files.
std::vector<std::string> othersIn(const fs::path& dir, std::vector<std::string> expected)
{
    std::vector<std::string> others;
    for (auto& e : fs::directory_iterator(dir)) {
        auto name = e.path().filename().string();
        // Only unexpected names are collected. An expected file that is absent goes unnoticed
        // here, which is why the tests also compare content.
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            others.push_back(name);
    }
    return others;
}

// Installs a fault hook for one scope and clears it on exit, also when an ASSERT returns early, so
// later writes run normally. It leaves an empty hook rather than restoring an earlier one, so
// guards must not be nested.
class FaultGuard {
public:
    explicit FaultGuard(AtomicWriteFault f) { setAtomicWriteFault(std::move(f)); }
    ~FaultGuard() { setAtomicWriteFault({}); }
};

} // namespace

TEST(FileIO, ReadTellsMissingUnopenableAndUnreadableApart)
{
    testing_support::TempDir dir;
    // The explicit length keeps the embedded NUL and the byte after it; a bare literal would end
    // at the first character.
    put(dir / "plain", std::string("a\0b", 3));
    put(dir / "latin1", "caf\xe9");
    put(dir / "utf8", "caf\xc3\xa9");
    fs::create_directory(dir / "folder");

    // A path that runs through a regular file counts as NotFound, like a missing one. The latin1
    // file appears twice: read as bytes it is fine, read as text it fails and hands back no bytes.
    struct Case {
        const char* name;
        bool text;
        FileStatus status;
        std::string bytes;
    } cases[] = {
        {"missing", false, FileStatus::NotFound, ""},
        {"missing/below", false, FileStatus::NotFound, ""},
        {"plain/below", false, FileStatus::NotFound, ""},
        {"folder", false, FileStatus::CannotOpen, ""},
        {"plain", false, FileStatus::Ok, std::string("a\0b", 3)},
        {"latin1", false, FileStatus::Ok, "caf\xe9"},
        {"latin1", true, FileStatus::CannotRead, ""},
        {"utf8", true, FileStatus::Ok, "caf\xc3\xa9"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.text ? " as text" : " as bytes"));
        auto r = c.text ? readTextFile(dir / c.name) : readFile(dir / c.name);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_EQ(r.ok(), r.error.empty());
        if (!r.ok()) {
            // The message must name the path that failed.
            EXPECT_NE(r.error.find(c.name), std::string::npos) << r.error;
        }
    }
}

TEST(FileIO, AtomicWriteReplacesTheWholeFileAndLeavesNothingBehind)
{
    testing_support::TempDir dir;
    auto path = dir / "record.json";
    ASSERT_TRUE(writeFileAtomically(path, "first, and longer than the second"));
    EXPECT_EQ(get(path), "first, and longer than the second");
    // The new content is shorter on purpose: overwriting in place without truncating would leave
    // the tail of the first text.
    ASSERT_TRUE(writeFileAtomically(path, "second"));
    EXPECT_EQ(get(path), "second");
    ASSERT_TRUE(writeFileAtomically(path, ""));
    EXPECT_EQ(get(path), "");
    EXPECT_TRUE(othersIn(dir.path(), {"record.json"}).empty());
}

TEST(FileIO, AFailedStepBeforeTheRenameKeepsTheOldFile)
{
    // SyncDirectory is left out because it comes after the rename, when the old file is already
    // replaced; the next test covers it.
    const AtomicWriteStep steps[] = {AtomicWriteStep::CreateTemp, AtomicWriteStep::Write, AtomicWriteStep::SyncFile,
                                     AtomicWriteStep::Close, AtomicWriteStep::Rename};
    for (auto failing : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        // A new directory for each step keeps leftovers of one failure from showing up in the
        // next.
        testing_support::TempDir dir;
        auto path = dir / "record.json";
        put(path, "old content");
        // The hook is asked about each step and returns true to make that step fail.
        FaultGuard guard([failing](AtomicWriteStep s) { return s == failing; });
        FileWriteResult r = writeFileAtomically(path, "new content that must not show");
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(get(path), "old content");
        EXPECT_TRUE(othersIn(dir.path(), {"record.json"}).empty());
    }
}

TEST(FileIO, AFailedDirectorySyncIsReportedWithTheNewFileWhole)
{
    testing_support::TempDir dir;
    auto path = dir / "record.json";
    put(path, "old content");
    FaultGuard guard([](AtomicWriteStep s) { return s == AtomicWriteStep::SyncDirectory; });
    // A false result here does not mean the old file is still in place: the rename has happened,
    // and only the sync that follows it failed.
    EXPECT_FALSE(writeFileAtomically(path, "new content"));
    EXPECT_EQ(get(path), "new content");
    EXPECT_TRUE(othersIn(dir.path(), {"record.json"}).empty());
}

TEST(FileIO, RealFailuresKeepWhatWasThere)
{
    testing_support::TempDir dir;
    // A target that cannot be replaced: a directory with something in it.
    fs::create_directory(dir / "taken");
    put(dir / "taken" / "inside", "kept");
    // A file cannot be renamed over a directory, so the write fails and must also remove its
    // temporary file.
    FileWriteResult r = writeFileAtomically(dir / "taken", "bytes");
    EXPECT_FALSE(r);
    EXPECT_EQ(get(dir / "taken" / "inside"), "kept");
    EXPECT_TRUE(othersIn(dir.path(), {"taken"}).empty());

    r = writeFileAtomically(dir / "no-such-dir" / "file", "bytes");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("no-such-dir"), std::string::npos) << r.error;
}

TEST(FileIO, ReadOnlyDirectoryKeepsTheOldFile)
{
    // Root bypasses permission bits, so the write would succeed and the expectations below would
    // not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root; the fault hook covers this path";
    testing_support::TempDir dir;
    auto path = dir / "record.json";
    put(path, "old content");
    ::chmod(dir.path().c_str(), 0500);
    // Mode 0500 lets the directory be listed and entered but allows no new entries, so no
    // temporary file can be made in it. The mode is put back before any check, so the directory
    // can be listed and removed whatever the outcome.
    FileWriteResult r = writeFileAtomically(path, "new content");
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_FALSE(r);
    EXPECT_EQ(get(path), "old content");
    EXPECT_TRUE(othersIn(dir.path(), {"record.json"}).empty());
}

TEST(FileIO, Utf8Validation)
{
    // The invalid rows sit just beyond what UTF-8 permits. For example, \xc0\xaf spends two bytes
    // on 0x2F, which fits in one, and \xf4\x90\x80\x80 would be 0x110000, one past the last code
    // point.
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii", true},
        {"\xc3\xa9t\xc3\xa9", true}, // é
        {"\xe2\x82\xac", true},      // €
        {"\xf0\x9f\x90\xb8", true},  // U+1F438
        {"\xf4\x8f\xbf\xbf", true},  // U+10FFFF
        {"\xe9", false},             // Latin-1
        {"\xc3", false},             // cut
        {"\xe2\x82", false},         // cut
        {"\xc0\xaf", false},         // overlong
        {"\xe0\x80\xaf", false},     // overlong
        {"\xed\xa0\x80", false},     // surrogate
        {"\xf4\x90\x80\x80", false}, // past U+10FFFF
        {"\x80", false},             // lone continuation
        {"ok\xc3\x28", false},       // bad continuation
    };
    for (auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}
