/*
 * Listens to a swipe detector on the game and passes sideways swipes on to the skip callback.
 */
#include "app/scene/game/directed_play/SwipeSkip.h"

#include "app/utils/SwipeHelper.h"

#include <algorithm>

namespace app {

SwipeSkip::SwipeSkip(const std::shared_ptr<platform::Sprite>& game, std::function<void()> skip)
    : _detector(std::make_shared<SwipeHelper>(game)), _skip(std::move(skip))
{
    _detector->swipeSignal().add(this, &SwipeSkip::onSwipe);
}

SwipeSkip::~SwipeSkip()
{
    // The detector is handed out as a shared pointer and may outlive this object, so the handler
    // has to come off here.
    _detector->swipeSignal().remove(this, &SwipeSkip::onSwipe);
}

void SwipeSkip::arm()
{
    _detector->enable();
}

void SwipeSkip::disarm()
{
    _detector->disable();
}

void SwipeSkip::destroy()
{
    _detector->destroy();
}

void SwipeSkip::onSwipe(const std::vector<std::string>& directions, platform::Event&)
{
    // Up and left reported together skip; up alone does not.
    auto has = [&](const char* d) { return std::find(directions.begin(), directions.end(), d) != directions.end(); };
    if ((has(SwipeHelper::SWIPE_LEFT) || has(SwipeHelper::SWIPE_RIGHT)) && _skip)
        _skip();
}

} // namespace app
