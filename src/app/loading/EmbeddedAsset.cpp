/*
 * Resolves asset entries to files under one assets folder shared by the whole process, which must
 * be set before a relative path is resolved.
 */
#include "app/loading/EmbeddedAsset.h"

#include "platform/core/Debug.h"
#include "platform/storage/FileIO.h"

#include <stdexcept>

namespace app {

namespace {

std::filesystem::path& dirSetting()
{
    // Empty until setAssetsDir() is called, and file() reads empty as not set.
    static std::filesystem::path dir;
    return dir;
}

} // namespace

void EmbeddedAsset::setAssetsDir(std::filesystem::path dir)
{
    dirSetting() = std::move(dir);
}

const std::filesystem::path& EmbeddedAsset::assetsDir()
{
    return dirSetting();
}

std::filesystem::path EmbeddedAsset::file() const
{
    std::filesystem::path p(path);
    if (p.is_absolute())
        return p;
    if (assetsDir().empty())
        throw std::runtime_error("Cannot find " + path + " (" + name + "): the assets folder is not set");
    return assetsDir() / p;
}

std::string EmbeddedAsset::readTextOr(const std::string& standIn, const std::string& who) const
{
    std::string why;
    try {
        auto read = platform::readTextFile(file());
        if (read.ok())
            return std::move(read.bytes);
        why = read.error;
    } catch (const std::runtime_error& e) {
        why = e.what();
    }
    // The two texts are joined as they are, so who must bring its own separator.
    platform::trace(who + why);
    return standIn;
}

} // namespace app
