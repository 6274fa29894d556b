#pragma once

#include "app/scene/game/DropDownPanel.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace app {

class KobbleMobileMovieClipButton;

// The title screen's panel: Play, Parents and Privacy on it, and the back arrow on the strip that
// stays on screen while it is retracted, which pulls it down again over the parents' area.
class TitleDropDownPanel : public DropDownPanel {
public:
    using DropDownPanel::DropDownPanel;

    // Sends the back arrow's analytics event (every time), then the panel's show.
    void show(bool snap = false) override;
    void destroy() override;

    const std::shared_ptr<KobbleMobileMovieClipButton>& play() const { return playButton; }
    const std::shared_ptr<KobbleMobileMovieClipButton>& parents() const { return parentsButton; }
    const std::shared_ptr<KobbleMobileMovieClipButton>& privacyPolicy() const { return privacyPolicyButton; }
    const std::shared_ptr<KobbleMobileMovieClipButton>& backArrow() const { return showButton; }

    // Play was pressed.
    platform::Signal<> playSignal;

protected:
    // The four buttons and the edge borders; a missing part of the skin is an error.
    void init() override;
    void onParentsClick();
    void onPlayClick();
    void onPrivacyClick();

    std::shared_ptr<KobbleMobileMovieClipButton> playButton;
    std::shared_ptr<KobbleMobileMovieClipButton> parentsButton;
    std::shared_ptr<KobbleMobileMovieClipButton> privacyPolicyButton;
    std::shared_ptr<KobbleMobileMovieClipButton> showButton;
};

} // namespace app
