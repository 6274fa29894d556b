/*
 * Shows a scene's skin, turns its named clips into navigation buttons, plays its music and can
 * swap the live skin for a bitmap of it. Construct builds the skin and buttons; activate and
 * deactivate start and stop the music; enable and disable switch the buttons. The config's pause
 * signal drives pause and unpause, which act only on views that are also IPausable. Button clicks
 * and dispatchComplete send keys on the navigation signal shared with the scene. Destroy undoes
 * all of this and drops the shared objects.
 */
#include "app/scene/core/view/KobbleSceneView.h"

#include "app/loading/IAssetProvider.h"
#include "app/model/Config.h"
#include "app/scene/core/view/IPausable.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/SnapshotHelper.h"
#include "app/utils/StageHelper.h"
#include "hive/scene/NavigationTable.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app {

using hive::SoundManager;

KobbleSceneView::KobbleSceneView(Args args)
    : navigationSignal(std::move(args.navigationSignal)), navigationTable(std::move(args.navigationTable)),
      assets(std::move(args.assets)), config(std::move(args.config)),
      sceneSubViewContainer(std::move(args.sceneSubViewContainer)), sceneSkinID(std::move(args.sceneSkinID))
{
}

KobbleSceneView::~KobbleSceneView() = default;

void KobbleSceneView::construct()
{
    // Kept as a weak reference to the view itself; a strong one would keep the view alive for
    // ever.
    rasterableContainer = sharedAs<platform::DisplayObjectContainer>();
    if (config)
        config->pausedStateChanged.add(this, &KobbleSceneView::onPausedStateChanged);
    if (!sceneSkinID.empty()) {
        sceneSkin = assets->getMovieClip(sceneSkinID);
        if (!sceneSkin)
            throw std::runtime_error("Could not make scene skin " + sceneSkinID + ": it is not a timeline clip");
        sceneSkin->gotoAndStop(1);
        addChild(sceneSkin);
    }
    // Must follow the adding of the skin, because buttons are looked up by instance name inside
    // it.
    init();
    // Edge borders are optional; without the left one the right one is left alone too.
    if (!sceneSkin)
        return;
    // An exception while aligning ends only this step, and the view stays usable.
    try {
        auto left = sceneSkin->getChildByName("leftEdgeBorder");
        if (!left)
            return;
        ScreenPositioningHelper::alignToScreenEdge(left, ScreenPositioningHelper::BOUNDS_LEFT);
        auto right = sceneSkin->getChildByName("rightEdgeBorder");
        if (!right)
            return;
        ScreenPositioningHelper::alignToScreenEdge(right, ScreenPositioningHelper::BOUNDS_RIGHT);
    } catch (const std::exception&) {
    }
}

void KobbleSceneView::init()
{
    if (!navigationTable)
        return;
    // Each navigation key doubles as the instance name of its button clip. The try sits inside the
    // loop so that one missing clip does not cost the other keys their buttons.
    for (const auto& key : navigationTable->getNavigationKeys()) {
        try {
            addMovieClipButton(key);
        } catch (const std::exception&) {
            DebugHelper::log("Caught Error :: Could not add movie clip button with stage instance with name " + key +
                             " within scene skin");
        }
    }
}

std::shared_ptr<platform::DisplayObjectContainer> KobbleSceneView::rootContainer()
{
    // Null for a view without a skin id, and again after destroy.
    return sceneSkin;
}

void KobbleSceneView::activate()
{
    hive::AbstractSceneView::activate();
    _activated = true;
    // The sound has to be registered under musicRef before it can be played by that name.
    if (!musicRef.empty())
        SoundManager::quickRegisterSound(musicRef, assets->getSound(musicRef));
    startBackgroundMusic();
    // A view that comes in while the app is paused starts paused.
    if (isPausable() && config && config->paused())
        pause();
}

// Stops the music before its sound is released. With _activated false, a later end of the app's
// pause does not start it again.
void KobbleSceneView::deactivate()
{
    hive::AbstractSceneView::deactivate();
    _activated = false;
    if (!musicRef.empty()) {
        stopBackgroundMusic();
        SoundManager::releaseSound(musicRef);
    }
}

void KobbleSceneView::bitmapViewOff()
{
    if (rasterisedContentView)
        setBitmapView(false);
}

void KobbleSceneView::bitmapViewOn()
{
    if (!rasterisedContentView)
        setBitmapView(true);
}

void KobbleSceneView::updateBitmapView()
{
    if (!rasterisedContentView)
        return;
    // Off before on: this makes the skin visible again and takes the old bitmap out of the view,
    // so the new picture shows the live skin and not the previous snapshot.
    bitmapViewOff();
    bitmapViewOn();
}

void KobbleSceneView::setBitmapView(bool on)
{
    // The picture is drawn before addRasterisedView runs, while the skin is still visible; hiding
    // the skin first would leave it out.
    if (on)
        addRasterisedView(factoryRasterisedView());
    else
        removeRasterisedView();
}

void KobbleSceneView::destroy()
{
    stopBackgroundMusic();
    // Done while sceneSkin and config are still held, as taking the bitmap down makes the skin
    // visible again.
    bitmapViewOff();
    navigationSignal.reset();
    navigationTable.reset();
    assets.reset();
    // The config is shared and can outlive the view, so the listener is removed before the pointer
    // is dropped.
    if (config)
        config->pausedStateChanged.remove(this, &KobbleSceneView::onPausedStateChanged);
    config.reset();
    if (sceneSkin) {
        // The skin may have been moved to another parent, and only a child of this view can be
        // removed here.
        if (sceneSkin->parent() == this)
            removeChild(*sceneSkin);
        sceneSkin.reset();
    }
    musicRef.clear();
    // Last registered, first run. A destroyer that throws is ignored so that the remaining ones
    // still run.
    for (auto it = buttonDestroyers.rbegin(); it != buttonDestroyers.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
        }
    }
    buttonDestroyers.clear();
    buttons.clear();
    hive::AbstractSceneView::destroy();
}

void KobbleSceneView::enable()
{
    hive::AbstractSceneView::enable();
    for (const auto& b : buttons)
        b->enable();
}

void KobbleSceneView::disable()
{
    hive::AbstractSceneView::disable();
    for (const auto& b : buttons)
        b->disable();
}

bool KobbleSceneView::isPausable() const
{
    // The answer depends on the actual class: a derived view opts in by also inheriting IPausable,
    // and for others pause and unpause do nothing.
    return dynamic_cast<const IPausable*>(this) != nullptr;
}

void KobbleSceneView::pause()
{
    if (!isPausable())
        return;
    stopBackgroundMusic();
    disable();
}

void KobbleSceneView::unpause()
{
    if (!isPausable())
        return;
    startBackgroundMusic();
    enable();
}

void KobbleSceneView::startBackgroundMusic()
{
    if (musicRef.empty())
        return;
    // Whatever occupies the music channel is stopped, including music that another view started,
    // so two tracks never overlap there.
    if (SoundManager::isChannelBusy(SoundManager::CHANNEL_MUSIC))
        SoundManager::stopChannel(SoundManager::CHANNEL_MUSIC);
    bgm = SoundManager::playSoundOnChannel(musicRef, SoundManager::CHANNEL_MUSIC, MUSIC_VOLUME, 0, 0, -1);
}

void KobbleSceneView::stopBackgroundMusic()
{
    if (!bgm)
        return;
    // The member is emptied before the sound is stopped, so a nested call finds nothing left to
    // stop.
    auto music = std::move(bgm);
    bgm.reset();
    SoundManager::stopSound(music);
}

SnapshotHelper::Span KobbleSceneView::snapshotSpan() const
{
    return SnapshotHelper::screenSpan(config ? config->rasterizableRect().width : 1440);
}

std::shared_ptr<platform::Bitmap>
KobbleSceneView::drawSnapshot(std::initializer_list<const platform::DisplayObject*> sources, double shiftX) const
{
    const auto span = snapshotSpan();
    // Without a config, or with a height of zero or less, 800 is used.
    const double height = config && config->rasterizableRect().height > 0 ? config->rasterizableRect().height : 800;
    // Rounded up so that a partly covered last column is kept: a width of 1422.2 gives 1423
    // pixels. A bitmap is at least one pixel wide.
    const int w = std::max(1, static_cast<int>(std::ceil(span.width)));
    const int h = static_cast<int>(std::ceil(height));
    // Opaque black, so places that no source covers come out black and not see-through.
    auto data = platform::BitmapData::create(w, h, false, 0xFF000000);
    const platform::Rectangle clip(0, 0, w, h);
    const auto shift = platform::Matrix::translation(shiftX, 0);

    // Back to whatever was set before afterwards (a shown panel keeps "high", the hidden-number game
    // "medium").
    auto stage = StageHelper::stage();
    const std::string found = stage ? stage->qualityName() : std::string();
    if (stage)
        StageHelper::setQuality("high");
    // Later sources are painted over earlier ones, and null sources are skipped.
    for (const auto* source : sources)
        if (source)
            data->draw(*source, shift, nullptr, &clip, true, platform::StageQuality::High);
    if (stage)
        StageHelper::setQuality(found);
    return std::make_shared<platform::Bitmap>(data, platform::PixelSnapping::Never, true);
}

void KobbleSceneView::disposeSnapshot()
{
    // Expects a snapshot to be present, which removeRasterisedView checks before calling.
    auto bitmap = std::move(rasterisedContentView);
    rasterisedContentView.reset();
    if (bitmap->parent())
        bitmap->parent()->removeChild(*bitmap);
    // Frees the pixels at once, even if something else still holds the bitmap.
    if (bitmap->bitmapData())
        bitmap->bitmapData()->dispose();
}

std::shared_ptr<platform::Bitmap> KobbleSceneView::factoryRasterisedView()
{
    // The whole screen width, side bands included, so nothing at the screen's edges is lost.
    auto own = rasterableContainer.lock();
    // The sub-scenes are drawn first, so the view's own content lies on top. If the left screen
    // edge is at x = -120, everything is shifted by +120 and the edge lands in pixel column 0;
    // addRasterisedView then puts the bitmap at -120, so the picture lies exactly over the
    // original.
    return drawSnapshot({sceneSubViewContainer.get(), own.get()}, -snapshotSpan().left);
}

void KobbleSceneView::addRasterisedView(std::shared_ptr<platform::Bitmap> bitmap)
{
    rasterisedContentView = std::move(bitmap);
    addChild(rasterisedContentView);
    // Its first pixel column is the left screen edge.
    rasterisedContentView->setX(snapshotSpan().left);
    if (sceneSkin)
        sceneSkin->setVisible(false);
}

void KobbleSceneView::removeRasterisedView()
{
    if (!rasterisedContentView)
        throw std::runtime_error("no rasterisedContentView");
    if (sceneSkin)
        sceneSkin->setVisible(true);
    disposeSnapshot();
}

std::shared_ptr<KobbleMobileMovieClipButton>
KobbleSceneView::addMovieClipButton(const std::string& instName, hive::MobileMovieClipButton::ClickHandler callback,
                                    hive::MobileMovieClipButton::ClickParams callbackParams)
{
    // Without a skin there is nothing to search, so the caller gets null; a missing clip, or a
    // child that is not a MovieClip, throws instead.
    if (!sceneSkin)
        return nullptr;
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(findChildByName(instName, *sceneSkin, true));
    if (!clip)
        throw std::runtime_error("Could not find button skin with instance name: " + instName);
    if (!callback) {
        // Held weakly so that a button does not keep the signal alive; once the signal is gone a
        // click does nothing.
        std::weak_ptr<NavigationSignal> signal = navigationSignal;
        callback = [signal](const hive::MobileMovieClipButton::ClickParams& params) {
            auto s = signal.lock();
            if (s && !params.empty())
                if (const auto* key = std::any_cast<std::string>(&params.front()))
                    s->dispatch(*key);
        };
    }
    // The default parameter is the instance name as a std::string, the type the default callback
    // looks for. A clip named "play" therefore sends the key "play".
    if (callbackParams.empty())
        callbackParams.emplace_back(instName);
    auto button = hive::MobileMovieClipButton::create<KobbleMobileMovieClipButton>(clip, std::move(callback),
                                                                                   std::move(callbackParams));
    // A new button ignores input until the view's enable reaches it.
    button->disable();
    pushButton(button);
    return button;
}

std::shared_ptr<platform::DisplayObject>
KobbleSceneView::findChildByName(const std::string& instName, const platform::DisplayObjectContainer& container,
                                 bool recurse)
{
    // A direct child is preferred to a deeper one of the same name, and with recurse false only
    // direct children count.
    std::shared_ptr<platform::DisplayObject> result = container.getChildByName(instName);
    if (result || !recurse)
        return result;
    for (const auto& child : container.children())
        if (child && child->isContainer())
            result = findChildByName(instName, static_cast<const platform::DisplayObjectContainer&>(*child), true);
    return result;
}

void KobbleSceneView::dispatchComplete()
{
    // Music and input are shut off before the key goes out, because the navigation it triggers may
    // replace this view during the dispatch.
    deactivate();
    disable();
    if (navigationSignal)
        navigationSignal->dispatch("next");
}

void KobbleSceneView::onPausedStateChanged()
{
    if (!config)
        return;
    // Pausing applies at any time, but resuming only to an activated view; otherwise the end of a
    // pause would start the music of a view that is not active.
    if (config->paused())
        pause();
    else if (_activated)
        unpause();
}

} // namespace app
