#pragma once

#include "hive/scene/interfaces/ITransitionEffector.h"

#include <map>
#include <memory>
#include <string>

namespace hive {

// Transition ids to effectors. One table object serves a scene and every child registered below it.
class TransitionTable {
public:
    // Sets or replaces.
    void registerTransitionWithID(const std::string& id, std::shared_ptr<ITransitionEffector> effector);
    // Null when there is none.
    std::shared_ptr<ITransitionEffector> getTransitionForID(const std::string& id) const;

    std::map<std::string, std::shared_ptr<ITransitionEffector>> transitionsByID;
};

} // namespace hive
