#pragma once

#include "app/loading/IAssetProvider.h"

namespace platform {
class SymbolLibrary;
}

namespace app {

// Looks symbols up in one symbol library (the application's). A linkage name the library lacks is
// a fault of the build or the configuration: every lookup throws std::runtime_error then, and
// nothing catches it.
class AssetProvider : public IAssetProvider {
public:
    // The library must outlive the provider.
    explicit AssetProvider(platform::SymbolLibrary& appDomain);

    std::shared_ptr<platform::MovieClip> getMovieClip(const std::string& name) const override;
    std::shared_ptr<platform::Sound> getSound(const std::string& name) const override;
    // Library bitmaps come at their own size.
    std::shared_ptr<platform::BitmapData> getBitmapData(const std::string& name) const override;
    platform::SymbolClass getClass(const std::string& name) const override;

    // Every symbol in the library is reachable by name, so nothing needs forcing in.
    template <class... Symbols>
    static void activate(const Symbols&...)
    {
    }

    platform::SymbolLibrary* applicationDomain;
};

} // namespace app
