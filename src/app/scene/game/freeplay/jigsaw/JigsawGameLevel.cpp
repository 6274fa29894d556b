/*
 * Builds a jigsaw picture from its template and runs it to completion. Reaching the stage triggers
 * init(), which makes the manager, then the places and slots, then the round, and last the pieces,
 * each step using the ones before. The pieces share the round with the level, so when one reports
 * a correct placement the level only reads the count and decides between the correct and the
 * complete signal. A single timer stands between the last piece and levelComplete, and reset() and
 * destroy() both cancel it.
 */
#include "app/scene/game/freeplay/jigsaw/JigsawGameLevel.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/IAssetProvider.h"
#include "app/scene/game/freeplay/jigsaw/JigsawDragDropManager.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPiece.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPieceDropTarget.h"
#include "app/scene/game/freeplay/jigsaw/JigsawRound.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

using hive::SoundManager;

JigsawGameLevel::JigsawGameLevel(std::shared_ptr<platform::MovieClip> templateClip, std::string skinName,
                                 std::shared_ptr<IAssetProvider> assets, unsigned numPieces, bool hintVisible,
                                 std::shared_ptr<platform::Signal<>> onCompleteSignal,
                                 std::shared_ptr<platform::Signal<>> onCorrectSignal)
    : _template(std::move(templateClip)), _skinName(std::move(skinName)), _assets(std::move(assets)),
      _numPieces(numPieces), _hintVisible(hintVisible), _onCompleteSignal(std::move(onCompleteSignal)),
      _onCorrectSignal(std::move(onCorrectSignal))
{
}

std::shared_ptr<JigsawGameLevel>
JigsawGameLevel::create(std::shared_ptr<platform::MovieClip> templateClip, std::string skinName,
                        std::shared_ptr<IAssetProvider> assets, unsigned numPieces, bool hintVisible,
                        std::shared_ptr<platform::Signal<>> onCompleteSignal,
                        std::shared_ptr<platform::Signal<>> onCorrectSignal)
{
    auto level = std::make_shared<JigsawGameLevel>(std::move(templateClip), std::move(skinName), std::move(assets),
                                                   numPieces, hintVisible, std::move(onCompleteSignal),
                                                   std::move(onCorrectSignal));
    // The template is checked and added here, after the shared pointer exists. The listener comes
    // last, so building waits until the level itself is put on a stage.
    if (!level->_template)
        throw std::runtime_error("a jigsaw picture needs its template");
    level->_template->gotoAndStop(1);
    level->addChild(level->_template);
    level->addEventListener(platform::Event::ADDED_TO_STAGE, level.get(), &JigsawGameLevel::onAddedToStage);
    return level;
}

void JigsawGameLevel::onAddedToStage(platform::Event&)
{
    // Removed at once, so that putting the level back on the stage later does not build it again;
    // _built guards against the same thing in init().
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &JigsawGameLevel::onAddedToStage);
    init();
}

void JigsawGameLevel::init()
{
    if (_built)
        return;
    _built = true;
    initDragDrop();
    // The loop walks a copy of the list, from the last child to the first, so changes to the
    // template's children cannot upset it. A name holding both words counts as a place, because
    // that test comes first.
    std::vector<std::shared_ptr<platform::DisplayObject>> children = _template->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (child->name().find(TARGET_NAME) != std::string::npos)
            initTarget(child);
        else if (child->name().find(SLOT_NAME) != std::string::npos)
            if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
                initJigsawPieceContainer(container);
    }
    // Fewer slots than pieces is a build error, not a search for a free slot that never ends.
    _round = std::make_shared<JigsawRound>(_numPieces, _containers.size());

    // Whatever the ghost holds in the template is discarded. With the hint on it gets the whole
    // picture instead; with it off the empty container leaves the template.
    if (auto ghost = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(_template->getChildByName(GHOST_NAME))) {
        ghost->removeChildren();
        if (_hintVisible) {
            ghost->addChild(_assets->getMovieClip(_skinName));
            ghost->setCacheAsBitmap(true);
        } else {
            _template->removeChild(*ghost);
        }
    }
    // The pieces need _round, so they come after it. The manager is added after places and pieces
    // to lie above them, and reset() then deals the pieces into the slots.
    initJigsawPieces();
    addChild(_dragDropManager);
    reset();
    // The manager and the pieces start enabled; a picture built while its view is disabled (the
    // panel came down during the wait before it) stays disabled until the view is enabled again.
    if (_isEnabled) {
        // enable() and disable() return early when the flag already has their value. Flipping it
        // first forces the call through: true becomes false, enable() sets it back to true and
        // reaches the manager and every piece.
        _isEnabled = false;
        enable();
    } else {
        _isEnabled = true;
        disable();
    }
}

void JigsawGameLevel::initDragDrop()
{
    platform::Stage* stage = this->stage();
    std::shared_ptr<platform::DisplayObject> surface = stage ? stage->sharedAs<platform::DisplayObject>() : nullptr;
    _dragDropManager = hive::DragDropManager::create<JigsawDragDropManager>(surface);
    _dragDropManager->draggablePickUpSignal.add(this, &JigsawGameLevel::handleDraggablePickUp);
}

void JigsawGameLevel::initTarget(const std::shared_ptr<platform::DisplayObject>& clip)
{
    const std::string& name = clip->name();
    // The id is the number after the last underscore: "target_12" gives 12. A name without an
    // underscore is parsed whole, so "target" fails and throws the error below.
    const auto cut = name.rfind('_');
    unsigned id = 0;
    try {
        id = static_cast<unsigned>(std::stoul(name.substr(cut == std::string::npos ? 0 : cut + 1)));
    } catch (const std::exception&) {
        throw std::runtime_error("the jigsaw place " + name + " has no id after its last \"_\"");
    }
    auto target = hive::DropTarget::create<JigsawPieceDropTarget>(clip, id);
    addChild(target);
    _targets.push_back(target);
    _dragDropManager->registerObject(target);
}

void JigsawGameLevel::initJigsawPieceContainer(const std::shared_ptr<platform::DisplayObjectContainer>& container)
{
    container->removeChildren();
    _containers.push_back(container);
}

void JigsawGameLevel::initJigsawPieces()
{
    // Piece numbers start at 1, while places in _jigsawPieces start at 0: piece 1 is at index 0.
    for (unsigned i = 1; i <= _numPieces; ++i) {
        auto pieceClip = _assets->getMovieClip(JigsawRound::pieceName(_numPieces, i));
        auto skinContainer = pieceClip ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                                             pieceClip->getChildByName(SKIN_CONTAINER_NAME))
                                       : nullptr;
        // This also catches a missing piece clip, since the container is then null as well.
        if (!skinContainer)
            throw std::runtime_error("the jigsaw piece " + JigsawRound::pieceName(_numPieces, i) + " has no " +
                                     SKIN_CONTAINER_NAME);
        pieceClip->gotoAndStop(1);
        skinContainer->removeChildren();
        // Every piece asks for its own picture, because a display object can have only one parent.
        auto picture = _assets->getMovieClip(_skinName);
        picture->gotoAndStop(1);
        skinContainer->addChild(picture);
        // Moving the piece then costs a blit, not a repaint of the picture's vectors.
        skinContainer->setCacheAsBitmap(true);
        auto piece = hive::Draggable::create<JigsawPiece>(pieceClip, picture, i, _round);
        piece->correctlyPlaced.add(this, &JigsawGameLevel::onJigsawPieceCorrectlyPlaced);
        addChild(piece);
        _jigsawPieces.push_back(piece);
        _dragDropManager->registerObject(piece);
    }
}

void JigsawGameLevel::reset()
{
    // Otherwise the timer of a picture just completed could still send levelComplete after the new
    // start.
    vTimeout.disconnect();
    if (_round)
        _round->reset();
    for (const auto& piece : _jigsawPieces)
        piece->reset();
    randomisePieces();
    _piecesPlacedCount = 0;
}

void JigsawGameLevel::randomisePieces()
{
    if (!_round)
        return;
    // All slots are emptied before any is filled, so no piece from the previous deal stays behind.
    for (const auto& slot : _containers)
        slot->removeChildren();
    // Entry i is the slot index for piece i + 1: with 2, 0, 1 the first piece goes to the third
    // slot. The placeholder is set to the same slot that receives the piece. An index outside the
    // slots makes at() throw.
    const auto slots = _round->randomiseSlots();
    for (std::size_t i = 0; i < _jigsawPieces.size(); ++i) {
        const auto& slot = _containers.at(slots.at(i));
        _jigsawPieces[i]->setPlaceholder(slot);
        slot->addChild(_jigsawPieces[i]);
    }
}

void JigsawGameLevel::enable()
{
    // Before init() there is no manager and no piece, so the call only records the flag, which
    // init() applies at its end.
    if (_isEnabled)
        return;
    _isEnabled = true;
    if (_dragDropManager)
        _dragDropManager->enable();
    for (const auto& piece : _jigsawPieces)
        piece->enable();
}

void JigsawGameLevel::disable()
{
    if (!_isEnabled)
        return;
    _isEnabled = false;
    // The manager goes first, so a held piece is sent back before the pieces themselves are
    // disabled.
    if (_dragDropManager)
        _dragDropManager->disable();
    for (const auto& piece : _jigsawPieces)
        piece->disable();
}

void JigsawGameLevel::handleDraggablePickUp(std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>)
{
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_JIGSAW_PICKUP, SoundManager::CHANNEL_SFX);
}

void JigsawGameLevel::onJigsawPieceCorrectlyPlaced()
{
    // The round's count is copied rather than increased here. With 6 pieces, the first five
    // placements send the correct signal; the sixth sends the complete signal instead.
    _piecesPlacedCount = static_cast<unsigned>(_round->placedCount());
    if (!_round->complete()) {
        if (_onCorrectSignal)
            _onCorrectSignal->dispatch();
        return;
    }
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_JIGSAW_PAYOFF, SoundManager::CHANNEL_SFX);
    // The weak pointer lets the level be freed while the timer runs. The timer is set before the
    // signal goes out, so a listener that calls reset() or destroy() in reply still cancels it.
    std::weak_ptr<JigsawGameLevel> weak = sharedAs<JigsawGameLevel>();
    vTimeout = platform::callAfter(COMPLETE_DELAY_MS, [weak] {
        if (auto self = weak.lock())
            self->dispatchLevelComplete();
    });
    if (_onCompleteSignal)
        _onCompleteSignal->dispatch();
}

void JigsawGameLevel::dispatchLevelComplete()
{
    // Disconnected first, so waitingToComplete() is already false when the listeners run.
    vTimeout.disconnect();
    levelComplete.dispatch();
}

void JigsawGameLevel::destroy()
{
    vTimeout.disconnect();
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &JigsawGameLevel::onAddedToStage);
    // The manager is taken down while the pieces still exist, because its destroy() may have to
    // take a held one out of the overlay. It may be null if the level never reached a stage.
    if (_dragDropManager) {
        _dragDropManager->draggablePickUpSignal.remove(this, &JigsawGameLevel::handleDraggablePickUp);
        _dragDropManager->destroy();
    }
    for (const auto& piece : _jigsawPieces) {
        piece->correctlyPlaced.remove(this, &JigsawGameLevel::onJigsawPieceCorrectlyPlaced);
        piece->destroy();
    }
    for (const auto& target : _targets)
        target->destroy();
    _jigsawPieces.clear();
    _targets.clear();
    _containers.clear();
    levelComplete.removeAll();
    // The template is removed only if it is still this level's child.
    if (_template && _template->parent() == this)
        removeChild(*_template);
    _template.reset();
    _dragDropManager.reset();
    _onCompleteSignal.reset();
    _onCorrectSignal.reset();
    _assets.reset();
}

} // namespace app
