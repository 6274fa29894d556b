/*
 * Resolves a configured video path through the expansion files, asking their source afresh at each
 * call, and falls back to the unchanged path when there is no source, file set or entry.
 */
#include "app/GooglePlayConfig.h"

#include "platform/core/Debug.h"
#include "platform/device/ExpansionFiles.h"

namespace app {

std::string GooglePlayConfig::parseVideoSource(const std::string& src)
{
    auto files = _expansionFiles ? _expansionFiles() : nullptr;
    if (!files) {
        platform::trace("parseVideoSource: no expansion files, playing " + src + " as it is");
        return src;
    }
    if (auto url = files->lookup(src))
        return *url;
    platform::trace("parseVideoSource: the expansion file has no " + src + ", playing it as it is");
    return src;
}

} // namespace app
