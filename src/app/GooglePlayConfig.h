#pragma once

#include "app/model/Config.h"

#include <functional>
#include <memory>

namespace platform {
class ExpansionFiles;
}

namespace app {

// The store edition's model: the videos are files inside the main expansion file, so a configured
// video path becomes the path the expansion-file service gives for it.
class GooglePlayConfig : public Config {
public:
    using Config::Config;

    // The expansion file's answer for the path; the path itself, with a debug line, when the store
    // edition never opened the expansion files (a desktop run) or the file does not hold the path,
    // so the video views always get something they can try to play.
    std::string parseVideoSource(const std::string& src) override;

    // Where the expansion files are, asked at each lookup: the edition that made this model gives
    // it, so the model never reaches back up to the edition.
    using ExpansionFilesSource = std::function<std::shared_ptr<platform::ExpansionFiles>()>;
    void setExpansionFiles(ExpansionFilesSource source) { _expansionFiles = std::move(source); }

private:
    ExpansionFilesSource _expansionFiles;
};

} // namespace app
