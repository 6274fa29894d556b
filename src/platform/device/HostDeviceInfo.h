#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The device-info string of this desktop: six fields joined by "|", in the order manufacturer,
// model, brand, device name, product name and system level, each value alone without padding.
//
//   manufacturer  DMI system vendor (board vendor when that is unreadable), else "unknown"
//   model         DMI product name (board name when that is unreadable), else "unknown"
//   brand         os-release ID ("debian"), else the kernel's name in lower case
//   device name   the host name, else "unknown"
//   product name  os-release PRETTY_NAME, else NAME, else the kernel's name and release
//   system level  the kernel's major version as a decimal number ("6"), else "0"
//
// A "|" inside a value becomes "/", control characters become spaces, and values are trimmed.
class HostDeviceInfo {
public:
    struct Kernel {
        std::string sysname;  // "Linux"
        std::string nodename; // the host name
        std::string release;  // "6.1.0-18-amd64"
    };

    // This machine, read now.
    static std::string current();
    // From the files under root (root/etc/os-release, root/sys/class/dmi/id/...) and a kernel
    // description, so tests can make up a machine.
    static std::string describe(const std::filesystem::path& root, const Kernel& kernel);
    static Kernel runningKernel();
};

} // namespace platform
