/*
 * Saves pictures as PNG files in one folder and reports each result as an event. addBitmapData
 * counts the save and hands it to the file worker, which encodes the pixels and calls saveInto;
 * the result then returns through the main queue, where the count drops and the event is
 * dispatched. The worker gets copies of the folder and time and only a weak reference to the
 * album, so a save runs to its end even if the album is gone. The folder is settled when the album
 * is created.
 */
#include "platform/device/PhotoAlbum.h"

#include "platform/core/MainQueue.h"
#include "platform/graphics/BitmapData.h"
#include "platform/storage/FileWorker.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// One value for the whole process, made on first use. Nothing locks it, so it should be set and
// read on one thread.
std::optional<fs::path>& folderOverride()
{
    static std::optional<fs::path> folder;
    return folder;
}

// Sorts system errors into the three reasons the header names. EDQUOT, a used-up quota, counts as
// no space, and codes not listed count as not writable.
std::string reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return PhotoAlbum::NO_SPACE;
    case ENOENT:
    case ENOTDIR:
        return PhotoAlbum::NO_FOLDER;
    default:
        return PhotoAlbum::NOT_WRITABLE;
    }
}

std::string failure(int error, const std::string& what)
{
    return reasonOf(error) + ": " + what + ": " + std::strerror(error);
}

// The value of XDG_PICTURES_DIR in a user-dirs file: "$HOME/..." or an absolute path, quoted.
std::optional<fs::path> picturesFromUserDirs(const fs::path& file, const fs::path& home)
{
    // A file that can't be opened yields no lines, so the result is empty and the caller uses its
    // default.
    std::ifstream in(file);
    std::string line;
    std::optional<fs::path> found;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        static const std::string KEY = "XDG_PICTURES_DIR=";
        if (line.compare(start, KEY.size(), KEY) != 0)
            continue;
        std::string value = line.substr(start + KEY.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            continue;
        value = value.substr(1, value.size() - 2);
        fs::path dir;
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            // Something like "$HOMEWORK/x" names another variable, so the line is skipped.
            if (!rest.empty() && rest.front() != '/')
                continue;
            // Leading slashes must go, because joining a path that starts with "/" would discard
            // home. "$HOME/Pictures" becomes "Pictures" and then home/Pictures.
            while (!rest.empty() && rest.front() == '/')
                rest.erase(0, 1);
            // "$HOME/" alone means the user switched the folder off.
            if (rest.empty())
                continue;
            dir = home / rest;
        } else if (!value.empty() && value.front() == '/') {
            dir = value;
        } else {
            continue;
        }
        found = dir; // the last assignment wins, as for the shell that reads the file
    }
    return found;
}

std::string localTimeText()
{
    // The time is written with hyphens, as in "2026-12-29 21-05-33", and goes straight into the
    // file name.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
    return text;
}

// An empty error means success, and file is then the saved picture. Otherwise file is the folder
// the picture was meant for.
struct SaveResult {
    fs::path file;
    std::string error;
};

// Writes bytes under a temporary name in folder, then gives the file the first free name.
SaveResult saveInto(const fs::path& folder, const std::string& bytes, const std::string& time)
{
    std::error_code ec;
    // A folder that is already there is not an error here.
    fs::create_directories(folder, ec);
    if (ec)
        return {folder, failure(ec.value(), "cannot make " + folder.string())};
    // The temporary file sits in the target folder itself, so giving it its final name needs no
    // copying. The 9 passed below is the length of ".png.part", which tells mkstemps where the six
    // X characters end; it writes the real name back into pattern.
    std::string pattern = (folder / ".zimzam-XXXXXX.png.part").string();
    const int fd = mkstemps(pattern.data(), 9);
    if (fd < 0)
        return {folder, failure(errno, "cannot write in " + folder.string())};
    const fs::path temporary = pattern;
    // The error code is passed by value, so close and unlink can't overwrite errno before the
    // message is built. Use this only while fd is still open.
    auto fail = [&](int error, const std::string& what) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return SaveResult{folder, failure(error, what)};
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the data. If 4096 of 10000 bytes go out, the next round
        // starts at byte 4096 with 5904 left.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, "cannot write " + temporary.string());
        }
        written += std::size_t(n);
    }
    // The data is flushed before the file gets its final name, so a picture name isn't handed out
    // for contents the system has failed to store.
    if (::fsync(fd) != 0)
        return fail(errno, "cannot write " + temporary.string());
    // A late write error can show up at close. The descriptor must not be closed a second time, so
    // this branch cleans up without fail.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {folder, failure(error, "cannot write " + temporary.string())};
    }
    ::chmod(temporary.c_str(), 0644);
    // Counter 1 gives the plain name and 2 the first numbered one, so a second picture in the same
    // second gets " (2)". The search ends after 9999 names.
    for (int counter = 1; counter < 10000; ++counter) {
        const fs::path target = folder / PhotoAlbum::fileName(time, counter);
        // A link never replaces a file that is there; a folder without links falls back to a rename.
        if (::link(temporary.c_str(), target.c_str()) == 0) {
            ::unlink(temporary.c_str());
            return {target, {}};
        }
        const int error = errno;
        if (error == EEXIST)
            continue;
        if (error == EPERM || error == ENOTSUP || error == EXDEV || error == EMLINK) {
            // Unlike link, rename replaces an existing file, so a taken name has to be noticed
            // beforehand.
            if (fs::exists(target, ec))
                continue;
            if (::rename(temporary.c_str(), target.c_str()) == 0)
                return {target, {}};
        }
        const int last = errno;
        ::unlink(temporary.c_str());
        return {folder, failure(last, "cannot name " + target.string())};
    }
    ::unlink(temporary.c_str());
    return {folder, failure(EEXIST, "every name is taken in " + folder.string())};
}

} // namespace

std::shared_ptr<PhotoAlbum> PhotoAlbum::create(std::optional<fs::path> folder)
{
    // A folder passed in wins over the override, and the override wins over the user's pictures
    // directory.
    if (!folder)
        folder = folderOverride() ? *folderOverride() : defaultFolder();
    return std::make_shared<PhotoAlbum>(*folder);
}

PhotoAlbum::PhotoAlbum(fs::path folder) : _folder(std::move(folder)) {}

PhotoAlbum::~PhotoAlbum() = default;

fs::path PhotoAlbum::defaultFolder()
{
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return defaultFolder(home ? fs::path(home) : fs::path(), config ? fs::path(config) : fs::path());
}

fs::path PhotoAlbum::defaultFolder(const fs::path& home, const fs::path& configHome)
{
    // An empty or relative configHome is ignored in favour of ".config" under home.
    const fs::path config = configHome.is_absolute() ? configHome : home / ".config";
    const auto pictures = picturesFromUserDirs(config / "user-dirs.dirs", home);
    return (pictures ? *pictures : home / "Pictures") / FOLDER_NAME;
}

void PhotoAlbum::setFolderOverride(std::optional<fs::path> folder)
{
    // Passing nothing removes the override. Albums that already exist keep their folder.
    folderOverride() = std::move(folder);
}

bool PhotoAlbum::supportsAddBitmapData() const
{
    if (_folder.empty())
        return false;
    std::error_code ec;
    // The nearest folder that is there decides: it must let us make the rest and write.
    fs::path probe = _folder;
    // Climbs towards the root: for /home/user/Pictures/Zimzam with no Pictures yet, /home/user
    // decides. The root is its own parent, which is why the loop has to check for that, and a
    // relative path can run out and leave probe empty.
    while (!probe.empty() && !fs::exists(probe, ec)) {
        if (probe == probe.parent_path())
            return false;
        probe = probe.parent_path();
    }
    // Creating an entry in a directory needs both write and search permission. The answer holds
    // for this moment only, and a later save can still fail.
    return !probe.empty() && fs::is_directory(probe, ec) && ::access(probe.c_str(), W_OK | X_OK) == 0;
}

std::string PhotoAlbum::fileName(const std::string& localTime, int counter)
{
    std::string name = std::string(FOLDER_NAME) + " " + localTime;
    if (counter > 1)
        name += " (" + std::to_string(counter) + ")";
    return name + ".png";
}

void PhotoAlbum::addBitmapData(std::shared_ptr<BitmapData> pixels)
{
    // The count is a plain int that the queued report lowers on the main thread, so this method
    // has to be called on that thread too.
    ++*_pending;
    auto pending = _pending;
    const fs::path folder = _folder;
    // Empty unless a shared_ptr owns the album. Such an album would still save, but no event would
    // be dispatched.
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    auto report = [pending, self](std::shared_ptr<BitmapData> done, SaveResult result) {
        postToMain([pending, self, done = std::move(done), result = std::move(result)]() mutable {
            done.reset(); // the pixels go on the app's thread, where they were made
            // Lowered before the album is looked up, so the count is right even without an album,
            // and a listener calling pending() no longer sees this save.
            --*pending;
            auto album = self.lock();
            if (!album)
                return;
            PhotoAlbumEvent event(result.error.empty() ? PhotoAlbumEvent::COMPLETE : PhotoAlbumEvent::ERROR, result.file, result.error);
            album->dispatchEvent(event);
        });
    };
    if (!pixels || pixels->disposed()) {
        // A refused picture takes the same queued route as a finished one, so callers get their
        // error after this call has returned.
        report(std::move(pixels), {folder, std::string(NOT_WRITABLE) + ": no picture to save"});
        return;
    }
    // Taken now and not on the worker, so the name shows when the save was asked for even if the
    // queue is long.
    const std::string time = localTimeText();
    FileWorker::post([pixels = std::move(pixels), folder, time, report]() mutable {
        const auto bytes = pixels->encodePngBytes();
        SaveResult result = bytes ? saveInto(folder, *bytes, time)
                                  : SaveResult{folder, std::string(NOT_WRITABLE) + ": the picture did not encode"};
        // Moving the pixels on leaves the worker without a reference, so it can't be the one to
        // destroy them.
        report(std::move(pixels), std::move(result));
    });
}

} // namespace platform
