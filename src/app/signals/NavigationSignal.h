#pragma once

#include "platform/signals/Signal.h"

#include <string>

namespace app {

// A scene's navigation keys: its view (skin buttons, panels, widgets) dispatches a key, and the
// scene's navigateTo hears it.
class NavigationSignal : public platform::Signal<std::string> {};

} // namespace app
