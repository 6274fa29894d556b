#pragma once

#include "hive/updating/IManager.h"
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace hive {

// A plain ordered registry. An object registered twice is held, and driven, twice. ("register" is a
// C++ keyword, so the operations are registerObject and unregisterObject.)
template <class T>
class Manager : public platform::EventDispatcher, public IManager<T> {
public:
    std::shared_ptr<T> registerObject(std::shared_ptr<T> object) override
    {
        registeredObjs.push_back(object);
        return object;
    }

    // Removes the first occurrence.
    bool unregisterObject(const std::shared_ptr<T>& object) override
    {
        auto it = std::find(registeredObjs.begin(), registeredObjs.end(), object);
        if (it == registeredObjs.end())
            return false;
        registeredObjs.erase(it);
        return true;
    }

    // Unregisters element 0 through the subclass's unregisterObject until the list is empty.
    virtual void destroy()
    {
        while (!registeredObjs.empty()) {
            auto size = registeredObjs.size();
            auto first = registeredObjs.front();
            unregisterObject(first);
            // An override that does not remove the element must not hang the teardown.
            if (registeredObjs.size() >= size && !registeredObjs.empty() && registeredObjs.front() == first)
                registeredObjs.erase(registeredObjs.begin());
        }
    }

    const std::vector<std::shared_ptr<T>>& objects() const { return registeredObjs; }
    std::size_t size() const { return registeredObjs.size(); }
    bool holds(const std::shared_ptr<T>& object) const
    {
        return std::find(registeredObjs.begin(), registeredObjs.end(), object) != registeredObjs.end();
    }

protected:
    std::vector<std::shared_ptr<T>> registeredObjs;
};

} // namespace hive
