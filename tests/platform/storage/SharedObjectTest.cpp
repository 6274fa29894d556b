/*
 * Checks a JSON record that is opened by name, changed in memory through data() and written to
 * disk only by flush(). getLocal keeps opened records and returns the same object until forgetAll,
 * so the tests call reopen() to force a fresh read from disk. A file with damaged content opens
 * empty and may be replaced, whereas one that cannot be read opens empty and is not saved over.
 * The directory override, the record cache and the write fault outlive a single test, so the
 * fixture resets them.
 */
#include "platform/storage/SharedObject.h"

#include "platform/core/Debug.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PrivateDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class SharedObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records opened from here on resolve inside the temporary directory, and forgetAll drops
        // any that an earlier test left in the cache.
        PrivateDirectory::setOverride(dir.path());
        SharedObject::forgetAll();
    }
    void TearDown() override
    {
        setAtomicWriteFault({});
        SharedObject::forgetAll();
        PrivateDirectory::clearOverride();
    }
    void put(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string onDisk() const { return readFile(file).bytes; }
    // As if the app started again.
    std::shared_ptr<SharedObject> reopen()
    {
        // Without forgetAll, getLocal would hand back the cached object and the test would see
        // memory instead of the file. A caller's own shared_ptr to the old record stays valid.
        SharedObject::forgetAll();
        return SharedObject::getLocal("ZimzamjoyCookie_v2");
    }

    testing_support::TempDir dir;
    fs::path file = dir / "ZimzamjoyCookie_v2.json";
};

} // namespace

TEST_F(SharedObjectTest, AMissingFileGivesAnEmptyRecordQuietly)
{
    TraceCapture traces;
    auto so = SharedObject::getLocal("ZimzamjoyCookie_v2");
    EXPECT_TRUE(so->data().is_object());
    EXPECT_TRUE(so->data().empty());
    EXPECT_TRUE(traces.lines().empty());
    EXPECT_FALSE(fs::exists(file)) << "opening alone writes nothing";
}

TEST_F(SharedObjectTest, FlushRoundTripsEveryKindOfValue)
{
    auto so = SharedObject::getLocal("ZimzamjoyCookie_v2");
    json& d = so->data();
    d["currentSet"] =
        json::array({json::array({1, 2, 3, 4, 5}), json::array({6, 7}), json::array(), json::array({16, 20})});
    d["sfxMute"] = true;
    d["musicMute"] = false;
    d["numJigsawPieces"] = 9u;
    d["trackingPatch"] = {{"6-10", {{"Addition", 3}, {"One-to-One Correspondence", 0}}}};
    d["intMin"] = std::numeric_limits<std::int32_t>::min();
    d["intMax"] = std::numeric_limits<std::int32_t>::max();
    d["uintMax"] = std::numeric_limits<std::uint32_t>::max();
    d["real"] = 12.5;
    d["third"] = 1.0 / 3.0;
    d["text"] = "h\xc3\xa9llo \"quoted\"\n";
    d["nothing"] = nullptr;
    ASSERT_TRUE(so->flush());

    auto back = reopen();
    EXPECT_NE(back.get(), so.get());
    // JSON integers compare by value: intMax is stored signed but parsed back as unsigned, and the
    // records are still equal.
    EXPECT_EQ(back->data(), so->data());
    EXPECT_TRUE(back->data().contains("nothing"));
    EXPECT_TRUE(back->data()["nothing"].is_null());
    // contains is used because operator[] on a non-const json would insert the missing key as
    // null.
    EXPECT_FALSE(back->data().contains("absent"));
    EXPECT_TRUE(back->data()["numJigsawPieces"].is_number_unsigned());
    EXPECT_EQ(back->data()["intMin"].get<std::int32_t>(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(back->data()["third"].get<double>(), 1.0 / 3.0);
}

TEST_F(SharedObjectTest, TheSameNameGivesTheSameRecordUntilForgotten)
{
    auto a = SharedObject::getLocal("ZimzamjoyCookie_v2");
    a->data()["sfxMute"] = true; // not flushed
    auto b = SharedObject::getLocal("ZimzamjoyCookie_v2");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(b->data()["sfxMute"], true);
    EXPECT_NE(SharedObject::getLocal("other").get(), a.get());

    auto c = reopen();
    EXPECT_NE(c.get(), a.get());
    EXPECT_TRUE(c->data().empty()) << "the change was never flushed";
}

// The "a little too deep" case has 32 arrays plus the outer object, 33 levels, one more than
// DepthAndSizeWithinBoundsAreRead accepts.
TEST_F(SharedObjectTest, ADamagedFileOpensEmptyWithADebugLine)
{
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"garbage", "\x01\x02 not json at all"},
        {"cut short", R"({"currentSet":[[1,2,3],[6,7)"},
        {"not an object", "[1,2,3]"},
        {"a bare number", "42"},
        {"not UTF-8", "{\"text\":\"caf\xe9\"}"},
        {"trailing junk", R"({"sfxMute":true} {"sfxMute":false})"},
        // Read whole, these would overflow the stack or fill memory on every start.
        {"nested too deeply", "{\"deep\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"a little too deep", R"({"deep":)" + std::string(32, '[') + std::string(32, ']') + "}"},
        {"too large", R"({"pad":")" + std::string(2 * 1024 * 1024, 'x') + R"("})"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.bytes);
        TraceCapture traces;
        std::shared_ptr<SharedObject> so;
        EXPECT_NO_THROW(so = reopen());
        ASSERT_TRUE(so);
        EXPECT_TRUE(so->data().is_object());
        EXPECT_TRUE(so->data().empty());
        EXPECT_TRUE(traces.contains("ZimzamjoyCookie_v2.json"));
        EXPECT_EQ(onDisk(), c.bytes) << "opening must not touch the file";

        // The next flush replaces the damaged file with a good one.
        so->data()["sfxMute"] = false;
        ASSERT_TRUE(so->flush());
        EXPECT_EQ(reopen()->data(), json({{"sfxMute", false}}));
    }
}

TEST_F(SharedObjectTest, AnUnreadablePathOpensEmptyAndAFailedFlushSaysFalse)
{
    fs::create_directory(file); // something that is no file sits where the record goes
    TraceCapture traces;
    auto so = reopen();
    EXPECT_TRUE(so->data().empty());
    EXPECT_TRUE(traces.contains("ZimzamjoyCookie_v2.json"));
    so->data()["sfxMute"] = true;
    // Dropping the lines from the open makes the check below prove that flush itself reported
    // something.
    traces.clear();
    EXPECT_FALSE(so->flush());
    EXPECT_FALSE(traces.lines().empty());
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(SharedObjectTest, DepthAndSizeWithinBoundsAreRead)
{
    // Brackets inside strings do not count as nesting.
    const json deep = {{"deep", json::parse(std::string(31, '[') + std::string(31, ']'))},
                       {"text", std::string(5000, '[') + "\"{"}};
    // 31 arrays inside the object make 32 levels, which must still be accepted. The text value
    // holds 5000 brackets, and dump() writes its quote as \", so a depth count must also honour
    // escapes or it would take the { after it for nesting.
    put(deep.dump());
    EXPECT_EQ(reopen()->data(), deep);
}

// Only a record that is absent starts fresh. One that is there but cannot be read may hold a child's
// progress: the app runs on a record in memory and never saves over the file.
TEST_F(SharedObjectTest, ARecordThatIsThereButCannotBeReadIsNeverSavedOver)
{
    const std::string good = R"({"numJigsawPieces":9,"sfxMute":true})";
    struct Case {
        const char* what;
        std::function<void()> make;       // puts the record in place
        std::function<void()> duringOpen; // holds while the record is opened; undone after
        std::function<void()> undo;
    };
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // A plain blocking open of a FIFO for reading waits until a writer appears, and none does
    // here, so that case also checks that getLocal returns at all.
    const Case cases[] = {
        {"a directory", [&] { fs::create_directory(file); }, {}, [&] { fs::remove(file); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, {}, [&] { fs::remove(file); }},
        // Reading /proc/self/mem from offset 0 fails with EIO: an I/O error on a regular file.
        {"an I/O error", [&] { fs::create_symlink("/proc/self/mem", file); }, {}, [&] { fs::remove(file); }},
        {"too many open files", [&] { put(good); },
         [&] {
             // Only the soft limit drops; the hard limit stays as it was, so undo can raise it
             // again without privileges.
             rlimit none = files;
             none.rlim_cur = 3; // stdin, stdout and stderr take them all
             ::setrlimit(RLIMIT_NOFILE, &none);
         },
         [&] { ::setrlimit(RLIMIT_NOFILE, &files); }},
        {"no permission",
         [&] {
             put(good);
             fs::permissions(file, fs::perms::none);
         },
         {},
         [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string_view(c.what) == "no permission" && ::geteuid() == 0)
            continue; // permissions do not bind root; the other cases cover the path
        c.make();
        // symlink_status looks at the link itself, so the /proc/self/mem case compares the symlink
        // and not its target.
        const fs::file_status before = fs::symlink_status(file);
        TraceCapture traces;
        SharedObject::forgetAll();
        if (c.duringOpen)
            c.duringOpen();
        auto so = SharedObject::getLocal("ZimzamjoyCookie_v2");
        // The descriptor limit is lifted before flush, so lack of descriptors no longer stands in
        // the way of saving. flush must still refuse, because the refusal depends on how the open
        // went, not on present conditions.
        if (c.duringOpen)
            c.undo();
        EXPECT_TRUE(so->data().empty());
        EXPECT_FALSE(so->isStored());
        EXPECT_TRUE(traces.contains("kept in memory only")) << (traces.lines().empty() ? "" : traces.lines()[0]);

        so->data()["numJigsawPieces"] = 6;
        traces.clear();
        EXPECT_FALSE(so->flush());
        EXPECT_TRUE(traces.contains("not saving ZimzamjoyCookie_v2 over a file that could not be read"));
        EXPECT_EQ(fs::symlink_status(file).type(), before.type());
        if (!c.duringOpen)
            c.undo();
        // Undo has removed the directory, FIFO and symlink by now, so this holds only for the
        // descriptor and permission cases, whose file must still carry the good bytes.
        if (fs::is_regular_file(fs::symlink_status(file))) {
            EXPECT_EQ(onDisk(), good);
        }
        fs::remove(file);
    }
}

TEST_F(SharedObjectTest, OpeningARecordRemovesTheTemporaryFilesOfInterruptedSaves)
{
    put(R"({"sfxMute":true})");
    // A temporary name is the record's file name, ".tmp-" and six characters. "toolong" has seven,
    // so that file does not match and must survive.
    const char* stale[] = {"ZimzamjoyCookie_v2.json.tmp-a1B2c3", "ZimzamjoyCookie_v2.json.tmp-XXXXXX"};
    const char* kept[] = {"ZimzamjoyCookie_v2.json.tmp-toolong", "other.json.tmp-a1B2c3",
                          "ZimzamjoyCookie_v2.json.bak"};
    for (auto* name : stale)
        std::ofstream(dir / name) << R"({"sfxM)";
    for (auto* name : kept)
        std::ofstream(dir / name) << "x";
    auto so = reopen();
    EXPECT_EQ(so->data(), json({{"sfxMute", true}}));
    for (auto* name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (auto* name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name << " is not a temporary file of this record";
}

TEST_F(SharedObjectTest, AFailedFlushKeepsTheOldRecordAndTheValuesInMemory)
{
    auto so = SharedObject::getLocal("ZimzamjoyCookie_v2");
    so->data()["numJigsawPieces"] = 6;
    ASSERT_TRUE(so->flush());
    const std::string saved = onDisk();

    so->data()["numJigsawPieces"] = 9;
    // Returning true from the hook makes that step of the atomic write fail. Here it is Write, so
    // the new bytes never land and the old file has to remain.
    setAtomicWriteFault([](AtomicWriteStep s) { return s == AtomicWriteStep::Write; });
    TraceCapture traces;
    EXPECT_FALSE(so->flush());
    EXPECT_FALSE(traces.lines().empty());
    EXPECT_EQ(onDisk(), saved);
    EXPECT_EQ(so->data()["numJigsawPieces"], 9);

    // A value that cannot be written out is a failure too, not an exception.
    setAtomicWriteFault({});
    // The lone byte 0xE9 is not valid UTF-8, and json::dump throws on it by default; flush has to
    // turn that into false.
    so->data()["bad"] = std::string("caf\xe9");
    // Starts as true so that only a value returned by flush can make it false.
    bool ok = true;
    EXPECT_NO_THROW(ok = so->flush());
    EXPECT_FALSE(ok);
    EXPECT_EQ(onDisk(), saved);

    so->data().erase("bad");
    EXPECT_TRUE(so->flush());
    EXPECT_EQ(reopen()->data()["numJigsawPieces"], 9);
}

TEST_F(SharedObjectTest, ANameThatWouldLeaveTheDirectoryIsKeptInMemoryOnly)
{
    TraceCapture traces;
    for (const char* name : {"../escape", "a/b", "", ".."}) {
        SCOPED_TRACE(name);
        auto so = SharedObject::getLocal(name);
        // Such names are still cached, so two callers share one record even though it cannot be
        // stored.
        EXPECT_EQ(so.get(), SharedObject::getLocal(name).get());
        so->data()["k"] = 1;
        EXPECT_FALSE(so->flush());
    }
    EXPECT_FALSE(traces.lines().empty());
    // Joined to the directory unchecked, "../escape" would end up beside it as escape.json.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.json"));
}

TEST_F(SharedObjectTest, ARecordGoesWhereThePrivateDirectoryIsWhenOpened)
{
    testing_support::TempDir other;
    auto here = SharedObject::getLocal("ZimzamjoyCookie_v2");
    PrivateDirectory::setOverride(other.path() / "nested");
    auto there = SharedObject::getLocal("ZimzamjoyCookie_v2");
    // The directory in force at opening is part of a record's identity: the same name under a new
    // override gives a second object, not the cached one.
    EXPECT_NE(here.get(), there.get());
    there->data()["sfxMute"] = true;
    ASSERT_TRUE(there->flush());
    EXPECT_TRUE(fs::exists(other / "nested" / "ZimzamjoyCookie_v2.json"));
    EXPECT_FALSE(fs::exists(file));
}
