#pragma once

#include "hive/ui/MobileMovieClipButton.h"

namespace app {

// The free-play button: a plain movie-clip button with a flag its owner uses to mark the current
// choice among several such buttons. The button itself never reads the flag.
class FreeplayMobileMovieclipButton : public hive::MobileMovieClipButton {
public:
    using hive::MobileMovieClipButton::MobileMovieClipButton;

    bool isCurrent() const { return _isCurrent; }
    void setIsCurrent(bool value) { _isCurrent = value; }

private:
    bool _isCurrent = false;
};

} // namespace app
