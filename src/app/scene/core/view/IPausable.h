#pragma once

namespace app {

// A view that stops and resumes with the app's pause flag (music and input).
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void pause() = 0;
    virtual void unpause() = 0;
};

} // namespace app
