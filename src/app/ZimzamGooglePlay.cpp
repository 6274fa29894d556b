/*
 * Holds back the start of the system on a device until a status report names a main expansion
 * file. postStageInit creates the service, listens and asks; the status handler then either calls
 * init or puts up a download screen, whose completion asks again, so control comes back to the
 * same handler. A desktop run goes straight to init and leaves expansionFiles null.
 */
#include "app/ZimzamGooglePlay.h"

#include "app/GooglePlayConfig.h"
#include "app/obb/ExpansionFileSettings.h"
#include "app/obb/OBBDownloadManager.h"
#include "app/obb/OBBStatusRequest.h"
#include "platform/core/Debug.h"
#include "platform/device/ExpansionFiles.h"
#include "platform/device/ExpansionFilesEvent.h"
#include "utils/RuntimeValues.h"

#include <stdexcept>

namespace app {

using platform::ExpansionFilesEvent;

void ZimzamGooglePlay::resetStatics()
{
    ZimzamGenericAndroid::resetStatics();
    _storeInstance.reset();
}

ZimzamGooglePlay::ZimzamGooglePlay(LoaderInfo loaderInfo)
    : ZimzamGenericAndroid(std::move(loaderInfo)), storePublicKey(ExpansionFileSettings::STORE_PUBLIC_KEY)
{
}

ZimzamGooglePlay::~ZimzamGooglePlay() = default;

void ZimzamGooglePlay::construct()
{
    ZimzamGenericAndroid::construct();
    if (!_storeInstance.expired())
        throw std::runtime_error(SECOND_STORE_INSTANCE_ERROR);
    _storeInstance = sharedAs<ZimzamGooglePlay>();
}

void ZimzamGooglePlay::postStageInit()
{
    if (runContext == RUN_CONTEXT_DESKTOP) {
        init();
        return;
    }
    platform::trace("OBB initing");
    expansionFiles = platform::ExpansionFiles::create(ExpansionFileSettings::config());
    // Listening starts before the first request, so an answer that comes at once still finds the
    // handler.
    expansionFiles->addEventListener(ExpansionFilesEvent::STATUS, this, &ZimzamGooglePlay::expansionFilesStatusHandler);
    _statusRequest = std::make_unique<OBBStatusRequest>(expansionFiles, VERSION_CODE);
    platform::trace("OBB get status...");
    requestStatus();
}

void ZimzamGooglePlay::requestStatus()
{
    _statusRequest->request();
}

void ZimzamGooglePlay::expansionFilesStatusHandler(ExpansionFilesEvent& e)
{
    platform::trace("OBB Status: " + e.status + " main: " + utils::RuntimeValues::toString(e.main) +
                    " patch: " + utils::RuntimeValues::toString(e.patch));
    // Main alone decides; patch is only logged. A repeated report with main set starts nothing
    // twice, as a second init does nothing.
    if (e.main)
        init();
    else
        initOBBDownload();
}

void ZimzamGooglePlay::initOBBDownload()
{
    platform::trace("OBB missing: initiating download...");
    // A request asked again after a time-out can be answered twice: one screen at a time.
    dropDownloadScreen();
    obbDownloadManager = std::make_shared<OBBDownloadManager>(expansionFiles);
    obbDownloadManager->completeSignal.add(this, &ZimzamGooglePlay::onOBBDownloadComplete);
    baseContainer->addChild(obbDownloadManager);
    obbDownloadManager->beginDownload(storePublicKey);
}

// Shared by a new download, a completed one and destroy, so it returns quietly when no screen is
// up. The screen leaves its parent before its own teardown.
void ZimzamGooglePlay::dropDownloadScreen()
{
    if (!obbDownloadManager)
        return;
    if (auto* parent = obbDownloadManager->parent())
        parent->removeChild(*obbDownloadManager);
    obbDownloadManager->destroy();
    obbDownloadManager.reset();
}

void ZimzamGooglePlay::onOBBDownloadComplete()
{
    dropDownloadScreen();
    requestStatus();
}

void ZimzamGooglePlay::initConfig()
{
    auto storeConfig = std::make_shared<GooglePlayConfig>(factoryConfigData(), rootLoaderInfo.applicationDomain);
    // The document owns the config, so a strong pointer kept in this lambda would form a cycle
    // that frees neither. expansionFiles is looked up at each call, giving null in a desktop run
    // or once the document is gone.
    std::weak_ptr<ZimzamGooglePlay> weak = sharedAs<ZimzamGooglePlay>();
    storeConfig->setExpansionFiles([weak]() -> std::shared_ptr<platform::ExpansionFiles> {
        auto store = weak.lock();
        return store ? store->expansionFiles : nullptr;
    });
    config = storeConfig;
    config->setIsRetina(true);
}

void ZimzamGooglePlay::destroy()
{
    if (_statusRequest) {
        _statusRequest->destroy();
        _statusRequest.reset();
    }
    dropDownloadScreen();
    if (expansionFiles)
        expansionFiles->removeEventListener(ExpansionFilesEvent::STATUS, this,
                                            &ZimzamGooglePlay::expansionFilesStatusHandler);
    ZimzamGenericAndroid::destroy();
}

} // namespace app
