#pragma once

namespace launcher {

// Makes the app's scene classes known to the scene factory (the configuration names them).
void activateSceneClasses();

} // namespace launcher
