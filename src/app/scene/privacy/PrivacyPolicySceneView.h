#pragma once

#include "app/scene/webpage/WebPageSceneView.h"
#include "platform/net/HttpService.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class IOErrorEvent;
class LocationChangeEvent;
} // namespace platform

namespace app {

// The privacy page: the live policy from the web in a web view, with the text of the last good
// download kept in "privacyPolicy.dat" for when the device is offline, the built-in copy when there is
// no saved one, and a short offline text when the saved one cannot be read.
//
// One GET feeds both the web view and the saved copy. The fallback only moves forward (live, saved,
// built-in, offline text): an error while a fallback shows moves on to the next one and never back,
// and a failed fetch while the live page shows keeps the live page. Only a 2xx HTML answer is shown
// live, and it is saved once the view has shown it, when its text fits the file (65535 bytes); the
// file is replaced atomically, and a fallback while the write is under way, on this visit or a later
// one, shows the text being written.
// The page is reachable without the parents' gate, so the web view follows only links on the policy's
// own host and links within the page; mail links open with the system, every other link is ignored.
// Only a whole page from the policy's own host, which the layout can lay out, is shown live and saved:
// a redirect to another host, a body that may be cut short, an empty one or one over the layout's
// budgets shows the saved copy and leaves it as it is. A saved copy over the budgets is passed over
// for the built-in one.
class PrivacyPolicySceneView : public WebPageSceneView {
public:
    static constexpr const char* CACHE_FILE = "privacyPolicy.dat";
    static constexpr const char* OFFLINE_HTML =
        "<body><center>Loading privacy policy requires an internet connection.</center></body>";

    // What the web view was last given.
    enum class Showing { Nothing, Live, Saved, BuiltIn, Offline };

    PrivacyPolicySceneView(Args args, bool dynamic = true);

    // The policy's address; serves both the web view and the download. From defaultUrl().
    std::string url;
    // The settings' address (ServerSettings), read as the view is made.
    static std::string defaultUrl();
    const bool isDynamic;

    Showing showing() const { return _showing; }
    void destroy() override;

    // The cache file's path for writing (asynchronously unless sync) or reading; writes "Policy file
    // doesn't exist" when there is none yet.
    std::filesystem::path getSaveStream(bool write, bool sync = true) const;
    // Replaces the saved copy with the text, unless it is too long for the file (then the old copy
    // stays, with a debug line).
    void save(const std::string& text);

protected:
    void onFirstAddedToStage() override;

    void loadRemotePolicy();
    void loadSavedPolicy();
    void loadBakedPolicy();
    void loadOfflineText();

    void handleLoadComplete(const platform::HttpResponse& response);
    // The view has shown a page.
    void handleComplete(platform::Event& e);
    void handleIOErrorEvent(platform::IOErrorEvent& e);
    void handleErrorEvent(platform::ErrorEvent& e);
    void handleLocationChanging(platform::LocationChangeEvent& e);

private:
    // "" when the answer is the policy to show and save, else why not.
    std::string whyNotThePolicy(const platform::HttpResponse& r) const;
    // The next step after what shows now failed.
    void fallBack(const std::string& why);
    void show(Showing what, const std::string& html, const std::string& baseUrl = "");

    platform::HttpRequest loader;
    // The live page given to the view, until the view shows it (then saved) or refuses it.
    std::optional<std::string> _liveToSave;
    // Its address: the view shows it there once it has taken it.
    std::string _liveAddress;
    Showing _showing = Showing::Nothing;
};

} // namespace app
