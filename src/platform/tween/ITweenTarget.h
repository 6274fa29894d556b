#pragma once

#include <string_view>

namespace platform {

// Something whose numeric properties a tween can move ("x", "y", "scaleX", "scaleY", "alpha", ...).
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    virtual double tweenValue(std::string_view property) const = 0;
    virtual void setTweenValue(std::string_view property, double value) = 0;
};

} // namespace platform
