#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace platform {

// Opens an address with the system's handler (browser, mail program) outside the app: xdg-open is
// started with an argument vector, never through a shell, so nothing in the address is ever run.
// Only http, https and mailto addresses go out; any other (an app store's "market://", say) has no
// handler on this system and is only written to the debug output.
class SystemUrlOpener {
public:
    using Handler = std::function<void(const std::string& url, const std::string& window)>;

    // window is kept for the callers' sake ("_blank"); the system decides where the address opens.
    static void navigateToURL(const std::string& url, const std::string& window = "_blank");

    static bool canOpen(const std::string& url);
    // Starts program with the address as its one argument; the child is reaped when it ends. -1 and a
    // debug line when it cannot start.
    static pid_t spawn(const std::string& program, const std::string& url, bool reap = true);

    // Tests: a handler that sees every address in place of the system. Empty restores the system.
    static void setHandler(Handler handler);
};

} // namespace platform
