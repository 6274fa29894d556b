#pragma once

#include "hive/dragdrop/Draggable.h"

namespace app {

// A draggable held inside a rectangle: at the rectangle's edge it stops following the pointer and no
// longer counts as dragged, though it stays held.
class RectConstrainedDraggable : public hive::Draggable {
public:
    using hive::Draggable::Draggable;

    virtual void onConstraintDrop() { setDragging(false); }
};

} // namespace app
