#pragma once

#include "platform/signals/Signal.h"

namespace app {

// What a directed-play view sees of its game's manager.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    virtual void update() = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual void destroy() = 0;
    virtual platform::Signal<>& gameOver() = 0;
    virtual void highlightFinishButton() = 0;
    virtual void unhighlightFinishButton() = 0;
};

} // namespace app
