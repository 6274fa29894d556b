/*
 * Turns voice events into button highlights on the number panel. The voice manager's begin and end
 * signals carry a collection, whose id decides in setHighlight() which buttons change; an
 * interruption clears both groups, whatever was playing. The panel is not held here but fetched
 * through Config each time, so the controller works with whichever panel is current and does
 * nothing when there is none.
 */
#include "app/scene/game/GameRootSceneVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/vox/VoxManager.h"

namespace app {

namespace {
// Looked for as a part of a collection's id, so an id such as "intro_highlight_pibbet" matches as
// well.
constexpr const char* PIBBET_HIGHLIGHT = "highlight_pibbet";
constexpr const char* BUTTONS_HIGHLIGHT = "highlight_buttons";
// Turning off only a lit button, so a disabled one keeps its disabled face.
void switchHighlight(hive::MobileMovieClipButton& button, bool on)
{
    if (on)
        button.highlightOn();
    else if (button.isHighlit)
        button.highlightOff();
}

} // namespace

GameRootSceneVoxController::GameRootSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                                       std::shared_ptr<hive::AbstractSceneView> view, Xml data,
                                                       std::shared_ptr<Config> config_)
    : SceneVoxController(std::move(assets), std::move(view), std::move(data)), config(std::move(config_))
{
    // Connected here as well as at activation, so a collection that begins before the first
    // activation can light its buttons too.
    listen();
}

void GameRootSceneVoxController::listen()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &GameRootSceneVoxController::onCollectionBegin);
    _voxManager->collectionComplete.add(this, &GameRootSceneVoxController::onCollectionComplete);
    _voxManager->soundInterrupted.add(this, &GameRootSceneVoxController::onSoundInterrupted);
}

// Sets the flag itself instead of calling the base's enable, so the base's own prompt timer is not
// started from here.
void GameRootSceneVoxController::enable()
{
    _isEnabled = true;
    if (_voxManager)
        _voxManager->playInstructionVox(true);
}

// Only the flag changes: a line that is playing is not stopped here, and a lit button stays lit
// until its collection ends or is cut off.
void GameRootSceneVoxController::disable()
{
    _isEnabled = false;
}

void GameRootSceneVoxController::destroy()
{
    // Must come before config is dropped, since setHighlight() reaches the panel through it;
    // afterwards the buttons would stay lit.
    clearHighlights();
    if (_voxManager)
        _voxManager->soundInterrupted.remove(this, &GameRootSceneVoxController::onSoundInterrupted);
    config.reset();
    SceneVoxController::destroy();
}

void GameRootSceneVoxController::playInteractionVox()
{
    if (_voxManager)
        _voxManager->playInteractionVox(true);
}

void GameRootSceneVoxController::playTimeoutVox()
{
    if (_voxManager)
        _voxManager->playTimeoutVox(false);
}

void GameRootSceneVoxController::onSceneActivated()
{
    // Reconnected before the base's own activation step, so a collection begun during that step is
    // already heard.
    listen();
    SceneVoxController::onSceneActivated();
}

void GameRootSceneVoxController::onSceneDeactivated()
{
    SceneVoxController::onSceneDeactivated();
    // The fade-out ends the lines without an end for their collections.
    clearHighlights();
}

void GameRootSceneVoxController::onCollectionBegin(VoxCollection::Ptr collection)
{
    if (collection)
        setHighlight(collection->id, true);
}

void GameRootSceneVoxController::onCollectionComplete(VoxCollection::Ptr collection)
{
    if (collection)
        setHighlight(collection->id, false);
}

void GameRootSceneVoxController::onSoundInterrupted(VoxCollection::Ptr)
{
    // A cut-off collection never ends, so nothing else would turn its highlight off.
    clearHighlights();
}

void GameRootSceneVoxController::clearHighlights()
{
    // The two constants serve as ids here: each contains itself, so it picks its own branch in
    // setHighlight().
    setHighlight(PIBBET_HIGHLIGHT, false);
    setHighlight(BUTTONS_HIGHLIGHT, false);
}

// An id with neither name in it changes nothing, which is the normal case for lines that point at
// no button.
void GameRootSceneVoxController::setHighlight(const std::string& collectionID, bool on)
{
    auto manager = config ? config->gameRootUIManager() : nullptr;
    auto panel = manager ? manager->numberDropDownPanel() : nullptr;
    if (!panel)
        return;
    // One id lights one group at most: if it held both names, only the Pibbet button would change.
    if (collectionID.find(PIBBET_HIGHLIGHT) != std::string::npos) {
        if (auto& b = panel->pibbetButton())
            switchHighlight(*b, on);
    } else if (collectionID.find(BUTTONS_HIGHLIGHT) != std::string::npos) {
        for (auto& b : panel->numberButtons())
            switchHighlight(*b, on);
    }
}

} // namespace app
