/*
 * Steps objects by index, moves one to the end of the list on request, and drops the enabled flag
 * on destroy, so that later update() calls return at once unless enable() is called again.
 */
#include "hive/updating/UpdateManager.h"

namespace hive {

void UpdateManager::update()
{
    if (!_enabled)
        return;
    for (std::size_t i = 0; i < registeredObjs.size(); ++i) {
        auto obj = registeredObjs[i]; // kept alive while it runs, even if it unregisters itself
        if (obj->updateEnabled())
            obj->update();
    }
}

void UpdateManager::sendUpdatableToEndOfQueue(const std::shared_ptr<IUpdatable>& object)
{
    auto it = std::find(registeredObjs.begin(), registeredObjs.end(), object);
    if (it != registeredObjs.end())
        registeredObjs.erase(it);
    registeredObjs.push_back(object);
}

void UpdateManager::destroy()
{
    Manager<IUpdatable>::destroy();
    _enabled = false;
}

} // namespace hive
