#pragma once

#include "platform/signals/Signal.h"

#include <string>

namespace app {

// The signal on which a view, its buttons, panels and widgets send navigation keys to their scene.
// A class of its own (not an alias), so headers can name it without pulling in the signal.
class NavigationSignal : public platform::Signal<std::string> {};

} // namespace app
