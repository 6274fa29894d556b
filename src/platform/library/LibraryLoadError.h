#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A library file that cannot be used. The text names the file, the line and the element.
class LibraryLoadError : public std::runtime_error {
public:
    LibraryLoadError(std::string file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
          _file(std::move(file)), _line(line)
    {
    }

    const std::string& file() const { return _file; }
    // 0 when the fault is not at one place in the file.
    int line() const { return _line; }

private:
    std::string _file;
    int _line;
};

} // namespace platform
