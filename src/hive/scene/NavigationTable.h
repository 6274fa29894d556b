#pragma once

#include "hive/scene/interfaces/ITransitionEffector.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hive {

// One scene's navigation: key to target text, target text to transition id. A target text is a scene
// id, with one leading "../" per level to climb. Lookups answer an empty text when there is no entry.
class NavigationTable {
public:
    void registerNavigation(const std::string& key, const std::string& target);
    void registerTransition(const std::string& target, const std::string& transitionID);
    std::string getSceneIDFromNavigationKey(const std::string& key) const;
    std::string getTransitionID(const std::string& target) const;
    // A new list, in no defined order.
    std::vector<std::string> getNavigationKeys() const;
    void registerTransitionInstance(const std::string& transitionID, std::shared_ptr<ITransitionEffector> effector);

    std::map<std::string, std::string> navigationTable;
    std::map<std::string, std::string> transitionTable;
    std::map<std::string, std::shared_ptr<ITransitionEffector>> transitionInstances;
};

} // namespace hive
