/*
 * Turns mouse-downs on a counter container into calls of a callback, and builds the counter from
 * that container's clips. The container is held weakly, so makeCounter and listen lock it first
 * and do nothing once it is gone.
 */
#include "app/scene/game/directed_play/CounterPresses.h"

#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "platform/display/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

namespace app {

CounterPresses::CounterPresses(std::shared_ptr<platform::MovieClip> container_, std::function<void()> pressed_)
    : container(std::move(container_)), pressed(std::move(pressed_))
{
}

CounterPresses::~CounterPresses()
{
    // Takes the listener off the container, which may outlive this object.
    listen(false);
}

std::shared_ptr<MovieClipCounter> CounterPresses::makeCounter() const
{
    auto clip = container.lock();
    if (!clip)
        return nullptr;
    return std::make_shared<MovieClipCounter>(
        std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName("number_clip")),
        clip->getChildByName("highlight"));
}

void CounterPresses::listen(bool on)
{
    auto clip = container.lock();
    // A repeated call with the same value stops here, so the listener is added only once.
    if (!clip || on == listening)
        return;
    listening = on;
    if (on)
        clip->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &CounterPresses::onPress);
    else
        clip->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &CounterPresses::onPress);
}

void CounterPresses::onPress(platform::MouseEvent&)
{
    if (pressed)
        pressed();
}

} // namespace app
