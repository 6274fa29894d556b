#pragma once

#include "platform/device/ExpansionFiles.h"
#include "platform/storage/PrivateDirectory.h"

#include <cstdint>

namespace app {

// Settings of the store edition's expansion file, supplied with the build. Change them here for a
// release.
struct ExpansionFileSettings {
    // The app's package name, part of the expansion files' names.
    static constexpr const char* PACKAGE_NAME = "net.fernhollow.marrowguild.zimzam";
    // Where the main expansion file is downloaded from: https, or http on a loopback address. The
    // placeholder's domain never resolves, so a build without a real address reports no connection.
    static constexpr const char* DOWNLOAD_URL =
        "https://downloads.zimzam.invalid/obb/main.1006001.net.fernhollow.marrowguild.zimzam.obb";
    // The main file's length in bytes and its SHA-256 in hex; 0 and "" leave them unchecked beyond
    // what the server says.
    static constexpr std::uint64_t MAIN_FILE_SIZE = 0;
    static constexpr const char* MAIN_FILE_SHA256 = "";
    // The store's public key for the app: base64 of a 2048-bit RSA public key in DER form, handed
    // to the download. A placeholder key until the store's own is filled in.
    static constexpr const char* STORE_PUBLIC_KEY =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAzcjaW66/zAl6NERaFeOg4c2mFmlv5SqH/yU1s3ylYNhPVzF1JKnKGKC8leSXdXF7uLufEuk+AEORzYGHo3aX0YVS+dvl137e6ItfUBIxU42U0+qIrtQOCA2+inlBGz6d7o2ZBH3TMaScfdMy6HyV3HtGVSfjc+pUdrI/22dLbMnZOJGHXOhPXd9WwokKS71gcF41unn/NO/0MNjEnkoVkWIdpI3GxKiGOCC6iYUcAFFHrlqQFI5BzlyLi1NiaK30gBKRFuZsONiwHG+9YfUCFc6ePx5SvKKXA9tjcyFKSw1Qnpkewsk6QtSDVZ8Kwc6AMcpvhIt2d8UK2GqB5AwWawIDAQAB";

    static platform::ExpansionFilesConfig config()
    {
        platform::ExpansionFilesConfig c;
        c.directory = platform::PrivateDirectory::path();
        c.packageName = PACKAGE_NAME;
        c.downloadUrl = DOWNLOAD_URL;
        c.expectedSize = MAIN_FILE_SIZE;
        c.sha256 = MAIN_FILE_SHA256;
        return c;
    }
};

} // namespace app
