#pragma once

#include <string>

namespace hive {

// An object that can be given an accessible name, a description and a tab index; ranking is the
// first tab index to try.
class IAccessible {
public:
    virtual ~IAccessible() = default;
    virtual void makeAccessible(const std::string& title, const std::string& description, int ranking) = 0;
};

} // namespace hive
