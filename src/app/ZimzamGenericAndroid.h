#pragma once

#include "app/data/StatsRecord.h"
#include "app/utils/DeviceInfo.h"
#include "app/utils/DocumentStatics.h"
#include "platform/display/Sprite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace platform {
class Event;
class KeyboardEvent;
class Stage;
class StageOrientationEvent;
class SymbolLibrary;
class Timer;
} // namespace platform

namespace app {

class Config;
class DebugHelper;
class IFullScreenHelper;
class RootScene;

// What the runtime hands the document class when it makes it: the stage it will be added to, the
// symbol library that classes and symbols are found in (the application domain), and the folder of
// the built assets, where the embedded configuration lies.
struct LoaderInfo {
    std::shared_ptr<platform::Stage> stage;
    platform::SymbolLibrary* applicationDomain = nullptr;
    std::filesystem::path assetsDir;
};

// The plain edition's document class, the app's entry point. Made once (create), it reads the
// device's identity, picks the full-screen mode and waits to be added to the stage; then it scales
// the 1280 by 800 design space to the screen, builds the system in a fixed order (init) and answers
// the application's activation, deactivation and exit and the back key.
//
// Every step is a virtual operation, in the order start-up runs them, so an edition or a test can
// replace or watch any one of them. The device, the expansion files and the full-screen extension
// come through the platform's replaceable services; times come from the platform clock.
class ZimzamGenericAndroid : public platform::Sprite {
public:
    static constexpr double WIDTH = 1280;
    static constexpr double HEIGHT = 800;
    static constexpr unsigned RUN_CONTEXT_UNKNOWN = 0;
    static constexpr unsigned RUN_CONTEXT_DESKTOP = 1;
    static constexpr unsigned RUN_CONTEXT_DEVICE = 2;
    static constexpr unsigned BACK_KEY = 16777238;
    static constexpr int ORIENTATION_FIX_MS = 1000;
    // Where the embedded configuration lies among the built assets.
    static constexpr const char* CONFIG_FILE = "config/ConfigXML.xml";
    // Kept as it has always read.
    static constexpr const char* SECOND_INSTANCE_ERROR = "Mulitple applications cannot exist";

    // The screen scale of the design space; 1 until the first resize. These four are the ones of
    // DocumentStatics, which the views read.
    static inline double& scaleFactor = DocumentStatics::scaleFactor;
    // Unset until read, and when no device information came back (a desktop test run).
    static inline std::optional<DeviceInfo>& deviceInfo = DocumentStatics::deviceInfo;
    static inline bool& isKindleFirePhone = DocumentStatics::isKindleFirePhone;
    static inline bool& isKindleFire2ndGen = DocumentStatics::isKindleFire2ndGen;
    static inline bool isKindleNeedsRotationHack = false;

    // The one document object, or null.
    static std::shared_ptr<ZimzamGenericAndroid> instance() { return _instance.lock(); }
    // Back to a fresh process (between tests).
    static void resetStatics();

    // Makes the document class (or an edition or a test's subclass of it) and runs its construction.
    // Throws std::runtime_error(SECOND_INSTANCE_ERROR) while another one exists.
    template <class T, class... Args>
    static std::shared_ptr<T> create(LoaderInfo loaderInfo, Args&&... args)
    {
        auto made = std::make_shared<T>(std::move(loaderInfo), std::forward<Args>(args)...);
        made->construct();
        return made;
    }

    // Use create: construction runs overridable steps, so it is a second phase.
    explicit ZimzamGenericAndroid(LoaderInfo loaderInfo);
    ~ZimzamGenericAndroid() override;

    // --- construction and stage set-up ------------------------------------------------------------
    virtual void construct();
    virtual void initDeviceInfo();
    virtual void deviceHacks() {}
    virtual void initFullScreenMode();
    virtual void stageInit(platform::Event& e);
    // Scales and centres the base container on the full-screen helper's size. A height that is no
    // number or not above 0 (a minimised window) leaves everything as it was.
    virtual void resize();
    void onStageResize(platform::Event&) { resize(); }
    virtual void postStageInit();

    // --- the start of the system (a second call does nothing) --------------------------------------
    virtual void init();
    virtual void initConfig();
    virtual std::shared_ptr<pugi::xml_document> factoryConfigData();
    virtual void initRootScene();
    virtual void onWillActivateRootScene() {}
    virtual void initTracking();

    // --- device events -----------------------------------------------------------------------------
    virtual void handleOrientationChanging(platform::StageOrientationEvent& e);
    virtual void handleKeyDown(platform::KeyboardEvent& e);
    virtual void handleActivateApplication(platform::Event& e);
    virtual void handleDeactivateApplication(platform::Event& e);
    virtual void handleExitApplication(platform::Event& e);

    // --- ending ------------------------------------------------------------------------------------
    virtual void exit();
    // Flushes the sound, writes what the statistics still have queued, closes their file, and ends
    // the application.
    virtual void onGameOver();
    virtual void logGameEnd();
    // Tears the system down; the launcher runs it once the loop has stopped.
    virtual void destroy();

    bool initialised() const { return _initialised; }

    LoaderInfo rootLoaderInfo;
    std::shared_ptr<platform::Sprite> baseContainer;
    unsigned runContext = RUN_CONTEXT_UNKNOWN;
    std::shared_ptr<RootScene> rootScene;
    std::shared_ptr<Config> config;
    bool releaseBuild = true;
    std::shared_ptr<DebugHelper> debugHelper;
    bool activated = false;
    bool didMuteOnSuspend = false;
    // Whether the last deactivation paused the channels, so an activation without one (the first)
    // resumes nothing.
    bool didPauseOnSuspend = false;
    std::string date;
    std::optional<StatsRecord> statsParams;
    std::unique_ptr<IFullScreenHelper> fullScreenHelper;

protected:
    platform::Stage& theStage() const;
    void startOrientationFix();
    void checkOrientation(platform::Event&);

    bool _initialised = false;
    bool _listeningForOrientation = false;
    std::shared_ptr<platform::Timer> _orientationTimer;
    std::optional<std::string> _lastDeviceOrientation;

private:
    static inline std::weak_ptr<ZimzamGenericAndroid> _instance;
};

} // namespace app
