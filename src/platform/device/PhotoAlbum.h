#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class BitmapData;

// A report of the photo album: "complete" with the saved file, or "error" with what went wrong.
class PhotoAlbumEvent : public Event {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    PhotoAlbumEvent(std::string type, std::filesystem::path file, std::string text = {})
        : Event(std::move(type)), _file(std::move(file)), _text(std::move(text))
    {
    }
    // The picture's file (complete) or the folder it was meant for (error).
    const std::filesystem::path& file() const { return _file; }
    // Why the picture was not saved: "no space left", "not writable" or "no folder", with the detail.
    const std::string& text() const { return _text; }

private:
    std::filesystem::path _file;
    std::string _text;
};

// The family's photo album on this desktop: a "Zimzam" folder in the user's pictures directory
// (XDG_PICTURES_DIR of the user-dirs file, else ~/Pictures). Each picture is encoded as PNG on the
// file worker, written under a temporary name and then linked to a date-time name that no earlier
// picture holds; the report comes back on the app's thread, never inside the call.
class PhotoAlbum : public EventDispatcher {
public:
    static constexpr const char* FOLDER_NAME = "Zimzam";
    static constexpr const char* NO_SPACE = "no space left";
    static constexpr const char* NOT_WRITABLE = "not writable";
    static constexpr const char* NO_FOLDER = "no folder";

    // The album in folder, or in the default folder (or the override) when none is given.
    static std::shared_ptr<PhotoAlbum> create(std::optional<std::filesystem::path> folder = std::nullopt);
    explicit PhotoAlbum(std::filesystem::path folder);
    ~PhotoAlbum() override;

    // Where pictures go without an override: <pictures>/Zimzam. home and configHome stand for $HOME
    // and $XDG_CONFIG_HOME (empty: ~/.config).
    static std::filesystem::path defaultFolder();
    static std::filesystem::path defaultFolder(const std::filesystem::path& home,
                                               const std::filesystem::path& configHome);
    // Headless runs and tests: every album made afterwards saves into this folder.
    static void setFolderOverride(std::optional<std::filesystem::path> folder);

    // Whether the folder exists or can be made, and can be written to.
    bool supportsAddBitmapData() const;
    // Saves the pixels, which the album then owns: the caller hands over a copy nobody draws on.
    void addBitmapData(std::shared_ptr<BitmapData> pixels);

    const std::filesystem::path& folder() const { return _folder; }
    // Saves handed over whose report has not come back.
    int pending() const { return *_pending; }

    // The file name of a picture saved at the local time text "2026-12-29 21-05-33", the counter
    // from 2 on when that name is taken.
    static std::string fileName(const std::string& localTime, int counter);

private:
    std::filesystem::path _folder;
    // Shared with the worker's reports, which may come back after the album is gone.
    std::shared_ptr<int> _pending = std::make_shared<int>(0);
};

} // namespace platform
