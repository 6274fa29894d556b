#pragma once

#include "app/ui/MobileToggleButton.h"

#include <cstdint>

namespace app {

// A toggle button that acts only after being held for delayTime_ms, showing the hold's progress on
// the skin's child "progress" (a clip whose frames go from empty to full). Letting go shrinks what
// was gathered by a tenth each frame, so a quick second press goes on from what is left. A release
// never clicks; the firing does, once, and then the finger must be lifted and pressed again.
//
// The release is heard in the capture phase, before any button under the finger can stop it, and
// disable() drops the hold: the button can never fire with no finger down, nor while disabled.
class DelayedActionMobileToggleButtonWithProgress : public MobileToggleButton {
public:
    DelayedActionMobileToggleButtonWithProgress(std::shared_ptr<platform::MovieClip> skin, double delayTime_sec = 2,
                                                ClickHandler onClick = nullptr, ClickParams onClickParams = {});
    ~DelayedActionMobileToggleButtonWithProgress() override;

    void destroy() override;
    void unselect() override;
    // Also drops a hold in progress.
    void disable() override;

    const std::shared_ptr<platform::MovieClip>& progressClip() const { return _progressClip; }

protected:
    void init() override;
    void handleMouseDown(platform::MouseEvent& e) override;
    void handleMouseUp(platform::MouseEvent& e) override;

    void reset();
    void timeoutComplete();
    // The per-frame step, from the skin's own per-frame event while the skin is on the stage.
    void handleEnterFrame(platform::Event& e);
    void handleStageAdded(platform::Event& e);
    void handleStageRemoved(platform::Event& e);

    int delayTime_ms;
    std::int32_t accumulatedTime = 0;
    std::int64_t lastTime = 0;
    bool isDown = false;

private:
    std::shared_ptr<platform::MovieClip> _progressClip;
};

} // namespace app
