/*
 * Declares the register and unregister contract that Manager fulfils with an ordered vector of
 * shared pointers.
 */
#pragma once

#include <memory>

namespace hive {

template <class T>
class IManager {
public:
    virtual ~IManager() = default;
    virtual std::shared_ptr<T> registerObject(std::shared_ptr<T> object) = 0;
    virtual bool unregisterObject(const std::shared_ptr<T>& object) = 0;
};

} // namespace hive
