#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The runtime's debug output. Lines go to stderr unless a sink is installed (tests capture them).
void trace(std::string_view line);

using TraceSink = std::function<void(const std::string&)>;
// Installs a sink and returns the previous one; an empty sink restores stderr.
TraceSink setTraceSink(TraceSink sink);

// Collects trace lines for the lifetime of the object.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view text) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    TraceSink _previous;
};

} // namespace platform
