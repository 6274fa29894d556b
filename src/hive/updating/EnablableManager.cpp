#include "hive/updating/EnablableManager.h"

namespace hive {

// By index, re-reading the length: an object's enable may register another.
void EnablableManager::enable()
{
    for (std::size_t i = 0; i < registeredObjs.size(); ++i) {
        auto obj = registeredObjs[i];
        obj->enable();
    }
}

void EnablableManager::disable()
{
    for (std::size_t i = 0; i < registeredObjs.size(); ++i) {
        auto obj = registeredObjs[i];
        obj->disable();
    }
}

} // namespace hive
