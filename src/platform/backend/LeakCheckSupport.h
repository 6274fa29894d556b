#pragma once

namespace platform {

// For sanitizer builds: keeps the graphics drivers that the window system loaded mapped until the
// process ends. The software GL driver keeps a few allocations in its own globals; when it is
// unloaded with the window, the leak check at exit no longer sees those globals and reports the
// allocations as lost, in a library that no longer has a name to suppress. Does nothing in other
// builds.
void keepGraphicsDriversForLeakCheck();

} // namespace platform
