#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown by a goto to a label the clip does not have; callers that are not sure ask hasLabel first.
class UnknownFrameLabelError : public std::invalid_argument {
public:
    UnknownFrameLabelError(std::string label, const std::string& clipName)
        : std::invalid_argument("Frame label \"" + label + "\" not found in clip" +
                                (clipName.empty() ? std::string() : " \"" + clipName + "\"")),
          _label(std::move(label))
    {
    }

    const std::string& label() const { return _label; }

private:
    std::string _label;
};

} // namespace platform
