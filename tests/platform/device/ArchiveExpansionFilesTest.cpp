/*
 * Runs ArchiveExpansionFiles against temporary directories and an HTTP server on this machine. The
 * fixture builds one zip archive and keeps its bytes; a test either writes them to disk as the
 * main file or has the server send them. Answers come back as events through the main queue and
 * are collected in one vector, so a test has to drain or pump that queue before it looks at them.
 * The download tests then judge the outcome twice, by the reported state and by what is left on
 * disk.
 */
#include "platform/device/ArchiveExpansionFiles.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/device/ExpansionFilesEvent.h"
#include "platform/net/FileDownload.h"
#include "platform/testing/TestRuntime.h"

#include "LoopbackHttpServer.h"
#include "MainQueuePump.h"
#include "TempDir.h"
#include "ZipFile.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>
#include <sstream>

using platform::ArchiveExpansionFiles;
using platform::ExpansionFilesEvent;
namespace fs = std::filesystem;

namespace {

// Handed to getStatus and also part of the main file's name:
// main.1006001.org.example.counting.obb.
constexpr int VERSION = 1006001;
constexpr const char* PACKAGE = "org.example.counting";

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Two upper-case digits for each byte, so byte 0x0a becomes "0A" and the 32-byte digest becomes 64
// characters.
std::string sha256Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
    std::string hex;
    // Two hex digits and the terminating null.
    char buf[3];
    for (unsigned int i = 0; i < len; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", digest[i]);
        hex += buf;
    }
    return hex;
}

// Members are destroyed in reverse order of declaration, so the connections go before the vector
// their listeners write to, and the test runtime goes last. Keep that order when adding members.
class ArchiveExpansionFilesTest : public ::testing::Test {
protected:
    ArchiveExpansionFilesTest()
    {
        // One large entry of noise and one of three bytes.
        archive =
            testing_support::writeZip(scratch / "made.zip", {{"video/mp4/intro.mp4", testing_support::noise(300000)},
                                                             {"video/mp4/one.mp4", "one"}});
    }

    // Only the URL is required. With size 0 and an empty checksum a good download still completes,
    // so cases that are not about those checks leave them out. An empty directory means the
    // fixture's own data directory.
    std::shared_ptr<ArchiveExpansionFiles> make(const std::string& url, std::uint64_t size = 0, std::string sha = {},
                                                fs::path directory = {})
    {
        platform::ExpansionFilesConfig c;
        c.directory = directory.empty() ? data.path() : directory;
        c.packageName = PACKAGE;
        c.downloadUrl = url;
        c.expectedSize = size;
        c.sha256 = std::move(sha);
        auto files = std::make_shared<ArchiveExpansionFiles>(c);
        // Both event types land in the same vector, in order of arrival. The newest entry may
        // therefore be an answer to getStatus or a change of state, which is why helpers clear the
        // vector before they wait.
        for (const char* type : {ExpansionFilesEvent::STATUS, ExpansionFilesEvent::STATE})
            listening += files->addEventListener(
                type, [this](platform::Event& e) { reports.push_back(static_cast<ExpansionFilesEvent&>(e)); });
        return files;
    }

    fs::path mainFile() const { return data / ("main." + std::to_string(VERSION) + "." + PACKAGE + ".obb"); }

    // Starts the download and returns its final state.
    std::string download(const std::shared_ptr<ArchiveExpansionFiles>& files)
    {
        // startDownload takes no version, so getStatus names it first. Its answer must be drained
        // and cleared before the start; otherwise the wait below would end at once on that old
        // report.
        files->getStatus(VERSION);
        platform::drainMainQueue();
        reports.clear();
        files->startDownload("key");
        bool ended = testing_support::pumpMainQueueUntil([&] { return !reports.empty(); });
        EXPECT_TRUE(ended);
        // When nothing arrives in time the text matches no expected state, so the caller's
        // comparison fails too.
        return ended ? reports.back().state : "(none)";
    }

    platform::TestRuntime rt;
    testing_support::TempDir data;
    testing_support::TempDir scratch;
    testing_support::LoopbackHttpServer server;
    std::string archive;
    std::vector<ExpansionFilesEvent> reports;
    platform::ConnectionScope listening;
};

} // namespace

TEST_F(ArchiveExpansionFilesTest, StatusSaysWhetherEachFileOpensAsAnArchive)
{
    auto files = make(server.url("/main.obb"));
    // Asks once and demands exactly one answer, delivered by the main queue and not from inside
    // getStatus. The stand-by event at the end avoids calling back() on an empty vector, since a
    // failed EXPECT does not stop the lambda.
    auto status = [&] {
        reports.clear();
        files->getStatus(VERSION);
        EXPECT_TRUE(reports.empty()) << "answered inside the call";
        platform::drainMainQueue();
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? ExpansionFilesEvent("none") : reports.back();
    };

    auto none = status();
    EXPECT_FALSE(none.main);
    EXPECT_FALSE(none.patch);
    EXPECT_EQ(none.status, "missing");

    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // status() runs.
    std::ofstream(mainFile()) << "half a download";
    auto damaged = status();
    EXPECT_FALSE(damaged.main);
    // rfind with position 0 asks whether the text starts with the phrase; more detail may follow
    // it.
    EXPECT_EQ(damaged.status.rfind("not a readable zip archive", 0), 0u) << damaged.status;

    // Opening for output truncates, so the archive replaces the damaged text completely.
    std::ofstream(mainFile(), std::ios::binary) << archive;
    // The patch carries version 1 and not VERSION, and is still expected to be found.
    std::ofstream(data / (std::string("patch.1.") + PACKAGE + ".obb"), std::ios::binary) << archive;
    auto present = status();
    EXPECT_TRUE(present.main);
    EXPECT_TRUE(present.patch);
    EXPECT_EQ(present.status, "present");
}

TEST_F(ArchiveExpansionFilesTest, LookupExtractsOnceAndStaysInsideTheArchive)
{
    auto files = make(server.url("/main.obb"));
    files->getStatus(VERSION);
    // The same object finds the archive further down once the file exists, so a failed lookup must
    // not be remembered.
    EXPECT_EQ(files->lookup("video/mp4/one.mp4"), std::nullopt) << "no archive yet";

    std::ofstream(mainFile(), std::ios::binary) << archive;
    auto path = files->lookup("video/mp4/intro.mp4");
    ASSERT_TRUE(path);
    // The entry keeps its whole path below the cache folder.
    EXPECT_EQ(fs::path(*path), data / ArchiveExpansionFiles::CACHE_FOLDER / "video/mp4/intro.mp4");
    EXPECT_EQ(readAll(*path), testing_support::noise(300000));

    // An unchanged write time shows that the second lookup returned the extracted file without
    // writing it again.
    auto extractedAt = fs::last_write_time(*path);
    EXPECT_EQ(files->lookup("video/mp4/intro.mp4"), path);
    EXPECT_EQ(fs::last_write_time(*path), extractedAt) << "extracted a second time";

    // The first name is not in the archive. Others lead to a real entry only after path clean-up,
    // such as "video/../video/mp4/one.mp4", and are refused because of their spelling.
    for (const char* outside :
         {"video/mp4/two.mp4", "../video/mp4/one.mp4", "/video/mp4/one.mp4", "video/../video/mp4/one.mp4", ""})
        EXPECT_EQ(files->lookup(outside), std::nullopt) << outside;
}

TEST_F(ArchiveExpansionFilesTest, DownloadEndsWithTheFileOrWithNothingUnderItsName)
{
    const std::string part = mainFile().string() + ".part";
    // setUp runs inside the loop, after the old files are removed, because it may plant a part
    // file of its own.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<ArchiveExpansionFiles>()> setUp;
        const char* state;
        bool fileThere;
    };
    const Case cases[] = {
        {"checksum given and right (upper-case hex)",
         [&] {
             server.serve("/main.obb", {archive});
             return make(server.url("/main.obb"), archive.size(), sha256Hex(archive));
         },
         ExpansionFilesEvent::STATE_COMPLETED, true},
        {"checksum wrong",
         [&] {
             server.serve("/main.obb", {archive});
             // A well-formed checksum of other content: the archive with one byte added.
             return make(server.url("/main.obb"), 0, sha256Hex(archive + "x"));
         },
         ExpansionFilesEvent::STATE_FAILED, false},
        {"a server that ignores the range of a stale part file",
         [&] {
             // The part holds 1000 good bytes and 5 bad ones. The server answers with the whole
             // file, so appending would leave 1005 extra bytes in front; only writing from the
             // start gives the archive.
             std::ofstream(part, std::ios::binary) << archive.substr(0, 1000) << "stale";
             testing_support::LoopbackHttpServer::File f{archive};
             f.honourRange = false;
             server.serve("/main.obb", f);
             return make(server.url("/main.obb"));
         },
         ExpansionFilesEvent::STATE_COMPLETED, true},
        {"a part file longer than the file starts over",
         [&] {
             std::ofstream(part, std::ios::binary) << archive << "more";
             server.serve("/main.obb", {archive});
             return make(server.url("/main.obb"));
         },
         ExpansionFilesEvent::STATE_COMPLETED, true},
        {"a file that is not an archive",
         [&] {
             server.serve("/main.obb", {testing_support::noise(5000)});
             return make(server.url("/main.obb"));
         },
         ExpansionFilesEvent::STATE_FAILED, false},
        {"plain http away from this machine", [&] { return make("http://downloads.example.org/main.obb"); },
         ExpansionFilesEvent::STATE_FAILED, false},
        {"a full disk",
         [&] {
             server.serve("/main.obb", {archive});
             // Writes to /dev/full fail with "no space left", so the link makes the part file
             // behave as if on a full disk.
             fs::create_symlink("/dev/full", part);
             return make(server.url("/main.obb"));
         },
         ExpansionFilesEvent::STATE_FAILED, false},
        {"a data directory that cannot be made",
         [&] {
             server.serve("/main.obb", {archive});
             // A plain file stands where a parent directory is needed, so creating the directory
             // fails for every user.
             std::ofstream(scratch / "not-a-directory") << "x";
             return make(server.url("/main.obb"), 0, {}, scratch / "not-a-directory" / "data");
         },
         ExpansionFilesEvent::STATE_FAILED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(mainFile());
        // Removes the link itself and not its target, so the full-disk case does not spill into
        // the next one.
        fs::remove(part);
        // Capturing starts before setUp, so a reason traced at any point of the case is seen.
        platform::TraceCapture traces;
        auto files = c.setUp();
        EXPECT_EQ(download(files), c.state);
        EXPECT_EQ(fs::exists(mainFile()), c.fileThere);
        if (c.fileThere) {
            EXPECT_EQ(readAll(mainFile()), archive);
        }
        if (std::string(c.state) == ExpansionFilesEvent::STATE_FAILED) {
            // symlink_status does not follow links, so a link left behind counts as a part file
            // whatever it points to.
            EXPECT_FALSE(fs::exists(fs::symlink_status(part))) << "part file left";
            EXPECT_FALSE(traces.lines().empty()) << "a failure without a reason";
        }
        EXPECT_FALSE(files->downloading());
    }
}

// The test drops its only reference straight after the start, then drains the queue so that a late
// report would have had its chance to arrive.
TEST_F(ArchiveExpansionFilesTest, DestroyedMidDownloadReportsNothing)
{
    testing_support::LoopbackHttpServer::File f{archive};
    server.serve("/main.obb", f);
    auto files = make(server.url("/main.obb"));
    files->startDownload("key");
    files.reset();
    // Whatever the worker handed over before it stopped finds no one to call.
    platform::drainMainQueue();
    EXPECT_TRUE(reports.empty());
}

// A part file that already ends where the server's file does needs only its checks: the range request
// is answered "416, the file has N bytes", which must neither start over nor go round for ever.
TEST_F(ArchiveExpansionFilesTest, APartFileThatIsAlreadyWholeIsCheckedNotFetchedAgain)
{
    const std::string part = mainFile().string() + ".part";
    struct Case {
        const char* what;
        // The server is a parameter because each case gets a fresh one, which keeps the request
        // count of one case out of the next.
        std::function<void(testing_support::LoopbackHttpServer&)> setUp;
        std::vector<std::string> states; // resumed after each "Paused"
        std::size_t requests;
    };
    const Case cases[] = {
        {"stopped after the last byte, before the checks",
         [&](auto& server) {
             std::ofstream(part, std::ios::binary) << archive;
             server.serve("/main.obb", {archive});
         },
         {ExpansionFilesEvent::STATE_COMPLETED},
         1},
        {"a server that says the file is longer than it sends",
         [&](auto& server) {
             testing_support::LoopbackHttpServer::File f{archive};
             // The server promises 100 bytes more than it sends. The first attempt therefore ends
             // short and pauses, although the part file already holds the whole archive; the
             // resume is the second request.
             f.declaredLength = archive.size() + 100;
             server.serve("/main.obb", f);
         },
         {ExpansionFilesEvent::STATE_PAUSED, ExpansionFilesEvent::STATE_COMPLETED},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LoopbackHttpServer own; // a request log of its own
        fs::remove(mainFile());
        fs::remove(part);
        c.setUp(own);
        auto files = make(own.url("/main.obb"));
        std::vector<std::string> states{download(files)};
        // The limit allows three resumes at most, so a download that pauses for ever fails the
        // comparison below and does not hang the test.
        while (states.back() == ExpansionFilesEvent::STATE_PAUSED && states.size() < 4) {
            // Cleared before the resume, or the old "Paused" report would end the wait below.
            reports.clear();
            files->resumeDownload();
            // The resume waits its back-off on the virtual clock.
            ASSERT_TRUE(files->resumePending());
            rt.advance(static_cast<std::int64_t>(files->resumeDelayMs()));
            ASSERT_TRUE(testing_support::pumpMainQueueUntil([&] { return !reports.empty(); }));
            states.push_back(reports.back().state);
        }
        EXPECT_EQ(states, c.states);
        // Comparing inside EXPECT_TRUE keeps the archive's bytes out of the failure message.
        EXPECT_TRUE(readAll(mainFile()) == archive) << "the file is there, whole";
        EXPECT_FALSE(fs::exists(part));
        auto requests = own.requests();
        EXPECT_EQ(requests.size(), c.requests);
        if (!requests.empty()) {
            // The range starts one past the last byte held: a part of 500 bytes would ask for
            // "bytes=500-".
            EXPECT_EQ(requests.back().range, "bytes=" + std::to_string(archive.size()) + "-");
        }
    }
}
