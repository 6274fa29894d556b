#pragma once

#include <string>

namespace app {

// The page-path logger. Callers hand it page paths; nothing is sent or stored for them.
class RemoteAnalyticsLogging {
public:
    static void init() {}
    static void log(const std::string&) {}
    static void destroy() {}
};

} // namespace app
