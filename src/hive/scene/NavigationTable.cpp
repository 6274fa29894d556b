#include "hive/scene/NavigationTable.h"

namespace hive {

void NavigationTable::registerNavigation(const std::string& key, const std::string& target)
{
    navigationTable[key] = target;
}

void NavigationTable::registerTransition(const std::string& target, const std::string& transitionID)
{
    transitionTable[target] = transitionID;
}

std::string NavigationTable::getSceneIDFromNavigationKey(const std::string& key) const
{
    auto it = navigationTable.find(key);
    return it == navigationTable.end() ? std::string() : it->second;
}

std::string NavigationTable::getTransitionID(const std::string& target) const
{
    auto it = transitionTable.find(target);
    return it == transitionTable.end() ? std::string() : it->second;
}

std::vector<std::string> NavigationTable::getNavigationKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(navigationTable.size());
    for (const auto& [key, target] : navigationTable)
        keys.push_back(key);
    return keys;
}

void NavigationTable::registerTransitionInstance(const std::string& transitionID,
                                                 std::shared_ptr<ITransitionEffector> effector)
{
    transitionInstances[transitionID] = std::move(effector);
}

} // namespace hive
