#pragma once

#include "hive/dragdrop/DragDropManager.h"

namespace app {

// The jigsaw's drag and drop: a held piece follows the pointer, and of the places its shape overlaps
// only its own becomes the active place. Keyboard placement is off: it would bypass that rule.
class JigsawDragDropManager : public hive::DragDropManager {
public:
    explicit JigsawDragDropManager(const std::shared_ptr<platform::DisplayObject>& controlSurface,
                                   const std::shared_ptr<platform::DisplayObjectContainer>& dragcontainer = nullptr,
                                   bool droponleavestage = false);

protected:
    void updateMouseMode() override;
    void handleKeyDown(platform::KeyboardEvent&) override {}
    void handleKeyUp(platform::KeyboardEvent&) override {}
};

} // namespace app
