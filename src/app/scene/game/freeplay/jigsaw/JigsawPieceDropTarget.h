#pragma once

#include "hive/dragdrop/DropTarget.h"

namespace app {

// A place on the jigsaw's board: it stands where its clip stood in the template, holds its clip at its
// own origin, and accepts only the piece of its id. It never glows.
class JigsawPieceDropTarget : public hive::DropTarget {
public:
    JigsawPieceDropTarget(std::shared_ptr<platform::DisplayObject> skin, unsigned id);

    void setOverState(bool) override {}
    unsigned id() const { return _id; }

private:
    unsigned _id;
};

} // namespace app
