#pragma once

#include "hive/dragdrop/DragDropManager.h"
#include "platform/geom/Rectangle.h"

#include <optional>

namespace app {

// The drag held inside a rectangle of the held piece's parent: outside it the piece stays where it
// is (a constrained piece stays held, anything else is dropped over nothing), and the jar is still
// tested every frame.
class RectConstraintDragDropManager : public hive::DragDropManager {
public:
    using hive::DragDropManager::DragDropManager;

    void setDragConstraintRect(const platform::Rectangle& rect) { _rect = rect; }
    bool updateDragTargetPosition() override;
    void constraintDropObject();
    void destroy() override;

protected:
    void pickUpDraggable(const std::shared_ptr<hive::Draggable>& piece) override;

private:
    std::optional<platform::Rectangle> _rect;
    // The held piece stands at the rectangle's edge (told once per stay there).
    bool _atEdge = false;
};

} // namespace app
