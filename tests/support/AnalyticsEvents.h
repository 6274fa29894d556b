#pragma once

#include "platform/core/Debug.h"

#include <string>
#include <vector>

namespace testing_support {

// The analytics events a trace capture saw go out, as category/action/label[/value].
inline std::vector<std::string> analyticsEvents(const platform::TraceCapture& trace)
{
    static const std::string PREFIX = "REMOTE LOGGER 2 :: Tracking event :: SUCCESS : ";
    std::vector<std::string> out;
    for (const auto& line : trace.lines())
        if (line.rfind(PREFIX, 0) == 0)
            out.push_back(line.substr(PREFIX.size()));
    return out;
}

} // namespace testing_support
