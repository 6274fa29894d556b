#pragma once

#include "hive/dragdrop/Draggable.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace app {

class JigsawRound;

// One piece of a jigsaw: its piece clip shows its part of a whole picture instance through the clip's
// jigsaw-shaped mask. It waits in a tray slot (its placeholder), slides onto its own place when dropped
// there and sends correctlyPlaced at the end of the move, or slides back to its slot. The picture's
// rules say when it can be picked up: only while it waits in its slot.
class JigsawPiece : public hive::Draggable {
public:
    static constexpr double MOVE_SECONDS = 0.25;

    JigsawPiece(std::shared_ptr<platform::MovieClip> containerClip, std::shared_ptr<platform::MovieClip> skinClip,
                unsigned targetID, std::shared_ptr<JigsawRound> round);

    // Back into its slot at (0, 0) and scale 1, the picture on frame 1, off any place, input on.
    void reset();
    // Input comes back only for a piece waiting in its slot: a placed, snapping or returning piece
    // stays as it is.
    void enable() override;
    void disable() override;
    bool canPickUp() const override;
    void onPickUp() override;
    void onDropOver(const std::shared_ptr<hive::DropTarget>& target) override;
    void onDrop() override;
    void setOverState(bool) override {}
    void destroy() override;

    unsigned targetID() const { return _targetID; }
    void setPlaceholder(std::shared_ptr<platform::DisplayObjectContainer> slot) { _placeholder = slot; }
    std::shared_ptr<platform::DisplayObjectContainer> placeholder() const { return _placeholder.lock(); }
    const std::shared_ptr<platform::MovieClip>& skinClip() const { return _skinClip; }
    // The piece's shape on the stage: the bounds of its mask where it has one.
    platform::Rectangle stageBounds() const;

    platform::Signal<> correctlyPlaced;

private:
    void setPictureInput(bool on);

    std::shared_ptr<platform::MovieClip> _skinClip;
    unsigned _targetID;
    std::shared_ptr<JigsawRound> _round;
    std::weak_ptr<platform::DisplayObjectContainer> _placeholder;
    platform::TweenHandle _move;
    // Enabled while it slid back (a pause that ended before it landed): input comes on at home.
    bool _enableWhenHome = false;
};

} // namespace app
