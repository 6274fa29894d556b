/*
 * In address-sanitizer builds, collects the paths of loaded graphics drivers and pins those
 * libraries in memory.
 */
#include "platform/backend/LeakCheckSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace platform {

// Call it while the drivers are still loaded: RTLD_NOLOAD loads nothing new, and RTLD_NODELETE
// marks a library already present as never to be unmapped.
void keepGraphicsDriversForLeakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so") || name.find("/libgallium") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            // Zero continues the walk to the next object.
            return 0;
        },
        &drivers);
    // Opened again outside the walk of the loaded objects, which holds the loader's lock.
    for (const auto& path : drivers)
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace platform
