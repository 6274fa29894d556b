#pragma once

#include "platform/storage/AsyncFileWrite.h"
#include "platform/storage/FileIO.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A file that holds one UTF-8 text: a 2-byte big-endian count of the bytes that follow, then the
// bytes. So it holds at most 65535 bytes of text; a longer text is refused, never cut.
class LengthPrefixedFile {
public:
    static constexpr std::size_t MAX_BYTES = 65535;

    // Synchronous. cannotOpen() when the file is missing or cannot be opened; cannotRead() when it
    // opened but is empty, cut short, or not UTF-8. Bytes past the counted text are ignored.
    static FileReadResult read(const std::filesystem::path& path);

    // Replaces the file (atomically, on the file worker). The result, complete or an I/O error,
    // arrives on the app's thread after the call; a text over MAX_BYTES or not UTF-8 is refused
    // with an error and the file is left alone.
    [[nodiscard]] static AsyncFileWrite writeAsync(const std::filesystem::path& path, std::string_view text,
                                                   AsyncFileWrite::Callback onDone);

    // The file's bytes for a text, or nothing when the text cannot be stored.
    static std::optional<std::string> encode(std::string_view text);
};

} // namespace platform
