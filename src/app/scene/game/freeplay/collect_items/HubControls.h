#pragma once

namespace app {

class Config;

// The hub's number panel and its drop-down button, as the collect-items game switches them; nothing
// before the hub has published its controls.
struct HubControls {
    static void setPanelEnabled(const Config* config, bool on);
    static void setDropDownButtonEnabled(const Config* config, bool on);
};

} // namespace app
