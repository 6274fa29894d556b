#pragma once

#include "app/utils/DeviceInfo.h"

#include <memory>
#include <optional>

namespace platform {
class DisplayObject;
}

namespace app {

// What the document class learns at start and the video views read (ZimzamGenericAndroid names
// the same variables). They live down here so that a view reads them without including the
// document class, which includes every scene.
struct DocumentStatics {
    // The screen scale of the design space; 1 until the first resize.
    static inline double scaleFactor = 1;
    // Unset until read, and when no device information came back (a desktop test run).
    static inline std::optional<DeviceInfo> deviceInfo;
    static inline bool isKindleFirePhone = false;
    static inline bool isKindleFire2ndGen = false;
    // The one document object (the root of the display), or nothing.
    static inline std::weak_ptr<platform::DisplayObject> document;
};

} // namespace app
