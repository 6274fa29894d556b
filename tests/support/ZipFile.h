#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

// Writes a zip archive with these entries (path inside -> content), stored without compression so
// its size follows the content. Returns the archive's bytes.
std::string writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries);

// Bytes that do not repeat, for content that should not compress or match by accident.
std::string noise(std::size_t size, unsigned seed = 1);

} // namespace testing_support
