#pragma once

#include "app/ZimzamGenericAndroid.h"

namespace platform {
class ExpansionFiles;
class ExpansionFilesEvent;
} // namespace platform

namespace app {

class OBBDownloadManager;
class OBBStatusRequest;

// The store edition's document class. Its videos live in the main expansion file: on a device it
// asks for that file's status before anything else is built, shows the download screen while the
// file is missing and asks again when a download completes; only a report that the file is there
// starts the system. It builds a GooglePlayConfig in place of Config and has no orientation fix.
class ZimzamGooglePlay : public ZimzamGenericAndroid {
public:
    static constexpr int VERSION_CODE = 1006001;
    // Kept as it has always read; the base class's check, which runs first, is the one that fires.
    static constexpr const char* SECOND_STORE_INSTANCE_ERROR = "Multiple applications cannot exist";

    static std::shared_ptr<ZimzamGooglePlay> instance() { return _storeInstance.lock(); }
    static void resetStatics();

    explicit ZimzamGooglePlay(LoaderInfo loaderInfo);
    ~ZimzamGooglePlay() override;

    void construct() override;
    void postStageInit() override;
    void initConfig() override;
    void destroy() override;

    virtual void initOBBDownload();
    virtual void expansionFilesStatusHandler(platform::ExpansionFilesEvent& e);
    virtual void onOBBDownloadComplete();

    // The store's public key for the app, handed to the download.
    std::string storePublicKey;
    // Made only when the check runs (on a device); empty in a desktop run.
    std::shared_ptr<platform::ExpansionFiles> expansionFiles;
    std::shared_ptr<OBBDownloadManager> obbDownloadManager;

private:
    void requestStatus();
    void dropDownloadScreen();

    // Watches each status request, so a report that never comes ends in an alert with a retry.
    std::unique_ptr<OBBStatusRequest> _statusRequest;
    static inline std::weak_ptr<ZimzamGooglePlay> _storeInstance;
};

} // namespace app
