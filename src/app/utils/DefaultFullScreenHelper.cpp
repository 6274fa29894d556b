/*
 * Asks the stage for interactive full screen on construction and keeps a plain pointer to it, from
 * which both size getters read afresh on each call.
 */
#include "app/utils/DefaultFullScreenHelper.h"

#include "platform/display/Stage.h"

namespace app {

DefaultFullScreenHelper::DefaultFullScreenHelper(platform::Stage& s)
{
    init(s);
}

void DefaultFullScreenHelper::init(platform::Stage& s)
{
    stage = &s;
    stage->setDisplayState(platform::Stage::DISPLAY_FULL_SCREEN_INTERACTIVE);
}

int DefaultFullScreenHelper::get_stageW() const
{
    return stage->fullScreenWidth();
}

int DefaultFullScreenHelper::get_stageH() const
{
    return stage->fullScreenHeight();
}

} // namespace app
