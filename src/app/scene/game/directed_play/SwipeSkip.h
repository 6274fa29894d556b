#pragma once

#include "platform/events/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Sprite;
}

namespace app {

class SwipeHelper;

// The swipe that skips the end of a won game: off until armed, then a swipe over the game whose
// directions include left or right calls skip; up and down do nothing.
class SwipeSkip {
public:
    SwipeSkip(const std::shared_ptr<platform::Sprite>& game, std::function<void()> skip);
    ~SwipeSkip();

    void arm();
    void disarm();
    void destroy();

    const std::shared_ptr<SwipeHelper>& detector() const { return _detector; }

private:
    void onSwipe(const std::vector<std::string>& directions, platform::Event& e);

    std::shared_ptr<SwipeHelper> _detector;
    std::function<void()> _skip;
};

} // namespace app
