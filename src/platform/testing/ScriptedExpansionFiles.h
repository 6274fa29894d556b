#pragma once

#include "platform/device/ExpansionFiles.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An expansion-file service for tests. Status requests are answered on the next loop turn from
// mainPresent (or not at all while answerStatus is off); downloads, resumes and lookups are
// recorded; the test sends the progress and state reports itself.
class ScriptedExpansionFiles : public ExpansionFiles {
public:
    // Makes ExpansionFiles::create answer with this service.
    static void install(const std::shared_ptr<ScriptedExpansionFiles>& files);

    void getStatus(int mainVersion = 1, int patchVersion = 1) override;
    void startDownload(const std::string& publicKey) override;
    void resumeDownload() override { ++resumes; }
    std::optional<std::string> lookup(const std::string& pathInArchive) override;

    // Reports, delivered now.
    void sendProgress(const std::string& percent, const std::string& timeremaining = {});
    void sendState(const std::string& state);
    void sendStatus(bool main, bool patch = false, const std::string& status = "scripted");

    bool answerStatus = true;
    bool mainPresent = false;
    std::map<std::string, std::string> files; // path inside the archive -> the answer of lookup

    std::vector<std::pair<int, int>> statusRequests;
    std::vector<std::string> downloads; // the keys, in order
    int resumes = 0;
    std::vector<std::string> lookups;
};

} // namespace platform
