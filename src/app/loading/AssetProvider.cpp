/*
 * Creates movie clips, sounds and bitmaps from a symbol library by linkage name. The three typed
 * getters go through getClass(), so a missing name fails in one place with one message, before any
 * instance is made.
 */
#include "app/loading/AssetProvider.h"

#include "platform/audio/Sound.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

// Keeps only a plain pointer to the library and takes no ownership.
AssetProvider::AssetProvider(platform::SymbolLibrary& appDomain) : applicationDomain(&appDomain) {}

platform::SymbolClass AssetProvider::getClass(const std::string& name) const
{
    // Tested before the lookup so that the error can name the missing symbol and hint at the
    // likely cause.
    if (!applicationDomain->exists(name))
        throw std::runtime_error("Could not getClass with name: " + name +
                                 " check that the linkage id is correctly set in the relevant scene's resources. "
                                 "Or perhaps you needed to force the asset to compile by including it in "
                                 "AssetProvider.activate() in the main application class?");
    return applicationDomain->getClass(name);
}

std::shared_ptr<platform::MovieClip> AssetProvider::getMovieClip(const std::string& name) const
{
    return getClass(name).createMovieClip();
}

std::shared_ptr<platform::Sound> AssetProvider::getSound(const std::string& name) const
{
    return getClass(name).createSound();
}

std::shared_ptr<platform::BitmapData> AssetProvider::getBitmapData(const std::string& name) const
{
    return getClass(name).createBitmapData();
}

} // namespace app
