#include "hive/scene/AbstractSceneView.h"

namespace hive {

AbstractSceneView::AbstractSceneView() : enablables(std::make_unique<EnablableManager>()) {}

AbstractSceneView::~AbstractSceneView() = default;

void AbstractSceneView::destroy()
{
    _activatedSignal.removeAll();
    _deactivatedSignal.removeAll();
    if (enablables) {
        enablables->destroy();
        enablables.reset();
    }
}

void AbstractSceneView::activate()
{
    _activatedSignal.dispatch();
}

void AbstractSceneView::deactivate()
{
    _deactivatedSignal.dispatch();
}

void AbstractSceneView::enable()
{
    if (enablables)
        enablables->enable();
    _isEnabled = true;
}

void AbstractSceneView::disable()
{
    if (enablables)
        enablables->disable();
    _isEnabled = false;
}

std::shared_ptr<platform::DisplayObjectContainer> AbstractSceneView::rootContainer()
{
    return sharedAs<platform::DisplayObjectContainer>();
}

void AbstractSceneView::registerEnableable(const std::shared_ptr<IEnablable>& object)
{
    if (enablables && object)
        enablables->registerObject(object);
}

void AbstractSceneView::unregisterEnableable(const std::shared_ptr<IEnablable>& object)
{
    if (enablables && object)
        enablables->unregisterObject(object);
}

} // namespace hive
