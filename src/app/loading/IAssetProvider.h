#pragma once

#include "platform/library/SymbolClass.h"

#include <memory>
#include <string>

namespace platform {
class BitmapData;
class MovieClip;
class Sound;
} // namespace platform

namespace app {

// Fresh instances of library symbols by linkage name. Each scene has one and hands it to its view
// and its voice-over controller.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;
    // Null when the symbol is not a timeline clip.
    virtual std::shared_ptr<platform::MovieClip> getMovieClip(const std::string& name) const = 0;
    virtual std::shared_ptr<platform::Sound> getSound(const std::string& name) const = 0;
    virtual std::shared_ptr<platform::BitmapData> getBitmapData(const std::string& name) const = 0;
    virtual platform::SymbolClass getClass(const std::string& name) const = 0;
};

} // namespace app
