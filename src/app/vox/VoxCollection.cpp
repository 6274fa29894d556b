/*
 * Hands out a voice-over node's items one at a time, without repeats until a round is over.
 * getItem lists the unused items that pass the filter, picks one and moves it from matchingItems
 * to usedMatchingItems. playedAll then reads what that pick left in matchingItems, so it belongs
 * after a getItem call.
 */
#include "app/vox/VoxCollection.h"

#include "app/vox/VoxFilter.h"
#include "platform/core/Random.h"
#include "utils/RuntimeValues.h"

#include <algorithm>
#include <cmath>

namespace app {

VoxCollection::VoxCollection(std::string id_) : id(std::move(id_)) {}

void VoxCollection::addItem(Ptr item)
{
    if (!item || item.get() == this)
        return;
    items.push_back(std::move(item));
    ++numItems;
}

void VoxCollection::removeAll()
{
    items.clear();
    numItems = 0;
}

bool VoxCollection::passes(const VoxFilter* filterItem) const
{
    // Empty filter text has to be caught here, because VoxFilter::test fails an empty text.
    return !filter || filter->empty() || !filterItem || filterItem->test(*filter);
}

std::vector<VoxCollection::Ptr> VoxCollection::candidates(const VoxFilter* filterItem) const
{
    std::vector<Ptr> out;
    for (const auto& item : items)
        if (item->passes(filterItem) &&
            std::find(usedMatchingItems.begin(), usedMatchingItems.end(), item) == usedMatchingItems.end())
            out.push_back(item);
    return out;
}

VoxCollection::Ptr VoxCollection::getItem(const VoxFilter* filterItem)
{
    // lock() gives null instead of throwing when no shared_ptr owns the node.
    if (numItems == 0)
        return passes(filterItem) ? weak_from_this().lock() : nullptr;
    matchingItems = candidates(filterItem);
    if (matchingItems.empty()) {
        if (usedMatchingItems.empty())
            return nullptr;
        // The round is over: with A and B both used, clearing makes both candidates again.
        usedMatchingItems.clear();
        matchingItems = candidates(filterItem);
        if (matchingItems.empty())
            return nullptr;
    }
    std::size_t index = 0;
    // A draw of 0.5 over 3 candidates gives floor(1.5) = 1; the min keeps a draw of 1.0 in range.
    if (selectionMode != SELECTION_MODE_LINEAR)
        index = std::min(
            matchingItems.size() - 1,
            static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(matchingItems.size()))));
    Ptr chosen = matchingItems[index];
    matchingItems.erase(matchingItems.begin() + static_cast<std::ptrdiff_t>(index));
    usedMatchingItems.push_back(chosen);
    return chosen;
}

bool VoxCollection::playedAll()
{
    if (matchingItems.empty())
        usedMatchingItems.clear();
    return matchingItems.empty() || numItems == 0;
}

void VoxCollection::resetItems()
{
    usedMatchingItems.clear();
}

std::int32_t VoxCollection::parseLoops(const std::string& text)
{
    if (text == "max")
        return MAX_LOOPS;
    const double n = std::trunc(utils::RuntimeValues::toNumber(text));
    // NaN and values beyond the range must be caught before the cast, which is undefined for them.
    if (std::isnan(n) || n <= 0)
        return 0;
    if (n >= MAX_LOOPS)
        return MAX_LOOPS;
    return static_cast<std::int32_t>(n);
}

} // namespace app
