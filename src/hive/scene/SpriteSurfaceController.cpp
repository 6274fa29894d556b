/*
 * Puts scene views on and off one display container and switches that container's mouse input
 * around a transition. A call that meets a null scene, surface or view does nothing.
 */
#include "hive/scene/SpriteSurfaceController.h"

#include "hive/scene/interfaces/IScene.h"
#include "platform/display/DisplayObjectContainer.h"

namespace hive {

SpriteSurfaceController::SpriteSurfaceController(std::shared_ptr<platform::DisplayObjectContainer> surface)
    : _surface(std::move(surface))
{
}

void SpriteSurfaceController::addSceneToSurface(const std::shared_ptr<IScene>& scene)
{
    if (!scene || !_surface)
        return;
    auto root = scene->view();
    if (root && !_surface->contains(*root))
        _surface->addChild(root);
}

void SpriteSurfaceController::removeSceneFromSurface(const std::shared_ptr<IScene>& scene)
{
    if (!scene || !_surface)
        return;
    auto root = scene->view();
    // The view may sit deeper than a direct child, so its own parent removes it. The surface
    // itself is excluded, or it could be taken off its own parent.
    if (root && root.get() != _surface.get() && _surface->contains(*root))
        root->parent()->removeChild(*root);
}

void SpriteSurfaceController::transitionStart()
{
    if (_surface)
        _surface->setMouseEnabled(false);
}

void SpriteSurfaceController::transitionMidpoint() {}

void SpriteSurfaceController::transitionEnd()
{
    if (_surface)
        _surface->setMouseEnabled(true);
}

} // namespace hive
