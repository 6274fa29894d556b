#include "app/GooglePlayConfig.h"

#include "app/ZimzamGooglePlay.h"
#include "platform/core/Debug.h"
#include "platform/device/ExpansionFiles.h"

namespace app {

std::string GooglePlayConfig::parseVideoSource(const std::string& src)
{
    auto store = ZimzamGooglePlay::instance();
    if (!store || !store->expansionFiles) {
        platform::trace("parseVideoSource: no expansion files, playing " + src + " as it is");
        return src;
    }
    if (auto url = store->expansionFiles->lookup(src))
        return *url;
    platform::trace("parseVideoSource: the expansion file has no " + src + ", playing it as it is");
    return src;
}

} // namespace app
