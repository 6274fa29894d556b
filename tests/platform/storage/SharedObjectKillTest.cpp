#include "platform/storage/SharedObject.h"

#include "platform/storage/FileIO.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using nlohmann::json;

namespace {

json record(const char* generation, int size, int step)
{
    json payload = json::array();
    for (int i = 0; i < size; ++i)
        payload.push_back(i * step);
    return { { "generation", generation }, { "payload", payload } };
}

// Reads exactly n bytes from the pipe; false when the child has gone.
bool readNotices(int fd, int n)
{
    char buf[8];
    while (n > 0) {
        ssize_t got = ::read(fd, buf, static_cast<std::size_t>(std::min(n, 8)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        n -= static_cast<int>(got);
    }
    return true;
}

} // namespace

// A process killed at any moment of a save leaves either the old record or the new one, whole.
TEST(SharedObjectKill, ARecordSurvivesSigkillMidSave)
{
    testing_support::TempDir dir;
    PrivateDirectory::setOverride(dir.path());
    SharedObject::forgetAll();
    // Different sizes, so that a mix of the two could never pass for either.
    const json a = record("A", 800, 1);
    const json b = record("B", 1200, 7);

    auto so = SharedObject::getLocal("ZimzamjoyCookie_v2");
    so->data() = a;
    ASSERT_TRUE(so->flush());
    FileWorker::waitUntilIdle(); // no other thread is busy when we fork

    // How long one save takes here, so that the kills can be spread over a whole save: before,
    // during and after its write and rename. Only where the kill lands depends on it, not the outcome.
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    for (int i = 0; i < 6; ++i) {
        so->data() = (i % 2 == 0) ? b : a;
        so->flush();
    }
    const auto saveTime = (Clock::now() - started) / 6;

    const int kills = 240;
    int seenA = 0, seenB = 0, notices = 0;
    for (int k = 0; k < kills; ++k) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The parent may stop listening; a full pipe must never stall the saves.
            ::fcntl(pipeFds[1], F_SETFL, O_NONBLOCK);
            for (unsigned i = 0;; ++i) {
                so->data() = (i % 2 == 0) ? b : a;
                so->flush();
                [[maybe_unused]] ssize_t n = ::write(pipeFds[1], "s", 1);
            }
        }
        ::close(pipeFds[1]);
        // Varied moments: after 0 to 3 completed saves, then a varied stretch into the next one.
        const int wanted = k % 4;
        if (readNotices(pipeFds[0], wanted))
            notices += wanted;
        const auto offset = saveTime * 3 / 2 * ((k * 7919) % 1000) / 1000;
        for (auto until = Clock::now() + offset; Clock::now() < until;) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        FileReadResult file = readFile(dir / "ZimzamjoyCookie_v2.json");
        ASSERT_TRUE(file.ok()) << "kill " << k << ": " << file.error;
        json onDisk = json::parse(file.bytes, nullptr, false);
        ASSERT_FALSE(onDisk.is_discarded()) << "kill " << k << ": torn record of " << file.bytes.size() << " bytes";
        if (onDisk == a)
            ++seenA;
        else if (onDisk == b)
            ++seenB;
        else
            FAIL() << "kill " << k << ": a record that was never saved";
    }
    EXPECT_EQ(seenA + seenB, kills);
    EXPECT_GT(notices, 0) << "the child never finished a save";
    RecordProperty("seenA", seenA);
    RecordProperty("seenB", seenB);

    SharedObject::forgetAll();
    PrivateDirectory::clearOverride();
}
