/*
 * Turns the expansion-file service's events into what the download screen shows. Progress events
 * move the bar and the texts, while state events finish the screen, resume a paused download or
 * show a failure with two ways to retry. The flag _listening ties these together: it is set by
 * beginDownload, cleared on completion or destroy, and retries work only while it is set. The
 * stored key lets a retry start the same download again.
 */
#include "app/obb/OBBDownloadManager.h"

#include "app/utils/AndroidExtensions.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "platform/core/Debug.h"
#include "platform/device/ExpansionFiles.h"
#include "platform/device/ExpansionFilesEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace app {

namespace {

using platform::ExpansionFilesEvent;

// The whole number at the start of the percentage once its "%" signs are gone ("45.9%" is 45),
// or nothing when it holds none.
std::optional<double> leadingWholeNumber(std::string text)
{
    // For "45.9%" the sign is removed, the digit loop reads 4 and 5, and it stops at the point
    // with 45.
    std::string kept;
    for (char c : text)
        if (c != '%')
            kept += c;
    std::size_t i = 0;
    while (i < kept.size() && std::isspace(static_cast<unsigned char>(kept[i])))
        ++i;
    std::size_t signAt = i;
    if (i < kept.size() && (kept[i] == '-' || kept[i] == '+'))
        ++i;
    std::size_t digitsAt = i;
    double value = 0;
    while (i < kept.size() && std::isdigit(static_cast<unsigned char>(kept[i])))
        value = value * 10 + (kept[i++] - '0');
    // No digit was read, as in an empty text or a lone "-". This also keeps the sign test below
    // from indexing past the text.
    if (i == digitsAt)
        return std::nullopt;
    return kept[signAt] == '-' ? -value : value;
}

// floor of a product of a fraction read from a whole percentage: 0.29 * 100 is 28.999999999999996
// in binary, which must still read 29.
double floorOf(double x)
{
    return std::floor(x + 1e-9);
}

} // namespace

OBBDownloadManager::OBBDownloadManager(std::shared_ptr<platform::ExpansionFiles> files)
    : expansionFiles(std::move(files))
{
    view = platform::SymbolLibrary::defaultLibrary().createMovieClip(SKIN);
    if (!view)
        throw std::runtime_error(std::string("library symbol \"") + SKIN + "\" is not a clip");
    addChild(view);
    ScreenPositioningHelper::alignToScreenEdge(view->getChildByName("leftEdgeBorder"),
                                               ScreenPositioningHelper::BOUNDS_LEFT, 0, 0);
    ScreenPositioningHelper::alignToScreenEdge(view->getChildByName("rightEdgeBorder"),
                                               ScreenPositioningHelper::BOUNDS_RIGHT, 0, 0);
    // The panel and its button are optional in the skin. Without them the pointers stay null and
    // the alert is the only way to retry.
    _failurePanel = view->getChildByName("failurePanel");
    if (auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(_failurePanel)) {
        panel->setVisible(false);
        _retryButton = std::dynamic_pointer_cast<platform::Sprite>(panel->getChildByName("retryButton"));
    }
    if (_retryButton) {
        _retryButton->setButtonMode(true);
        _retryButton->setMouseChildren(false);
        _retryButton->addEventListener(platform::MouseEvent::CLICK, this, &OBBDownloadManager::onRetryPressed);
    }
}

OBBDownloadManager::~OBBDownloadManager()
{
    // The service is shared and can outlive the screen, so the listeners that point at this object
    // must go before it does.
    stopListening();
}

void OBBDownloadManager::beginDownload(const std::string& publicKey)
{
    _publicKey = publicKey;
    showProgress(0, {});
    // A second call keeps the listeners already in place, so a report is not handled twice. They
    // are added before the download starts, so that a report sent during startDownload is heard.
    if (!_listening) {
        expansionFiles->addEventListener(ExpansionFilesEvent::PROGRESS, this, &OBBDownloadManager::onProgress);
        expansionFiles->addEventListener(ExpansionFilesEvent::STATE, this, &OBBDownloadManager::onState);
        _listening = true;
    }
    expansionFiles->startDownload(publicKey);
}

void OBBDownloadManager::showProgress(double fraction, const std::string& timeText)
{
    if (!view)
        return;
    if (auto bar = std::dynamic_pointer_cast<platform::MovieClip>(view->getChildByName("progressBar"))) {
        // With 200 frames, 45% gives frame 90. At 0% the product is 0, which the clamp raises to
        // 1, the first frame of a clip; values above 100% stay on the last frame.
        double frame = floorOf(fraction * bar->totalFrames());
        bar->gotoAndStop(static_cast<int>(std::clamp(frame, 1.0, static_cast<double>(bar->totalFrames()))));
    }
    if (auto progress = std::dynamic_pointer_cast<platform::TextField>(view->getChildByName("progress")))
        progress->setText(std::to_string(static_cast<long long>(floorOf(fraction * 100))) + "%");
    if (auto timeLeft = std::dynamic_pointer_cast<platform::TextField>(view->getChildByName("timeLeft")))
        timeLeft->setText(timeText);
}

void OBBDownloadManager::onProgress(ExpansionFilesEvent& e)
{
    // A report without a readable percentage changes nothing, so a failure panel on show stays up.
    auto whole = leadingWholeNumber(e.percent);
    if (!whole)
        return;
    // Progress means the download is running again, whichever way it was restarted, so the failure
    // text no longer holds.
    hideFailure();
    showProgress(*whole / 100, e.timeremaining);
}

void OBBDownloadManager::onState(ExpansionFilesEvent& e)
{
    if (e.state == ExpansionFilesEvent::STATE_COMPLETED) {
        DebugHelper::log("OBB state: Completed");
        // Listening ends before the signal goes out, so a repeated report cannot send it twice and
        // a retry from an alert still open does nothing.
        stopListening();
        completeSignal.dispatch();
    } else if (e.state == ExpansionFilesEvent::STATE_FAILED) {
        DebugHelper::log("OBB state: Failed");
        alertWithRetry(FAILED_TITLE, FAILED_MESSAGE);
    } else if (e.state == ExpansionFilesEvent::STATE_FAILED_INTERNET) {
        DebugHelper::log("OBB state: No internet connection");
        alertWithRetry(FAILED_INTERNET_TITLE, FAILED_INTERNET_MESSAGE);
    } else if (e.state == ExpansionFilesEvent::STATE_PAUSED) {
        DebugHelper::log("OBB state: Paused - attempting to resume");
        // A pause is not shown to the player: the download is asked to go on at once and the
        // screen stays as it is.
        expansionFiles->resumeDownload();
    }
}

// The alert's first button only acknowledges; the second starts the download again, and so does the
// screen's own button once the alert is gone, so a failure is never a dead end. Neither does anything
// once the screen has completed or been destroyed.
void OBBDownloadManager::alertWithRetry(const char* title, const char* message)
{
    // The panel is filled before the alert is tried, so the reason and the retry button are there
    // even when showing the alert throws.
    showFailure(title, message);
    // The alert can stay open longer than the screen lives. A weak pointer neither keeps the
    // screen alive nor leaves the callback with a dangling one.
    std::weak_ptr<OBBDownloadManager> weak = sharedAs<OBBDownloadManager>();
    auto retry = [weak] {
        if (auto self = weak.lock())
            self->retry();
    };
    try {
        AndroidExtensions::getInstance()->showAlert(title, message, OK_BUTTON, {}, std::string(RETRY_BUTTON), retry);
    } catch (const std::exception& error) {
        platform::trace(std::string("OBBDownloadManager: cannot show the alert \"") + title + "\": " + error.what());
    }
}

void OBBDownloadManager::showFailure(const char* title, const char* message)
{
    if (!_failurePanel)
        return;
    auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(_failurePanel);
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName("failureTitle")))
        field->setText(title);
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName("failureMessage")))
        field->setText(message);
    // The panel takes the time left's place: there is no time left to tell.
    if (auto timeLeft = std::dynamic_pointer_cast<platform::TextField>(view->getChildByName("timeLeft")))
        timeLeft->setText({});
    _failurePanel->setVisible(true);
}

void OBBDownloadManager::hideFailure()
{
    if (_failurePanel)
        _failurePanel->setVisible(false);
}

void OBBDownloadManager::retry()
{
    // False before beginDownload and after completion or destroy, so a late press on the alert's
    // button cannot start another download.
    if (!_listening)
        return;
    hideFailure();
    // The bar and percentage keep their last values until the next progress report; only
    // beginDownload sets them back to 0.
    expansionFiles->startDownload(_publicKey);
}

void OBBDownloadManager::onRetryPressed(platform::MouseEvent&)
{
    // A click counts only while the panel is showing, so it cannot restart a download that is
    // under way.
    if (_failurePanel && _failurePanel->visible())
        retry();
}

void OBBDownloadManager::stopListening()
{
    // Completion, destroy and the destructor all come here, so a repeated call has to be harmless.
    if (!_listening || !expansionFiles)
        return;
    expansionFiles->removeEventListener(ExpansionFilesEvent::PROGRESS, this, &OBBDownloadManager::onProgress);
    expansionFiles->removeEventListener(ExpansionFilesEvent::STATE, this, &OBBDownloadManager::onState);
    _listening = false;
}

void OBBDownloadManager::destroy()
{
    // Each step tests or clears what it uses, so destroy can be called again. The button's
    // listener is removed before the pointer to the button is dropped.
    completeSignal.removeAll();
    stopListening();
    if (_retryButton)
        _retryButton->removeEventListener(platform::MouseEvent::CLICK, this, &OBBDownloadManager::onRetryPressed);
    _retryButton.reset();
    _failurePanel.reset();
    if (view) {
        // The view is removed only if it is still a child of this screen, since it is public and
        // may have been moved elsewhere.
        if (view->parent() == this)
            removeChild(view);
        view.reset();
    }
}

} // namespace app
