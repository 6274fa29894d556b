#pragma once

#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>

namespace platform {
class ExpansionFiles;
class ExpansionFilesEvent;
class MouseEvent;
class MovieClip;
class TextField;
} // namespace platform

namespace app {

// The store edition's download screen for the main expansion file: a progress bar, the percentage
// and the time left, driven by the expansion-file service's reports. A failed download shows an
// alert that offers a retry, and the screen's own panel ("failurePanel") keeps saying why with a
// retry button ("retryButton") once the alert is gone, until the download goes on again. The screen
// stays and keeps listening, so a later "Completed" still completes. The owner removes the screen from
// the display list before destroy.
class OBBDownloadManager : public platform::Sprite {
public:
    static constexpr const char* SKIN = "OBBDownloadManangerView";

    static constexpr const char* FAILED_TITLE = "Failed to download OBB";
    static constexpr const char* FAILED_MESSAGE = "Try again later";
    static constexpr const char* FAILED_INTERNET_TITLE = "Failed to retrieve OBB";
    static constexpr const char* FAILED_INTERNET_MESSAGE = "No internet connection";
    static constexpr const char* OK_BUTTON = "OK";
    static constexpr const char* RETRY_BUTTON = "Retry";

    // Builds the screen from the default symbol library, its edge borders at the screen's edges in
    // the design space (the screen is not on the stage yet).
    explicit OBBDownloadManager(std::shared_ptr<platform::ExpansionFiles> expansionFiles);
    ~OBBDownloadManager() override;

    // Shows 0% with no time, listens for the reports and starts the download with the key.
    void beginDownload(const std::string& publicKey);
    void destroy();

    std::shared_ptr<platform::ExpansionFiles> expansionFiles;
    std::shared_ptr<platform::MovieClip> view;
    // Sent once, when the download has completed.
    platform::Signal<> completeSignal;

private:
    void showProgress(double fraction, const std::string& timeText);
    void onProgress(platform::ExpansionFilesEvent& e);
    void onState(platform::ExpansionFilesEvent& e);
    void stopListening();
    void alertWithRetry(const char* title, const char* message);
    void showFailure(const char* title, const char* message);
    void hideFailure();
    void retry();
    void onRetryPressed(platform::MouseEvent& e);

    std::string _publicKey;
    bool _listening = false;
    std::shared_ptr<platform::DisplayObject> _failurePanel;
    std::shared_ptr<platform::Sprite> _retryButton;
};

} // namespace app
