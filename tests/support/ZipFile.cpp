/*
 * Builds archives and filler content for tests. writeZip() hands the entries to libzip, closes the
 * archive, which writes it, and reads the finished file back; noise() derives repeatable bytes
 * from a seed.
 */
#include "ZipFile.h"

#include <zip.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::string writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries)
{
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, content] : entries) {
        // The 0 leaves the buffer with the caller: libzip reads it when the archive is closed, so
        // the entries must stay in place until then.
        zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
        zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive owns a source only once it has been added, so after a failed add it is
            // freed here.
            zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error("cannot add " + name);
        }
        zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string noise(std::size_t size, unsigned seed)
{
    std::string out(size, '\0');
    // The + 1 starts seed 0 at 1; from zero, xorshift would stay at zero.
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x & 0xff);
    }
    return out;
}

} // namespace testing_support
