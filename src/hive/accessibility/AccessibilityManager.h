#pragma once

#include "platform/display/InteractiveObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hive {

// Accessible names, descriptions and tab indices for interactive objects, from one process-wide
// table of indices. An index once given stays taken for the life of the process. The name and the
// description live on the object itself.
class AccessibilityManager {
public:
    // Published; nothing reads them.
    static inline double _tabIndexMarker = 0;
    static inline double tiStep = 5;

    static void addAccessibilityProperties(const std::shared_ptr<platform::InteractiveObject>& object,
                                           const std::string& name = "", const std::string& description = "",
                                           int firstTabIndex = -1);
    // The first index from firstTabIndex upward that no object holds.
    static int getNextHighestTabIndex(int firstTabIndex = 0);
    // Numbers the objects in order of x + y from firstTabIndex on, with empty names and descriptions.
    // The vertical weight is not used: both directions weigh the same.
    static void assignTabbingByPosition(const std::vector<std::shared_ptr<platform::InteractiveObject>>& objects,
                                        int firstTabIndex, double verticalWeight = 10);

    // The object that took a tab index, while it lives.
    static std::shared_ptr<platform::InteractiveObject> objectWithTabIndex(int tabIndex);
    // Forgets every index (tests).
    static void reset();

private:
    static std::map<int, std::weak_ptr<platform::InteractiveObject>>& tabAccess();
};

} // namespace hive
