#pragma once

#include "platform/display/DisplayObject.h"

#include <string>

namespace platform {

// A display object that can be the target of pointer, keyboard and focus events.
class InteractiveObject : public DisplayObject {
public:
    bool isInteractive() const override { return true; }

    // False: never a pointer target, and hits fall through its own content to what lies below
    // (its interactive children still take hits).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }

    // Stored only: there is no tab traversal and no screen-reader output.
    bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool v) { _tabEnabled = v; }
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int v) { _tabIndex = v; }
    const std::string& accessibilityName() const { return _accessibilityName; }
    void setAccessibilityName(std::string v) { _accessibilityName = std::move(v); }
    const std::string& accessibilityDescription() const { return _accessibilityDescription; }
    void setAccessibilityDescription(std::string v) { _accessibilityDescription = std::move(v); }

private:
    bool _mouseEnabled = true;
    bool _tabEnabled = false;
    int _tabIndex = -1;
    std::string _accessibilityName;
    std::string _accessibilityDescription;
};

} // namespace platform
