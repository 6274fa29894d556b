/*
 * Plays the part of the expansion-file service by logging requests and dispatching the reports a
 * test asks for. Only a status request can answer by itself, through a task posted to the main
 * queue; a download request is just logged until the test sends reports.
 */
#include "platform/testing/ScriptedExpansionFiles.h"

#include "platform/core/MainQueue.h"
#include "platform/device/ExpansionFilesEvent.h"

namespace platform {

void ScriptedExpansionFiles::install(const std::shared_ptr<ScriptedExpansionFiles>& files)
{
    ExpansionFiles::setFactory([files](const ExpansionFilesConfig&) { return files; });
}

void ScriptedExpansionFiles::getStatus(int mainVersion, int patchVersion)
{
    // Logged even when answerStatus is off, so a test can check a request that goes unanswered.
    statusRequests.emplace_back(mainVersion, patchVersion);
    if (!answerStatus)
        return;
    // The queued task holds only a weak reference, so it does not prolong the service's life and
    // does nothing if the service is gone by then.
    std::weak_ptr<ScriptedExpansionFiles> weak = sharedAs<ScriptedExpansionFiles>();
    postToMain([weak] {
        // mainPresent is read when the task runs, not when the status was requested, so a change
        // made in between shows in the answer.
        if (auto self = weak.lock())
            self->sendStatus(self->mainPresent);
    });
}

void ScriptedExpansionFiles::startDownload(const std::string& publicKey)
{
    downloads.push_back(publicKey);
}

std::optional<std::string> ScriptedExpansionFiles::lookup(const std::string& pathInArchive)
{
    lookups.push_back(pathInArchive);
    // find() leaves the map unchanged on a miss, and an entry with an empty string still counts as
    // found.
    auto it = files.find(pathInArchive);
    if (it == files.end())
        return std::nullopt;
    return it->second;
}

void ScriptedExpansionFiles::sendProgress(const std::string& percent, const std::string& timeremaining)
{
    auto e = ExpansionFilesEvent::progressReport(percent, {}, timeremaining, {});
    // Holds the service through the dispatch, in case a listener releases the last other
    // reference; the other senders do the same.
    auto keep = shared_from_this();
    dispatchEvent(e);
}

void ScriptedExpansionFiles::sendState(const std::string& state)
{
    auto e = ExpansionFilesEvent::stateReport(state);
    auto keep = shared_from_this();
    dispatchEvent(e);
}

void ScriptedExpansionFiles::sendStatus(bool main, bool patch, const std::string& status)
{
    auto e = ExpansionFilesEvent::statusReport(status, main, patch);
    auto keep = shared_from_this();
    dispatchEvent(e);
}

} // namespace platform
