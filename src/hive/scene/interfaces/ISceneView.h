#pragma once

#include "hive/core/IEnablable.h"
#include "hive/core/IUpdatable.h"

#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace hive {

// What a scene builds on prepare and destroys on park. Views are display objects; the scene shows the
// view itself as the top child of its display root.
class ISceneView : public IEnablable, public IUpdatable {
public:
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void destroy() = 0;
    virtual std::shared_ptr<platform::DisplayObjectContainer> rootContainer() = 0;
};

} // namespace hive
