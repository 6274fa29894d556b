/*
 * Declares a jigsaw picture that its owner makes with create(), puts on the stage and follows
 * through signals. Pieces, places, slots, manager and round stay empty or null until the stage is
 * reached, and destroy() empties or drops all of them but the round. The two signals passed in
 * report progress at the moment of a placement, while levelComplete comes only after the delay.
 */
#pragma once

#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"
#include "platform/events/Connection.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace hive {
class Draggable;
class DropTarget;
} // namespace hive
namespace platform {
class DisplayObjectContainer;
class Event;
class MovieClip;
} // namespace platform

namespace app {

class IAssetProvider;
class JigsawDragDropManager;
class JigsawPiece;
class JigsawPieceDropTarget;
class JigsawRound;

// One jigsaw picture: the template's board and tray, a place per piece, the pieces in random slots
// and the drag manager above them; built the first time it reaches the stage. The picture's rules
// decide every pick-up and drop; the level plays their outcome and, 4000 ms after the last piece,
// sends levelComplete.
class JigsawGameLevel : public platform::Sprite, public hive::IEnablable {
public:
    // The place and slot names are searched for anywhere in a child's name, so a number may follow
    // them; the ghost and skin containers are looked up by their full names.
    static constexpr const char* TARGET_NAME = "target";
    static constexpr const char* SLOT_NAME = "piece_container";
    static constexpr const char* GHOST_NAME = "ghost_image_container";
    static constexpr const char* SKIN_CONTAINER_NAME = "jigsaw_skin_container";
    static constexpr double COMPLETE_DELAY_MS = 4000;

    // Only stores its arguments. The template is attached and the stage listener set in create(),
    // so a level made directly would never build itself.
    JigsawGameLevel(std::shared_ptr<platform::MovieClip> templateClip, std::string skinName,
                    std::shared_ptr<IAssetProvider> assets, unsigned numPieces, bool hintVisible,
                    std::shared_ptr<platform::Signal<>> onCompleteSignal,
                    std::shared_ptr<platform::Signal<>> onCorrectSignal);
    static std::shared_ptr<JigsawGameLevel> create(std::shared_ptr<platform::MovieClip> templateClip,
                                                   std::string skinName, std::shared_ptr<IAssetProvider> assets,
                                                   unsigned numPieces, bool hintVisible,
                                                   std::shared_ptr<platform::Signal<>> onCompleteSignal,
                                                   std::shared_ptr<platform::Signal<>> onCorrectSignal);

    // Cancels a pending completion, clears the round and the pieces, then deals the pieces again;
    // it can be repeated for a new game on the same picture.
    void reset();
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    void randomisePieces();
    // Drops the level's pointers to the template, the assets and both outside signals, so the
    // level cannot be rebuilt afterwards.
    void destroy();

    bool built() const { return _built; }
    const std::string& skinName() const { return _skinName; }
    const std::shared_ptr<platform::MovieClip>& templateClip() const { return _template; }
    const std::vector<std::shared_ptr<JigsawPiece>>& jigsawPieces() const { return _jigsawPieces; }
    const std::vector<std::shared_ptr<JigsawPieceDropTarget>>& jigsawPieceTargets() const { return _targets; }
    const std::vector<std::shared_ptr<platform::DisplayObjectContainer>>& jigsawPieceContainers() const
    {
        return _containers;
    }
    const std::shared_ptr<JigsawDragDropManager>& dragDropManager() const { return _dragDropManager; }
    const std::shared_ptr<JigsawRound>& round() const { return _round; }
    unsigned piecesPlacedCount() const { return _piecesPlacedCount; }
    // True from the last placement until levelComplete is sent, or until reset() or destroy()
    // cancels it.
    bool waitingToComplete() const { return vTimeout.connected(); }

    platform::Signal<> levelComplete;

private:
    void onAddedToStage(platform::Event& e);
    void init();
    void initDragDrop();
    void initTarget(const std::shared_ptr<platform::DisplayObject>& clip);
    void initJigsawPieceContainer(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    void initJigsawPieces();
    void handleDraggablePickUp(std::shared_ptr<hive::Draggable> piece, std::shared_ptr<hive::DropTarget> from);
    void onJigsawPieceCorrectlyPlaced();
    void dispatchLevelComplete();

    std::shared_ptr<platform::MovieClip> _template;
    std::string _skinName;
    std::shared_ptr<IAssetProvider> _assets;
    unsigned _numPieces;
    bool _hintVisible;
    // Shared with whoever made the level. Either may be null, in which case that report is left
    // out.
    std::shared_ptr<platform::Signal<>> _onCompleteSignal;
    std::shared_ptr<platform::Signal<>> _onCorrectSignal;
    // One object for the level and all its pieces, so that they judge by the same state.
    std::shared_ptr<JigsawRound> _round;
    std::shared_ptr<JigsawDragDropManager> _dragDropManager;
    std::vector<std::shared_ptr<JigsawPiece>> _jigsawPieces;
    std::vector<std::shared_ptr<JigsawPieceDropTarget>> _targets;
    // The tray's slots, in the reverse of their order in the template; the round's slot indices
    // refer to this vector.
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> _containers;
    unsigned _piecesPlacedCount = 0;
    // Can change before the level is built, and init() then brings the new manager and pieces into
    // line.
    bool _isEnabled = true;
    bool _built = false;
    platform::Connection vTimeout;
};

} // namespace app
