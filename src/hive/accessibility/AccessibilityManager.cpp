/*
 * Hands out tab indices together with a name and description, and traces an object's name and
 * index when it gains focus. Whether called directly or through assignTabbingByPosition(),
 * numbering goes through addAccessibilityProperties() and one shared table, so the order of calls
 * decides who gets the lower index.
 */
#include "hive/accessibility/AccessibilityManager.h"

#include "platform/core/Debug.h"
#include "platform/display/FocusEvent.h"

#include <algorithm>

namespace hive {

namespace {

// The one focus listener every treated object shares, so treating an object again adds no second one.
struct FocusTracer {
    void onFocusIn(platform::FocusEvent& e)
    {
        auto* object = e.currentTargetAs<platform::InteractiveObject>();
        if (!object)
            return;
        platform::trace("TABBED TO :: " + object->accessibilityName() + " " + std::to_string(object->tabIndex()));
    }
};

FocusTracer& focusTracer()
{
    static FocusTracer tracer;
    return tracer;
}

} // namespace

std::map<int, std::weak_ptr<platform::InteractiveObject>>& AccessibilityManager::tabAccess()
{
    static std::map<int, std::weak_ptr<platform::InteractiveObject>> table;
    return table;
}

void AccessibilityManager::addAccessibilityProperties(const std::shared_ptr<platform::InteractiveObject>& object,
                                                      const std::string& name, const std::string& description,
                                                      int firstTabIndex)
{
    if (!object)
        return;
    int index = getNextHighestTabIndex(firstTabIndex);
    object->setTabIndex(index);
    // Stored weakly, so the table does not keep a discarded object alive.
    tabAccess()[index] = object;
    object->addEventListener(platform::FocusEvent::FOCUS_IN, &focusTracer(), &FocusTracer::onFocusIn);
    object->setAccessibilityName(name);
    object->setAccessibilityDescription(description);
}

int AccessibilityManager::getNextHighestTabIndex(int firstTabIndex)
{
    const auto& table = tabAccess();
    int index = firstTabIndex;
    // With 1, 2 and 4 taken, a start of 1 gives 3. A key whose object has died still counts as
    // taken.
    while (table.count(index))
        ++index;
    return index;
}

void AccessibilityManager::assignTabbingByPosition(
    const std::vector<std::shared_ptr<platform::InteractiveObject>>& objects, int firstTabIndex, double)
{
    auto sorted = objects;
    // Nulls must go before the sort, whose comparison dereferences the pointers.
    sorted.erase(std::remove(sorted.begin(), sorted.end(), nullptr), sorted.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->x() + a->y() < b->x() + b->y(); });
    // Each call passes the same start and the table moves it on: three objects from 10 in an empty
    // table get 10, 11 and 12.
    for (auto& o : sorted)
        addAccessibilityProperties(o, "", "", firstTabIndex);
}

std::shared_ptr<platform::InteractiveObject> AccessibilityManager::objectWithTabIndex(int tabIndex)
{
    auto it = tabAccess().find(tabIndex);
    return it == tabAccess().end() ? nullptr : it->second.lock();
}

void AccessibilityManager::reset()
{
    tabAccess().clear();
}

} // namespace hive
