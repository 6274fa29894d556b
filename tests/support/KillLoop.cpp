#include "KillLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Reads up to n bytes from the pipe, fewer only when the child has gone; returns how many.
int readNotices(int fd, int n)
{
    char buf[64];
    int read = 0;
    while (read < n) {
        ssize_t got = ::read(fd, buf, static_cast<std::size_t>(std::min(n - read, 64)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        read += static_cast<int>(got);
    }
    return read;
}

} // namespace

std::chrono::steady_clock::duration timeSaves(const std::function<void(unsigned)>& save, int count)
{
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        save(static_cast<unsigned>(i));
    return (std::chrono::steady_clock::now() - started) / count;
}

int killDuringSaves(int kills, std::chrono::steady_clock::duration saveTime, const std::function<void(unsigned)>& save,
                    const std::function<bool(int)>& afterKill)
{
    return killDuringSavesCounted(kills, saveTime, save, [&](int k, int) { return afterKill(k); });
}

int killDuringSavesCounted(int kills, std::chrono::steady_clock::duration saveTime,
                           const std::function<void(unsigned)>& save, const std::function<bool(int, int)>& afterKill)
{
    using Clock = std::chrono::steady_clock;
    int notices = 0;
    for (int k = 0; k < kills; ++k) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            ADD_FAILURE() << "cannot make a pipe";
            return notices;
        }
        pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "cannot fork";
            return notices;
        }
        if (child == 0) {
            ::close(pipeFds[0]);
            // The parent may stop listening; a full pipe must never stall the saves.
            ::fcntl(pipeFds[1], F_SETFL, O_NONBLOCK);
            for (unsigned i = 0;; ++i) {
                save(i);
                [[maybe_unused]] ssize_t n = ::write(pipeFds[1], "s", 1);
            }
        }
        ::close(pipeFds[1]);
        const int wanted = k % 4;
        int completed = readNotices(pipeFds[0], wanted);
        const auto offset = saveTime * 3 / 2 * ((k * 7919) % 1000) / 1000;
        for (auto until = Clock::now() + offset; Clock::now() < until;) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child is gone, so its end of the pipe is closed: what is left to read ends in EOF.
        completed += readNotices(pipeFds[0], 1 << 20);
        ::close(pipeFds[0]);
        if (!WIFSIGNALED(status)) {
            ADD_FAILURE() << "kill " << k << ": the child ended by itself";
            return notices;
        }
        notices += completed;
        if (!afterKill(k, completed))
            return notices;
    }
    return notices;
}

} // namespace testing_support
