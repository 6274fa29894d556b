/*
 * Keeps one extension for the whole process and supplies the desktop behaviour, in which the mode
 * switch and the sizes all go through the stage handed to setStage.
 */
#include "app/utils/FullScreenExtension.h"

#include "platform/display/Stage.h"

namespace app {

namespace {

std::shared_ptr<FullScreenExtension>& installed()
{
    static std::shared_ptr<FullScreenExtension> extension;
    return extension;
}

} // namespace

std::shared_ptr<FullScreenExtension> FullScreenExtension::instance()
{
    auto& e = installed();
    // Created on first use, and again on the first call after setInstance was given null. An
    // extension made here has no stage until setStage is called.
    if (!e)
        e = std::make_shared<FullScreenExtension>();
    return e;
}

void FullScreenExtension::setInstance(std::shared_ptr<FullScreenExtension> extension)
{
    installed() = std::move(extension);
}

bool FullScreenExtension::immersiveMode(bool)
{
    return false;
}

bool FullScreenExtension::fullScreen()
{
    if (!_stage)
        return false;
    _stage->setDisplayState(platform::Stage::DISPLAY_FULL_SCREEN_INTERACTIVE);
    return true;
}

int FullScreenExtension::immersiveWidth() const
{
    return fullScreenWidth();
}

int FullScreenExtension::immersiveHeight() const
{
    return fullScreenHeight();
}

int FullScreenExtension::fullScreenWidth() const
{
    // Without a stage the width is 0, so setStage has to come before any layout reads it.
    return _stage ? _stage->fullScreenWidth() : 0;
}

int FullScreenExtension::fullScreenHeight() const
{
    return _stage ? _stage->fullScreenHeight() : 0;
}

} // namespace app
