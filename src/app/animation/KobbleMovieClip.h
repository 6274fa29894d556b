#pragma once

#include "animation/SuperMovieClip.h"
#include "hive/core/IEnablable.h"

namespace app {

// The app's timeline clip wrapper: label playback, switched on and off for pointer input, and
// reset to its first frame. By default the caller places the subject itself.
class KobbleMovieClip : public animation::SuperMovieClip, public hive::IEnablable {
public:
    explicit KobbleMovieClip(std::shared_ptr<platform::MovieClip> subjectclip, bool thiscontain = false);

    // The subject shows frame 1, stopped; the wrapper's state and counters stay as they are.
    void reset();

    // Pointer input of the wrapper and of the subject.
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }

    void destroy() override;

private:
    static std::shared_ptr<platform::MovieClip> announced(std::shared_ptr<platform::MovieClip> subject);
    void setInput(bool on);

    bool _isEnabled = true;
};

} // namespace app
