/*
 * Sends each debug line to the installed sink or, without one, to stderr; a capture swaps in its
 * own sink and puts the earlier one back when it ends.
 */
#include "platform/core/Debug.h"

#include <cstdio>

namespace platform {

namespace {
TraceSink& sink()
{
    static TraceSink s;
    return s;
}
} // namespace

void trace(std::string_view line)
{
    if (auto& s = sink()) {
        s(std::string(line));
        return;
    }
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setTraceSink(TraceSink s)
{
    TraceSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

TraceCapture::TraceCapture()
{
    // The sink holds this object's address, so nested captures must end in reverse order.
    _previous = setTraceSink([this](const std::string& l) { _lines.push_back(l); });
}

TraceCapture::~TraceCapture()
{
    setTraceSink(std::move(_previous));
}

bool TraceCapture::contains(std::string_view text) const
{
    for (auto& l : _lines)
        if (l.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace platform
