#pragma once

#include "app/signals/NavigationSignal.h"
#include "app/utils/SnapshotHelper.h"
#include "hive/scene/AbstractSceneView.h"
#include "hive/ui/MobileMovieClipButton.h"

#include <initializer_list>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace hive {
class ISoundInstance;
class NavigationTable;
} // namespace hive

namespace app {

class Config;
class IAssetProvider;
class KobbleMobileMovieClipButton;

// Every scene view of the app: the skin made from the scene's skin id, a navigation button for each
// navigation key the skin has a clip for, the skin's edge borders moved to the real screen edges,
// background music from activation to deactivation, the pause flag (for views that are IPausable),
// and a still snapshot that can stand in for the live content.
//
// Made in two steps so that subclasses can hold their own data before the set-up hook runs:
// create<T>(...) constructs (storing arguments only), then construct() subscribes to the pause flag,
// makes the skin, runs init() and aligns the edge borders.
class KobbleSceneView : public hive::AbstractSceneView {
public:
    struct Args {
        std::shared_ptr<IAssetProvider> assets;
        std::shared_ptr<NavigationSignal> navigationSignal;
        std::shared_ptr<hive::NavigationTable> navigationTable;
        std::shared_ptr<Config> config;
        // The scene's child-scene container, drawn first into the snapshot.
        std::shared_ptr<platform::DisplayObjectContainer> sceneSubViewContainer;
        // Empty: no skin.
        std::string sceneSkinID;
    };

    static constexpr double MUSIC_VOLUME = 0.1;

    explicit KobbleSceneView(Args args);
    ~KobbleSceneView() override;

    template <class T = KobbleSceneView, class... A>
    static std::shared_ptr<T> create(A&&... args)
    {
        auto view = std::make_shared<T>(std::forward<A>(args)...);
        static_cast<KobbleSceneView&>(*view).construct();
        return view;
    }

    // The skin (none without one).
    std::shared_ptr<platform::DisplayObjectContainer> rootContainer() override;
    void activate() override;
    void deactivate() override;
    void bitmapViewOff();
    void bitmapViewOn();
    // A fresh snapshot when one is shown.
    void updateBitmapView();
    void setBitmapView(bool on);
    void destroy() override;
    void enable() override;
    void disable() override;
    // Only for views that are IPausable: music off and disabled / music on and enabled.
    virtual void pause();
    virtual void unpause();
    virtual void startBackgroundMusic();
    void stopBackgroundMusic();

    const std::shared_ptr<platform::MovieClip>& skin() const { return sceneSkin; }
    const std::shared_ptr<platform::Bitmap>& snapshot() const { return rasterisedContentView; }
    const std::shared_ptr<hive::ISoundInstance>& backgroundMusic() const { return bgm; }
    // The navigation buttons and the buttons subclasses added, in the order they came.
    const std::vector<std::shared_ptr<hive::IEnablable>>& viewButtons() const { return buttons; }

    // The named-child lookup the navigation buttons use: a direct child of that name, else (when
    // recursing) the answer of the last container child, each container child's answer replacing the
    // one before. Not a full search: the activity wheel's items rely on staying out of its reach.
    static std::shared_ptr<platform::DisplayObject> findChildByName(const std::string& instName,
                                                                    const platform::DisplayObjectContainer& container,
                                                                    bool recurse = true);

protected:
    // Steps 2 to 5 of the construction; create() calls it once.
    void construct();
    // The subclasses' set-up hook; the base makes the navigation buttons.
    virtual void init();

    virtual std::shared_ptr<platform::Bitmap> factoryRasterisedView();
    virtual void addRasterisedView(std::shared_ptr<platform::Bitmap> bitmap);
    virtual void removeRasterisedView();
    // An opaque black bitmap of the whole screen's width holding the sources drawn in their own
    // coordinates, shifted right by shiftX, at stage quality "high" (the quality found is restored).
    std::shared_ptr<platform::Bitmap> drawSnapshot(std::initializer_list<const platform::DisplayObject*> sources,
                                                   double shiftX) const;
    // Takes the snapshot off the display list and frees its pixels.
    void disposeSnapshot();

    // None without a skin; throws "Could not find button skin with instance name: " + name when the
    // lookup does not reach such a clip. The button starts disabled.
    std::shared_ptr<KobbleMobileMovieClipButton>
    addMovieClipButton(const std::string& instName, hive::MobileMovieClipButton::ClickHandler callback = nullptr,
                       hive::MobileMovieClipButton::ClickParams callbackParams = {});
    // A button that is enabled and disabled with the view and destroyed with it (any kind with a
    // destroy()).
    template <class T>
    void pushButton(const std::shared_ptr<T>& button)
    {
        buttons.push_back(button);
        buttonDestroyers.push_back([b = button.get()] { b->destroy(); });
    }
    // Deactivates, disables and sends "next".
    void dispatchComplete();
    virtual void onPausedStateChanged();
    bool isPausable() const;
    // The real screen's width in design units, from its left edge.
    SnapshotHelper::Span snapshotSpan() const;

    std::shared_ptr<NavigationSignal> navigationSignal;
    std::shared_ptr<hive::NavigationTable> navigationTable;
    std::shared_ptr<IAssetProvider> assets;
    std::shared_ptr<Config> config;
    std::shared_ptr<platform::MovieClip> sceneSkin;
    std::shared_ptr<platform::Bitmap> rasterisedContentView;
    // Drawn into the snapshot after the child scenes: the view itself unless a subclass sets another.
    std::weak_ptr<platform::DisplayObjectContainer> rasterableContainer;
    std::shared_ptr<platform::DisplayObjectContainer> sceneSubViewContainer;
    std::string sceneSkinID;
    std::string musicRef;
    std::shared_ptr<hive::ISoundInstance> bgm;
    std::vector<std::shared_ptr<hive::IEnablable>> buttons;
    std::vector<std::function<void()>> buttonDestroyers;
    // From activate to deactivate: un-pausing reaches only views of active scenes.
    bool _activated = false;
};

} // namespace app
