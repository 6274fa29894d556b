#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class FileStatus {
    Ok,
    NotFound,   // no such file
    CannotOpen, // it is there but cannot be opened (permissions, not a regular file)
    CannotRead, // opened, but reading failed or the content is not what was expected
    TooLarge,   // larger than the reader accepts; not read
};

struct FileReadResult {
    FileStatus status = FileStatus::Ok;
    std::string bytes; // the content when ok
    std::string error; // why not, when not ok

    bool ok() const { return status == FileStatus::Ok; }
    // A missing file counts as one that cannot be opened.
    bool cannotOpen() const { return status == FileStatus::NotFound || status == FileStatus::CannotOpen; }
    // A file too large to read counts as one whose content is not what was expected.
    bool cannotRead() const { return status == FileStatus::CannotRead || status == FileStatus::TooLarge; }
};

struct FileWriteResult {
    bool ok = false;
    std::string error; // why not, when not ok

    explicit operator bool() const { return ok; }
};

inline constexpr std::size_t NO_SIZE_LIMIT = static_cast<std::size_t>(-1);

// The whole file as bytes; TooLarge, with nothing read, when it holds more than maxBytes. Never throws.
FileReadResult readFile(const std::filesystem::path& path, std::size_t maxBytes = NO_SIZE_LIMIT);
// The whole file as UTF-8 text; content that is not valid UTF-8 is CannotRead. Never throws.
FileReadResult readTextFile(const std::filesystem::path& path, std::size_t maxBytes = NO_SIZE_LIMIT);

// Replaces the file's content as one step: a temporary file in the same directory is written and
// synced, renamed over the old file, and the directory is synced. Never throws. A failure before the
// rename leaves the old file exactly as it was and removes the temporary file; a failed sync of the
// directory after the rename is reported too, though the new content is then already in place. So
// a reader, or a crash at any moment, sees either the old content or the new one, never a mix.
FileWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Appends line and a line break to the file (made when missing) as one step: on a short write (a
// full disk) the file is cut back to where the line began, so a reader never sees half a line. A
// torn last line left by an earlier crash is cut off first, so every append starts a line of its
// own. Never throws.
FileWriteResult appendLine(const std::filesystem::path& path, std::string_view line);

// Removes the temporary files that writes of this file left when the process died mid-write (a kill,
// a power cut), and returns how many it removed. Only call it where no write of the file is under
// way. Never throws.
int removeStaleTemporaryFiles(const std::filesystem::path& path);

bool isValidUtf8(std::string_view text);

// The steps of writeFileAtomically, for tests that make one of them fail.
enum class AtomicWriteStep { CreateTemp, Write, SyncFile, Close, Rename, SyncDirectory };
// Returns true to make the step fail. Called on whichever thread does the write.
using AtomicWriteFault = std::function<bool(AtomicWriteStep)>;
// Installs a fault hook (an empty one removes it) and returns the previous one.
AtomicWriteFault setAtomicWriteFault(AtomicWriteFault fault);

} // namespace platform
