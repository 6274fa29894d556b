/*
 * Reads whole files under a size cap, replaces files by way of a synced temporary and a rename,
 * and appends lines to a file after cutting off an unfinished last one. Failures come back in the
 * result structs, with texts mostly built from errno, which is why its value is taken before any
 * cleanup call can change it. The steps of an atomic write pass through one wrapper that first
 * asks a process-wide, mutex-guarded hook whether to fail. The writer and the cleanup of leftovers
 * share the constants that shape temporary names, so the two must change together.
 */
#include "platform/storage/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string describe(std::string_view what, const std::filesystem::path& path, int err)
{
    std::string s(what);
    s += ' ';
    s += path.string();
    s += ": ";
    s += std::strerror(err);
    return s;
}

// The temporary file of an atomic write: "<name>.tmp-" and six characters of mkostemp.
constexpr std::string_view TEMP_INFIX = ".tmp-";
// Used both for the run of X in the mkostemp template and for the name length that
// removeStaleTemporaryFiles accepts.
constexpr std::size_t TEMP_UNIQUE_CHARS = 6;

struct FaultHook {
    std::mutex mutex;
    AtomicWriteFault fault;
};
FaultHook& faultHook()
{
    static FaultHook h;
    return h;
}

bool injectedFault(AtomicWriteStep step)
{
    // The hook is copied under the lock and called outside it, so a hook may itself call
    // setAtomicWriteFault without deadlocking. With no hook set the copy is empty and nothing is
    // injected.
    AtomicWriteFault fault;
    {
        auto& h = faultHook();
        std::lock_guard lock(h.mutex);
        fault = h.fault;
    }
    return fault && fault(step);
}

// Runs one step of the atomic write: fails when the hook says so (with EIO) or when the call does.
template <class Fn>
bool step(AtomicWriteStep s, Fn&& fn)
{
    // An injected failure means that the real call is not made at all, so a failed Close step
    // leaves the descriptor open for the caller to clean up.
    if (injectedFault(s)) {
        errno = EIO;
        return false;
    }
    return fn();
}

// Loops because write may take only part of the data: if 6 of 10 bytes go out, the next call gets
// the remaining 4. On false, errno holds the cause and part of the data may already be in the
// file. Empty input succeeds without a call.
bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

FileReadResult tooLarge(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileReadResult r;
    r.status = FileStatus::TooLarge;
    r.error = "cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
    return r;
}

FileReadResult readFileUnguarded(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileReadResult r;
    int fd;
    // O_NONBLOCK so that a FIFO at the path cannot hang the caller; it is then refused below.
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        int err = errno;
        r.status = (err == ENOENT || err == ENOTDIR) ? FileStatus::NotFound : FileStatus::CannotOpen;
        r.error = describe("cannot open", path, err);
        return r;
    }
    // Looks at the open descriptor rather than the path, so the type and size belong to the file
    // that will be read, even if the path is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.status = FileStatus::CannotOpen;
        r.error = describe("cannot open", path, errno);
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = FileStatus::CannotOpen;
        r.error = "cannot open " + path.string() + ": not a regular file";
        ::close(fd);
        return r;
    }
    // An early refusal before anything is read. The limit is inclusive, so a file of exactly
    // maxBytes passes.
    if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge(path, maxBytes);
    }
    // Caught here and not only in readFile, so that a failed reserve or append still reaches the
    // close at the end.
    try {
        if (st.st_size > 0)
            r.bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buf[16 * 1024];
        // The bytes held never exceed maxBytes, so the subtraction in the size check cannot wrap.
        // With a limit of 100 and 90 bytes held, a read of 10 is kept and a read of 11 is refused.
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                int err = errno;
                r.status = FileStatus::CannotRead;
                r.error = describe("cannot read", path, err);
                r.bytes.clear();
                break;
            }
            if (n == 0)
                break;
            // The size from fstat can be wrong (a file still growing, or one of /proc).
            if (static_cast<std::size_t>(n) > maxBytes - r.bytes.size()) {
                ::close(fd);
                return tooLarge(path, maxBytes);
            }
            r.bytes.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::exception& e) {
        r.status = FileStatus::CannotRead;
        r.error = "cannot read " + path.string() + ": " + e.what();
        r.bytes.clear();
    }
    ::close(fd);
    return r;
}

} // namespace

FileReadResult readFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    try {
        return readFileUnguarded(path, maxBytes);
    } catch (const std::exception& e) {
        // Reached by exceptions thrown outside the inner try, such as a failed allocation while an
        // error text is put together.
        FileReadResult r;
        r.status = FileStatus::CannotRead;
        r.error = e.what();
        return r;
    }
}

FileReadResult readTextFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileReadResult r = readFile(path, maxBytes);
    // An empty file counts as valid text. Bytes that fail the check are dropped, so a caller
    // cannot use them by mistake.
    if (r.ok() && !isValidUtf8(r.bytes)) {
        r.status = FileStatus::CannotRead;
        r.error = "cannot read " + path.string() + ": not UTF-8 text";
        r.bytes.clear();
    }
    return r;
}

// The order of the steps carries the guarantee: the data is synced before the rename, so that
// after a crash the path does not name a file whose contents never reached the disk. Until the
// rename succeeds the old file is untouched. The new file keeps the 0600 mode that mkostemp gives
// it, whatever the mode of the old one.
FileWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    FileWriteResult r;
    try {
        if (!path.has_filename()) {
            r.error = "cannot write " + path.string() + ": no file name";
            return r;
        }
        // The temporary goes into the target's own directory because rename cannot cross file
        // systems. For a bare "save.json" the parent is empty, and the template becomes
        // "./save.json.tmp-XXXXXX".
        std::filesystem::path dir = path.parent_path();
        if (dir.empty())
            dir = ".";
        // A unique name, so that two writers of the same file never share a temporary file.
        std::string tmpl =
            (dir / (path.filename().string() + std::string(TEMP_INFIX) + std::string(TEMP_UNIQUE_CHARS, 'X'))).string();

        int fd = -1;
        // mkostemp overwrites the X characters in tmpl with the name it chose. When this step
        // fails there is no file of ours to remove, so it returns without going through fail.
        if (!step(AtomicWriteStep::CreateTemp, [&] { return (fd = ::mkostemp(tmpl.data(), O_CLOEXEC)) >= 0; })) {
            r.error = describe("cannot create a temporary file in", dir, errno);
            return r;
        }
        // Serves the steps up to and including the rename, while the temporary still exists under
        // its own name. err arrives by value, read before close and unlink can change errno.
        auto fail = [&](std::string_view what, int err) {
            if (fd >= 0)
                ::close(fd);
            ::unlink(tmpl.c_str());
            r.error = describe(what, path, err);
            return r;
        };
        if (!step(AtomicWriteStep::Write, [&] { return writeAll(fd, bytes); }))
            return fail("cannot write", errno);
        if (!step(AtomicWriteStep::SyncFile, [&] { return ::fsync(fd) == 0; }))
            return fail("cannot sync", errno);
        // close() can report a deferred write error, so it is checked like the rest.
        bool closed = step(AtomicWriteStep::Close, [&] {
            // fd is cleared even when close fails, so that fail does not close the same number
            // again; by then another thread could have been given it.
            int rc = ::close(fd);
            fd = -1;
            return rc == 0;
        });
        if (!closed)
            return fail("cannot close", errno);
        if (!step(AtomicWriteStep::Rename, [&] { return ::rename(tmpl.c_str(), path.c_str()) == 0; }))
            return fail("cannot replace", errno);

        // Makes the rename itself durable. Some file systems cannot sync a directory (EINVAL); the
        // rename is then as durable as they make it.
        int dfd = -1;
        bool synced = step(AtomicWriteStep::SyncDirectory, [&] {
            dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dfd < 0)
                return false;
            return ::fsync(dfd) == 0 || errno == EINVAL;
        });
        int err = errno;
        if (dfd >= 0)
            ::close(dfd);
        // ok stays false here although path already holds the new contents; only their survival of
        // a crash is in doubt. The temporary's name is gone after the rename, so there is nothing
        // to unlink.
        if (!synced) {
            r.error = describe("written, but cannot sync the directory of", path, err);
            return r;
        }
        r.ok = true;
    } catch (const std::exception& e) {
        r.ok = false;
        r.error = "cannot write " + path.string() + ": " + e.what();
    }
    return r;
}

namespace {

// Where the text after the last line break begins: 0 for a file with none, size when it ends with
// one. -1 when it cannot be read.
off_t endOfLastLine(int fd, off_t size)
{
    // Searches backwards in blocks, so a long file with a short last line costs one read. For
    // "ab\ncd" the break is at index 2 and the result is 3, the offset of "c".
    char buf[4096];
    for (off_t end = size; end > 0;) {
        off_t begin = std::max<off_t>(0, end - static_cast<off_t>(sizeof buf));
        ssize_t n = ::pread(fd, buf, static_cast<std::size_t>(end - begin), begin);
        if (n < 0 && errno == EINTR)
            continue;
        // Also catches a read error, since n is then -1, and a file that became shorter since its
        // size was taken.
        if (n != end - begin)
            return -1;
        for (off_t i = n; i > 0; --i)
            if (buf[i - 1] == '\n')
                return begin + i;
        end = begin;
    }
    return 0;
}

} // namespace

// A last line without a line break is taken as the remains of an interrupted append and is cut off
// first: appending "c" to "a\nb" leaves "a\nc\n". A missing file is created with mode 0600 at
// most.
FileWriteResult appendLine(const std::filesystem::path& path, std::string_view line)
{
    FileWriteResult r;
    int fd = -1;
    try {
        std::string bytes;
        bytes.reserve(line.size() + 1);
        // The line break travels in the same buffer as the text and comes last, so a line cut
        // short lacks it and the next append can recognise it.
        bytes.append(line).push_back('\n');
        do
            fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            r.error = describe("cannot open", path, errno);
            return r;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            r.error = describe("cannot open", path, errno);
            ::close(fd);
            return r;
        }
        // start equals the file size when the file is empty or ends with a line break, and nothing
        // is truncated then. O_APPEND makes the later write land at the new end after a cut.
        off_t start = endOfLastLine(fd, st.st_size);
        if (start < 0 || (start < st.st_size && ::ftruncate(fd, start) != 0)) {
            r.error = describe("cannot mend the last line of", path, errno);
            ::close(fd);
            return r;
        }
        if (!writeAll(fd, bytes)) {
            int err = errno;
            // All or nothing: the part that fitted goes again.
            [[maybe_unused]] int cut = ::ftruncate(fd, start);
            r.error = describe("cannot append to", path, err);
            ::close(fd);
            return r;
        }
        if (::close(fd) != 0) {
            r.error = describe("cannot append to", path, errno);
            return r;
        }
        r.ok = true;
    } catch (const std::exception& e) {
        if (fd >= 0)
            ::close(fd);
        r.ok = false;
        r.error = "cannot append to " + path.string() + ": " + e.what();
    }
    return r;
}

// Must not run while a write to the same path is under way: the live temporary matches the pattern
// too, and without it the rename would fail.
int removeStaleTemporaryFiles(const std::filesystem::path& path)
{
    int removed = 0;
    try {
        const std::string prefix = path.filename().string() + std::string(TEMP_INFIX);
        std::filesystem::path dir = path.parent_path();
        if (dir.empty())
            dir = ".";
        std::error_code ec;
        // A directory that cannot be opened sets ec and ends the loop at once with a count of 0.
        // Errors on a single entry go to typeError instead, so they do not stop the scan.
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (name.size() != prefix.size() + TEMP_UNIQUE_CHARS || name.compare(0, prefix.size(), prefix) != 0)
                continue;
            std::error_code typeError;
            if (it->is_regular_file(typeError) && std::filesystem::remove(it->path(), typeError))
                ++removed;
        }
    } catch (const std::exception&) {
        // Left for the next start.
    }
    return removed;
}

// Decodes each sequence and checks the resulting value: C3 A9 gives 3 from the lead byte, then (3
// << 6) | 0x29 = 0xE9.
bool isValidUtf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned cp;
        // C0 and C1 could only begin overlong forms, so starting at C2 settles the two-byte case
        // without a later check.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before p[i] could read past it: E2
        // 82 leaves 2 bytes where 3 are needed.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            unsigned cc = p[i];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

// Returns the hook it replaces so that the caller can put it back; an empty function turns
// injection off. Each step looks the hook up afresh, so a change also affects a write already in
// progress.
AtomicWriteFault setAtomicWriteFault(AtomicWriteFault fault)
{
    auto& h = faultHook();
    std::lock_guard lock(h.mutex);
    AtomicWriteFault previous = std::move(h.fault);
    h.fault = std::move(fault);
    return previous;
}

} // namespace platform
