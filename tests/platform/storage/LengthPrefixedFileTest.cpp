/*
 * Checks a file format that puts a two-byte count before its text, along with the asynchronous
 * write that produces it. Reads run directly on the test thread, while a write passes through the
 * FileWorker and its result waits in the main queue until drainMainQueue. The tests therefore wait
 * for the worker first and drain second, looking at the state in between. The returned handle
 * decides whether the callback still runs, but the write to disk goes ahead without it.
 */
#include "platform/storage/LengthPrefixedFile.h"

#include "platform/core/MainQueue.h"
#include "platform/storage/FileWorker.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The count goes high byte first and is independent of body, so a case can claim more or fewer
// bytes than follow: 300 becomes 0x01 0x2C. Lengths above 65535 would lose their upper bits.
std::string prefixed(std::size_t length, const std::string& body)
{
    return std::string{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} + body;
}

void put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class LengthPrefixedFileTest : public ::testing::Test {
protected:
    // Draining first would miss a completion that the worker posts afterwards, and it would stay
    // queued for the next test.
    void TearDown() override
    {
        FileWorker::waitUntilIdle();
        drainMainQueue();
    }

    testing_support::TempDir dir;
    fs::path path = dir / "privacyPolicy.dat";
};

} // namespace

// The count is in bytes, so the five letters of the "text" case need a count of 6. Surplus bytes
// are ignored: a count of 2 before "okay" yields "ok".
TEST_F(LengthPrefixedFileTest, ReadTellsCannotOpenFromCannotRead)
{
    const std::string long300(300, 'x');
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // nothing: no file; "<dir>": a directory
        bool cannotOpen;
        bool cannotRead;
        std::string text;
    } cases[] = {
        {"no file", std::nullopt, true, false, ""},
        {"a directory", "<dir>", true, false, ""},
        {"empty file", "", false, true, ""},
        {"half a count", std::string(1, '\0'), false, true, ""},
        {"cut text", prefixed(10, "short"), false, true, ""},
        {"not UTF-8", prefixed(4, "caf\xe9"), false, true, ""},
        {"empty text", prefixed(0, ""), false, false, ""},
        {"text", prefixed(6, "h\xc3\xa9llo"), false, false, "h\xc3\xa9llo"},
        {"count over 255", prefixed(300, long300), false, false, long300},
        {"bytes past the count", prefixed(2, "okay"), false, false, "ok"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path, so a directory or file from the previous one must go first;
        // remove_all also accepts a path that does not exist.
        fs::remove_all(path);
        if (c.bytes && *c.bytes == "<dir>")
            fs::create_directory(path);
        else if (c.bytes)
            put(path, *c.bytes);
        FileReadResult r = LengthPrefixedFile::read(path);
        EXPECT_EQ(r.cannotOpen(), c.cannotOpen);
        EXPECT_EQ(r.cannotRead(), c.cannotRead);
        EXPECT_EQ(r.bytes, c.text);
        EXPECT_EQ(r.ok(), r.error.empty()) << r.error;
    }
}

TEST_F(LengthPrefixedFileTest, ResultArrivesOnlyWhenTheMainQueueIsDrained)
{
    std::vector<FileWriteResult> results;
    AsyncFileWrite write =
        LengthPrefixedFile::writeAsync(path, "<p>policy</p>", [&](const FileWriteResult& r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(write.pending());
    FileWorker::waitUntilIdle();
    EXPECT_TRUE(results.empty()) << "delivered on the worker";
    EXPECT_TRUE(write.pending());
    drainMainQueue();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].error;
    EXPECT_FALSE(write.pending());
    EXPECT_EQ(LengthPrefixedFile::read(path).bytes, "<p>policy</p>");
}

TEST_F(LengthPrefixedFileTest, WritesLandAndReportInIssueOrder)
{
    std::vector<int> order;
    // The handles need names: a discarded temporary would drop its callback at once, and order
    // would stay short.
    auto w1 = LengthPrefixedFile::writeAsync(path, "one", [&](const FileWriteResult&) { order.push_back(1); });
    // 70000 bytes do not fit a two-byte count, which ends at 65535. The refusal still reports in
    // its turn, between the two good writes.
    auto w2 = LengthPrefixedFile::writeAsync(path, std::string(70000, 'x'), // refused
                                             [&](const FileWriteResult&) { order.push_back(2); });
    auto w3 = LengthPrefixedFile::writeAsync(path, "two", [&](const FileWriteResult&) { order.push_back(3); });
    FileWorker::waitUntilIdle();
    drainMainQueue();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LengthPrefixedFile::read(path).bytes, "two");
}

TEST_F(LengthPrefixedFileTest, LongestTextFitsAndOneByteMoreIsRefusedNotCut)
{
    const std::string longest(LengthPrefixedFile::MAX_BYTES, 'a');
    std::vector<FileWriteResult> results;
    auto collect = [&](const FileWriteResult& r) { results.push_back(r); };

    auto w1 = LengthPrefixedFile::writeAsync(path, longest, collect);
    FileWorker::waitUntilIdle();
    drainMainQueue();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok);
    EXPECT_EQ(fs::file_size(path), LengthPrefixedFile::MAX_BYTES + 2);
    EXPECT_EQ(LengthPrefixedFile::read(path).bytes, longest);

    struct Case {
        const char* what;
        std::string text;
    } refused[] = {
        {"one byte over", longest + "b"},
        {"not UTF-8", "caf\xe9"},
    };
    for (auto& c : refused) {
        SCOPED_TRACE(c.what);
        // collect appends to one vector for the whole test, so the earlier result must go before
        // the size check below means anything.
        results.clear();
        auto w = LengthPrefixedFile::writeAsync(path, c.text, collect);
        EXPECT_TRUE(results.empty()) << "refusal delivered inside the call";
        FileWorker::waitUntilIdle();
        drainMainQueue();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].ok);
        EXPECT_FALSE(results[0].error.empty());
        EXPECT_EQ(LengthPrefixedFile::read(path).bytes, longest) << "the old file must stay";
        EXPECT_FALSE(LengthPrefixedFile::encode(c.text));
    }
}

TEST_F(LengthPrefixedFileTest, IoErrorIsDeliveredLikeACompletion)
{
    std::vector<FileWriteResult> results;
    // The directory "gone" is never created, so this write fails on disk and not because of its
    // text.
    auto w = LengthPrefixedFile::writeAsync(dir / "gone" / "privacyPolicy.dat", "text",
                                            [&](const FileWriteResult& r) { results.push_back(r); });
    FileWorker::waitUntilIdle();
    EXPECT_TRUE(results.empty());
    drainMainQueue();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_NE(results[0].error.find("gone"), std::string::npos) << results[0].error;
}

TEST_F(LengthPrefixedFileTest, AReleasedHandleDropsTheResultButNotTheWrite)
{
    int calls = 0;
    // The lambda below holds a copy of this pointer, so the count falls back to 1 only when the
    // callback is destroyed, not merely disabled.
    auto owner = std::make_shared<int>(0);
    {
        auto w =
            LengthPrefixedFile::writeAsync(path, "saved anyway", [&calls, owner](const FileWriteResult&) { ++calls; });
    } // the owner's handle goes
    EXPECT_EQ(owner.use_count(), 1) << "the callback's captures are let go at once";

    auto cancelled = LengthPrefixedFile::writeAsync(path, "saved anyway", [&](const FileWriteResult&) { ++calls; });
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());
    FileWorker::waitUntilIdle();
    EXPECT_EQ(LengthPrefixedFile::read(path).bytes, "saved anyway");

    // Moving a handle keeps the interest alive.
    AsyncFileWrite kept;
    kept = LengthPrefixedFile::writeAsync(path, "last", [&](const FileWriteResult&) { calls += 10; });

    FileWorker::waitUntilIdle();
    drainMainQueue();
    // The first two callbacks would add 1 each, so exactly 10 shows that only the kept handle's
    // callback ran, and once.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(LengthPrefixedFile::read(path).bytes, "last");
}
