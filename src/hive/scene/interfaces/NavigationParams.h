#pragma once

#include "hive/scene/interfaces/ITransitionEffector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace hive {

// One navigation request to a scene manager.
struct NavigationParams {
    // The target's id in the manager that receives the request.
    std::string sceneID;
    // Used instead of the manager's own choice when set.
    std::shared_ptr<ITransitionEffector> overrideTransitionEffector;
    // Activate the target when the transition ends (unless another request waits).
    bool autoActivate = true;

    NavigationParams() = default;
    NavigationParams(std::string id, std::shared_ptr<ITransitionEffector> effector = nullptr, bool activate = true)
        : sceneID(std::move(id)), overrideTransitionEffector(std::move(effector)), autoActivate(activate)
    {
    }

    // The form the debug lines show.
    std::string toString() const
    {
        return "sceneID " + sceneID + " overrideTransitionEffector " + describe(overrideTransitionEffector.get()) +
               " autoActivate " + (autoActivate ? "true" : "false");
    }

    // "null", or "[object ClassName]" for an effector.
    static std::string describe(const ITransitionEffector* effector)
    {
        if (!effector)
            return "null";
        const char* mangled = typeid(*effector).name();
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        std::string name = (status == 0 && plain) ? plain : mangled;
        std::free(plain);
        auto colon = name.rfind("::");
        if (colon != std::string::npos)
            name = name.substr(colon + 2);
        return "[object " + name + "]";
    }
};

} // namespace hive
