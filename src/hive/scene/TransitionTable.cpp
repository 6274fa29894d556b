/*
 * Keeps shared effectors by id in an ordered map; the lookup uses find, so asking for an unknown
 * id adds no entry.
 */
#include "hive/scene/TransitionTable.h"

namespace hive {

void TransitionTable::registerTransitionWithID(const std::string& id, std::shared_ptr<ITransitionEffector> effector)
{
    transitionsByID[id] = std::move(effector);
}

std::shared_ptr<ITransitionEffector> TransitionTable::getTransitionForID(const std::string& id) const
{
    auto it = transitionsByID.find(id);
    return it == transitionsByID.end() ? nullptr : it->second;
}

} // namespace hive
