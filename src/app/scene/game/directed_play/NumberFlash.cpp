/*
 * Puts a clip on top of a game and takes it off again when a timer runs out. Without a clip,
 * placing and showing do nothing.
 */
#include "app/scene/game/directed_play/NumberFlash.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/time/Scheduler.h"

namespace app {

NumberFlash::NumberFlash(std::shared_ptr<platform::DisplayObject> clip) : _clip(std::move(clip)) {}

NumberFlash::~NumberFlash()
{
    hiding.disconnect();
}

void NumberFlash::place()
{
    if (!_clip)
        return;
    _clip->setX(X);
    _clip->setY(Y);
    if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(_clip)) {
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
    }
}

void NumberFlash::show(platform::DisplayObjectContainer& game)
{
    if (!_clip)
        return;
    game.addChild(_clip);
    // The earlier wait is dropped, so shows at 0 and 700 ms lead to one hiding, at 1700.
    hiding.disconnect();
    std::weak_ptr<platform::DisplayObject> weakClip = _clip;
    hiding = platform::callAfter(SHOW_MS, [weakClip] {
        auto clip = weakClip.lock();
        // By now the clip may be gone, off the display or under another parent, so it is removed
        // from whatever holds it at this moment.
        if (clip && clip->parent())
            clip->parent()->removeChild(*clip);
    });
}

bool NumberFlash::isShownIn(const platform::DisplayObjectContainer& game) const
{
    return _clip && _clip->parent() == &game;
}

void NumberFlash::cancel()
{
    hiding.disconnect();
}

} // namespace app
