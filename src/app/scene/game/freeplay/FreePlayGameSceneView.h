#pragma once

#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class KobbleMobileMovieClipButton;
class MobileToggleButton;

// The games menu's view: one button per game key the skin has a clip of that name for, and
// "jigsaw_toggle", which switches the jigsaw between six pieces (selected) and nine (unselected) by
// sending "six_piece_jigsaw" or "nine_piece_jigsaw". A game button stops the host, marks itself and
// logs the choice before it sends its key; prepare() opens a game at random without logging.
// Pausing disables the game buttons but not the toggle.
class FreePlayGameSceneView : public KobbleSceneView, public IPausable {
public:
    static constexpr const char* JIGSAW_TOGGLE = "jigsaw_toggle";
    static constexpr const char* SIX_PIECE_KEY = "six_piece_jigsaw";
    static constexpr const char* NINE_PIECE_KEY = "nine_piece_jigsaw";
    static constexpr const char* ANALYTICS_CATEGORY = "numbers_gaming";
    static constexpr const char* ANALYTICS_ACTION = "buttonclick";

    using KobbleSceneView::KobbleSceneView;

    // The random opening: one game button, each equally likely, is highlighted and its key sent.
    void prepare();
    void pause() override { KobbleSceneView::pause(); }
    void unpause() override { KobbleSceneView::unpause(); }
    void destroy() override;

    const std::shared_ptr<MobileToggleButton>& jigsawToggleButton() const { return _jigsawToggleButton; }
    // The game buttons, in the order of the navigation keys.
    const std::vector<std::shared_ptr<KobbleMobileMovieClipButton>>& gameButtons() const { return _gameButtons; }

    void onGameButtonClick(const std::string& name);
    void logButtonClick(const std::string& name);
    void onJigsawToggleButtonClicked();

protected:
    // Replaces the base's navigation buttons: each key is wrapped once, with this view's click.
    void init() override;

    std::vector<std::shared_ptr<KobbleMobileMovieClipButton>> _gameButtons;
    std::shared_ptr<MobileToggleButton> _jigsawToggleButton;
};

} // namespace app
