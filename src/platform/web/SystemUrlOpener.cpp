/*
 * Passes an address to the installed handler or, without one, starts xdg-open for the schemes
 * canOpen accepts.
 */
#include "platform/web/SystemUrlOpener.h"

#include "platform/core/Debug.h"
#include "platform/web/Url.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

namespace {

std::mutex handlerMutex;
SystemUrlOpener::Handler handler;

} // namespace

bool SystemUrlOpener::canOpen(const std::string& url)
{
    std::string scheme = urlScheme(url);
    // A leading dash could be read as an option by the started program, and a NUL would cut the
    // argument short.
    if (url.find('\0') != std::string::npos || url.empty() || url[0] == '-')
        return false;
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

pid_t SystemUrlOpener::spawn(const std::string& program, const std::string& url, bool reap)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        trace("cannot start " + program + " for " + url + ": " + std::strerror(rc));
        return -1;
    }
    // An exited child stays a zombie until it is waited for, so a detached thread does that. With
    // reap false the caller must wait for the returned pid.
    if (reap)
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    return pid;
}

void SystemUrlOpener::navigateToURL(const std::string& url, const std::string& window)
{
    Handler h;
    {
        std::lock_guard lock(handlerMutex);
        // Copied under the lock and called outside it, so a handler may itself call setHandler
        // without deadlock.
        h = handler;
    }
    if (h) {
        h(url, window);
        return;
    }
    if (!canOpen(url)) {
        trace("cannot open " + url + ": this system has no handler for such addresses");
        return;
    }
    spawn("xdg-open", url);
}

void SystemUrlOpener::setHandler(Handler h)
{
    std::lock_guard lock(handlerMutex);
    handler = std::move(h);
}

} // namespace platform
