#pragma once

#include "app/utils/ServerSettings.h"
#include "platform/device/ExpansionFiles.h"
#include "platform/storage/PrivateDirectory.h"

#include <cstdint>

namespace app {

// Settings of the store edition's expansion file. The address, length and checksum are the settings
// file's or the environment's (ServerSettings), the built-in ones unless a packager sets them.
struct ExpansionFileSettings {
    // The app's package name, part of the expansion files' names.
    static constexpr const char* PACKAGE_NAME = "net.fernhollow.marrowguild.zimzam";
    // The store's public key for the app: base64 of a 2048-bit RSA public key in DER form, handed
    // to the download. A placeholder key until the store's own is filled in.
    static constexpr const char* STORE_PUBLIC_KEY =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAzcjaW66/zAl6NERaFeOg4c2mFmlv5SqH/yU1s3ylYNhPVzF1JKnKGKC8leSXdXF7uLufEuk+AEORzYGHo3aX0YVS+dvl137e6ItfUBIxU42U0+qIrtQOCA2+inlBGz6d7o2ZBH3TMaScfdMy6HyV3HtGVSfjc+pUdrI/22dLbMnZOJGHXOhPXd9WwokKS71gcF41unn/NO/0MNjEnkoVkWIdpI3GxKiGOCC6iYUcAFFHrlqQFI5BzlyLi1NiaK30gBKRFuZsONiwHG+9YfUCFc6ePx5SvKKXA9tjcyFKSw1Qnpkewsk6QtSDVZ8Kwc6AMcpvhIt2d8UK2GqB5AwWawIDAQAB";

    static platform::ExpansionFilesConfig config()
    {
        platform::ExpansionFilesConfig c;
        c.directory = platform::PrivateDirectory::path();
        c.packageName = PACKAGE_NAME;
        ServerSettings settings = ServerSettings::current();
        c.downloadUrl = settings.downloadUrl;
        c.expectedSize = settings.expansionFileSize;
        c.sha256 = settings.expansionFileSha256;
        return c;
    }
};

} // namespace app
