/*
 * Turns taps in the free-play games menu into navigation keys. init() wraps the clips named by the
 * navigation table and the jigsaw toggle. After that a game opens either through prepare(), which
 * picks one itself, or through a tap handled by onGameButtonClick(), and both end by dispatching
 * the clip's name on navigationSignal. Only the tap path stops the voice channel, clears the other
 * highlights and logs.
 */
#include "app/scene/game/freeplay/FreePlayGameSceneView.h"

#include "app/data/LocalStatsLogging.h"
#include "app/model/Config.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/ui/MobileToggleButton.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/scene/NavigationTable.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>

namespace app {

namespace {

bool hasText(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

void FreePlayGameSceneView::init()
{
    // Not the base's set-up: that would wrap each key a second time with the plain navigation click.
    if (navigationTable) {
        // The callbacks hold the view weakly, since the view owns the buttons and a strong
        // reference would form a cycle. The lock taken inside a callback keeps the view alive
        // until the click has been handled.
        std::weak_ptr<FreePlayGameSceneView> self = sharedAs<FreePlayGameSceneView>();
        for (const auto& key : navigationTable->getNavigationKeys()) {
            try {
                auto button = addMovieClipButton(key, [self](const hive::MobileMovieClipButton::ClickParams& params) {
                    auto view = self.lock();
                    if (!view || params.empty())
                        return;
                    // The pointer form of any_cast gives null for a parameter that is not a
                    // std::string, so such a click is ignored instead of throwing.
                    if (const auto* name = std::any_cast<std::string>(&params.front()))
                        view->onGameButtonClick(*name);
                });
                if (button)
                    _gameButtons.push_back(button);
            } catch (const std::exception&) {
                DebugHelper::log("Caught Error :: Could not add movie clip button with stage instance with name " +
                                 key + " within scene skin");
            }
        }
    }
    if (!sceneSkin)
        return;
    auto toggleSkin = std::dynamic_pointer_cast<platform::MovieClip>(sceneSkin->getChildByName(JIGSAW_TOGGLE));
    if (!toggleSkin)
        return;
    std::weak_ptr<FreePlayGameSceneView> self = sharedAs<FreePlayGameSceneView>();
    _jigsawToggleButton = MobileToggleButton::create(toggleSkin, [self](const MobileToggleButton::ClickParams&) {
        if (auto view = self.lock())
            view->onJigsawToggleButtonClicked();
    });
    // Matches the toggle to the stored piece count: 6 shows as selected, and another count or a
    // lack of player model leaves it as created.
    if (config && config->playerModel() && config->playerModel()->numJigsawPieces() == 6)
        _jigsawToggleButton->select();
}

void FreePlayGameSceneView::prepare()
{
    if (_gameButtons.empty())
        return;
    // With three buttons a draw of 0.5 gives floor(1.5) = 1, the second button. The clamp below
    // covers a draw of exactly 1.0, which would give 3 and run past the end.
    auto index = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(_gameButtons.size())));
    if (index >= _gameButtons.size())
        index = _gameButtons.size() - 1;
    auto button = _gameButtons[index];
    button->highlightOn();
    if (navigationSignal && button->clip())
        navigationSignal->dispatch(button->clip()->name());
}

void FreePlayGameSceneView::onGameButtonClick(const std::string& name)
{
    hive::SoundManager::stopChannel(hive::SoundManager::CHANNEL_VOX);
    // The list may change under a click that rebuilds this view; walk a copy.
    const auto all = _gameButtons;
    for (const auto& button : all) {
        if (button->clip() && button->clip()->name() == name) {
            button->highlightOn();
            // Logged before the key is dispatched, so the free-play number and piece count are
            // read before the navigation can change them.
            logButtonClick(name);
        } else {
            button->highlightOff();
        }
    }
    if (navigationSignal)
        navigationSignal->dispatch(name);
}

void FreePlayGameSceneView::logButtonClick(const std::string& name)
{
    const unsigned number = config && config->playerModel() ? config->playerModel()->currentFreePlayNumber() : 0;
    const std::string n = std::to_string(number);
    // One tap, one moment: the jigsaw's two events share its time.
    auto record = StatsRecord::now(StatsEvent::ActivityChosen, StatsActivity::None, static_cast<int>(number));
    auto chosen = [&record](StatsEvent event, StatsActivity activity) {
        record.event = event;
        record.activity = activity;
        LocalStatsLogging::log(record);
    };
    // Matched by substring, and the first hit wins. A name with none of the three parts is still
    // highlighted and dispatched, but nothing is logged for it.
    if (hasText(name, "collect_items")) {
        chosen(StatsEvent::ActivityChosen, StatsActivity::CollectItems);
        RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_ACTION, "counting_" + n);
    } else if (hasText(name, "hidden_number")) {
        chosen(StatsEvent::ActivityChosen, StatsActivity::HiddenNumber);
        RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_ACTION, "hideseek_" + n);
    } else if (hasText(name, "jigsaw")) {
        const bool six = config && config->playerModel() && config->playerModel()->numJigsawPieces() == 6;
        RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_ACTION, "puzzle_" + n);
        chosen(StatsEvent::ActivityChosen, StatsActivity::Jigsaw);
        chosen(StatsEvent::JigsawChosen, six ? StatsActivity::JigsawSixPiece : StatsActivity::JigsawNinePiece);
        // Free-play number 4 with six pieces gives "puzzle_4" and then "puzzle_6piece_4".
        RemoteAnalyticsLogger2::log(ANALYTICS_CATEGORY, ANALYTICS_ACTION,
                                    (six ? "puzzle_6piece_" : "puzzle_9piece_") + n);
    }
}

void FreePlayGameSceneView::onJigsawToggleButtonClicked()
{
    if (!_jigsawToggleButton)
        return;
    std::string key;
    // The key names the state after the tap: a selected toggle (six pieces) becomes unselected and
    // sends the nine-piece key.
    if (_jigsawToggleButton->selected()) {
        _jigsawToggleButton->unselect();
        key = NINE_PIECE_KEY;
    } else {
        _jigsawToggleButton->select();
        key = SIX_PIECE_KEY;
    }
    if (navigationSignal)
        navigationSignal->dispatch(key);
}

void FreePlayGameSceneView::destroy()
{
    if (_jigsawToggleButton) {
        _jigsawToggleButton->destroy();
        _jigsawToggleButton.reset();
    }
    _gameButtons.clear();
    KobbleSceneView::destroy();
}

} // namespace app
