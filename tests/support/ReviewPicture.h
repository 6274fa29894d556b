#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Where a test leaves a picture for review: the build's own directory, beside its assets, which is
// there however and wherever the build was made. Header only: ZZ_ASSETS_DIR is each test's own.
inline std::filesystem::path reviewPicture(const std::string& name)
{
    return std::filesystem::path(ZZ_ASSETS_DIR).parent_path() / name;
}

} // namespace testing_support
