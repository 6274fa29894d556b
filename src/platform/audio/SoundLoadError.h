#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A sound file that cannot be opened or decoded. The text names the file and the decoder's reason.
class SoundLoadError : public std::runtime_error {
public:
    SoundLoadError(std::string path, const std::string& reason)
        : std::runtime_error("Cannot load sound \"" + path + "\": " + reason), _path(std::move(path)), _reason(reason)
    {
    }

    const std::string& path() const { return _path; }
    const std::string& reason() const { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

} // namespace platform
