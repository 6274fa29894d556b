/*
 * Hands the stage to the installed extension, asks it for immersive or plain full screen, and
 * answers size queries from whichever extension is installed at the time of the call.
 */
#include "app/utils/ImmersiveFullScreenHelper.h"

#include "app/utils/FullScreenExtension.h"
#include "platform/display/Stage.h"

namespace app {

ImmersiveFullScreenHelper::ImmersiveFullScreenHelper(platform::Stage& stage)
{
    init(stage);
}

void ImmersiveFullScreenHelper::init(platform::Stage& stage)
{
    stage.setDisplayState(platform::Stage::DISPLAY_NORMAL);
    auto extension = FullScreenExtension::instance();
    // Must precede the mode switch: the desktop extension's fullScreen does nothing and returns
    // false while it has no stage.
    extension->setStage(stage);
    if (extension->isImmersiveModeSupported())
        extension->immersiveMode(true);
    else
        extension->fullScreen();
}

int ImmersiveFullScreenHelper::get_stageW() const
{
    auto extension = FullScreenExtension::instance();
    // The same test as in init, so the width matches the mode requested there as long as the
    // extension stays the same.
    return extension->isImmersiveModeSupported() ? extension->immersiveWidth() : extension->fullScreenWidth();
}

int ImmersiveFullScreenHelper::get_stageH() const
{
    auto extension = FullScreenExtension::instance();
    return extension->isImmersiveModeSupported() ? extension->immersiveHeight() : extension->fullScreenHeight();
}

} // namespace app
