#pragma once

#include "hive/dragdrop/DragDropManager.h"

namespace app {

// The jigsaw's drag and drop: a held piece follows the pointer, and of the places its shape overlaps
// only its own becomes the active place. Keyboard placement is off: it would bypass that rule.
//
// While it is held, a piece travels in a layer on top of the stage that stands exactly where the
// manager does, so it is drawn above everything, the games menu's buttons included; it comes back into
// the manager when it is dropped. Disabling the manager (the panel coming down) sends a held piece back
// to its slot rather than leaving it frozen over the panel.
class JigsawDragDropManager : public hive::DragDropManager {
public:
    explicit JigsawDragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                   const std::shared_ptr<platform::DisplayObjectContainer>& dragcontainer = nullptr,
                                   bool droponleavestage = false);

    void destroy() override;
    void disable() override;
    void forceDropCurrentObjectOverNull() override;
    // The layer a held piece travels in (empty and off the stage otherwise).
    const std::shared_ptr<platform::Sprite>& overlay() const { return _overlay; }

protected:
    void pickUpDraggable(const std::shared_ptr<hive::Draggable>& piece) override;
    void dropDraggable() override;
    void updateMouseMode() override;
    void handleKeyDown(platform::KeyboardEvent&) override {}
    void handleKeyUp(platform::KeyboardEvent&) override {}

private:
    // The held piece back into the manager, where it is, and the layer off the stage.
    void bringHome();

    std::shared_ptr<platform::Sprite> _overlay = std::make_shared<platform::Sprite>();
};

} // namespace app
