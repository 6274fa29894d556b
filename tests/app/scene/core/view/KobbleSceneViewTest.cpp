/*
 * Drives scene views on a test stage and checks their effect on the objects they share: the
 * navigation signal, the music channel, the config's pause flag and the layer of child scenes. A
 * view is built from a skin name, enabled so that its buttons work, activated so that its music
 * starts, and destroyed before the test ends. Two small subclasses add a music reference and
 * pausing, so views over one skin can be compared with and without them. Sound counts come from
 * static functions of the sound manager, so they cover more than the view under test.
 */
#include "../../SceneTestSupport.h"

#include "app/loading/AssetProvider.h"
#include "app/scene/core/view/IPausable.h"
#include "app/scene/core/view/KobbleSceneView.h"
#include "app/utils/DebugHelper.h"
#include "hive/scene/NavigationTable.h"
#include "platform/core/Debug.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/graphics/BitmapData.h"
#include "platform/timeline/MovieClip.h"

using namespace app;
using hive::SoundManager;

namespace {

// Plays the hub's music; pauses with the app only when it is pausable.
class MusicView : public KobbleSceneView {
public:
    using KobbleSceneView::KobbleSceneView;
    using KobbleSceneView::removeRasterisedView;

protected:
    void init() override
    {
        KobbleSceneView::init();
        musicRef = "MUSIC_hub";
    }
};

// Both bases take part in pausing: the overrides forward to the view's own pause and unpause, and
// deriving from IPausable is what sets this class apart from MusicView in the pause test.
class PausableView : public MusicView, public IPausable {
public:
    using MusicView::MusicView;
    void pause() override { MusicView::pause(); }
    void unpause() override { MusicView::unpause(); }
};

class KobbleSceneViewTest : public scenetest::SceneFixture {
protected:
    KobbleSceneViewTest()
    {
        makeConfig();
        // The key is registered before a test builds a view, because buttons are looked up while
        // the view is being constructed.
        table->registerNavigation("go", "somewhere");
        signal->add(this, &KobbleSceneViewTest::onKey);
    }

    template <class T = KobbleSceneView>
    std::shared_ptr<T> view(const std::string& skin)
    {
        // Views made in one test share the same signal, table, config and child layer, so
        // listeners left behind by one show up in the counts taken for another.
        return KobbleSceneView::create<T>(KobbleSceneView::Args{assets, signal, table, config, children, skin});
    }
    void onKey(std::string key) { keys.push_back(key); }

    int musicPlaying() const { return SoundManager::getChannelActiveSoundCount(SoundManager::CHANNEL_MUSIC); }

    std::shared_ptr<AssetProvider> assets = std::make_shared<AssetProvider>(library);
    std::shared_ptr<NavigationSignal> signal = std::make_shared<NavigationSignal>();
    std::shared_ptr<hive::NavigationTable> table = std::make_shared<hive::NavigationTable>();
    std::shared_ptr<platform::Sprite> children = std::make_shared<platform::Sprite>();
    std::vector<std::string> keys;
};

} // namespace

TEST_F(KobbleSceneViewTest, ConstructionCases)
{
    struct Case {
        const char* skin;
        bool button;
        // x of the borders after construction (NaN: no such border).
        double left;
        double right;
    };
    // NaN is unequal to every number, itself included, so it can't clash with a real border
    // position; it has to be detected with isnan.
    constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"", false, NONE, NONE},
        // Design left edge minus the band, right edge plus the band.
        {"TestSkinDirect", true, -BAND, 1280 + BAND},
        // Only under an earlier container: the later container's empty answer wins.
        {"TestSkinEarlier", false, NONE, NONE},
        {"TestSkinChain", true, NONE, NONE},
        // No left border: the right one stays where it was authored.
        {"TestSkinNoLeft", false, NONE, 700},
    };
    // The flag is static and outlives the test, so it is switched on for the loop that captures
    // traces and off again afterwards.
    DebugHelper::traceLogs = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        platform::TraceCapture trace;
        auto v = view(c.skin);
        EXPECT_EQ(v->viewButtons().size(), c.button ? 1u : 0u);
        if (!*c.skin) {
            EXPECT_EQ(v->rootContainer(), nullptr);
            EXPECT_EQ(v->numChildren(), 0);
        } else {
            EXPECT_EQ(v->rootContainer(), v->skin());
            EXPECT_EQ(v->skin()->currentFrame(), 1);
        }
        // An empty name builds no skin, so nothing is looked up and no error is expected. The
        // trace is due for a real skin without the button, here TestSkinEarlier and
        // TestSkinNoLeft.
        const bool lookupMissed = *c.skin && !c.button;
        EXPECT_EQ(trace.contains("Caught Error :: Could not add movie clip button with stage instance with name go "
                                 "within scene skin"),
                  lookupMissed);
        for (auto [name, x] : {std::pair{"leftEdgeBorder", c.left}, std::pair{"rightEdgeBorder", c.right}}) {
            auto border = v->skin() ? v->skin()->getChildByName(name) : nullptr;
            if (border && !std::isnan(x)) {
                EXPECT_EQ(border->x(), x) << name;
            }
        }
        if (c.button) {
            EXPECT_FALSE(v->viewButtons()[0]->isEnabled()) << "disabled until the view is enabled";
        }
        v->destroy();
    }
    DebugHelper::traceLogs = false;
}

TEST_F(KobbleSceneViewTest, ANavigationButtonSendsItsKeyOnceTheViewIsEnabled)
{
    auto v = view("TestSkinDirect");
    rt.stage().addChild(v);
    // The button is held here because its state is read directly after the view is enabled and
    // disabled.
    auto button = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(v->viewButtons().at(0));
    ASSERT_NE(button, nullptr);
    tap(*button);
    EXPECT_TRUE(keys.empty()) << "disabled";
    v->enable();
    tap(*button);
    EXPECT_EQ(keys, std::vector<std::string>{"go"});
    v->disable();
    EXPECT_FALSE(button->isEnabled());
    v->destroy();
}

TEST_F(KobbleSceneViewTest, MusicEmptiesTheMusicChannelAndStopsWithDeactivation)
{
    // Another music is already playing, so activation has something to push off the channel. The
    // channel count is 1 before and after, which is why the count by reference is needed to show
    // that the title music has gone.
    SoundManager::quickRegisterSound("MUSIC_title", assets->getSound("MUSIC_title"));
    SoundManager::playSoundOnChannel("MUSIC_title", SoundManager::CHANNEL_MUSIC, 1, 0, 0, -1);
    ASSERT_EQ(musicPlaying(), 1);

    auto v = view<MusicView>("TestSkinDirect");
    v->activate();
    EXPECT_EQ(musicPlaying(), 1);
    EXPECT_EQ(SoundManager::countSoundsPlayingWithRef("MUSIC_title"), 0);
    ASSERT_NE(v->backgroundMusic(), nullptr);
    EXPECT_DOUBLE_EQ(v->backgroundMusic()->volume(), KobbleSceneView::MUSIC_VOLUME);
    v->startBackgroundMusic();
    EXPECT_EQ(musicPlaying(), 1) << "at most one music of the view";

    v->deactivate();
    EXPECT_EQ(musicPlaying(), 0);
    // Deactivation also drops the registration of the view's sound, beyond silencing the channel.
    EXPECT_FALSE(SoundManager::soundIsRegistered("MUSIC_hub"));
    v->destroy();
}

TEST_F(KobbleSceneViewTest, OnlyPausableViewsFollowThePauseFlag)
{
    // The flag starts set, as at start-up.
    ASSERT_TRUE(config->paused());
    auto plain = view<MusicView>("TestSkinDirect");
    plain->enable();
    plain->activate();
    EXPECT_NE(plain->backgroundMusic(), nullptr);
    // The flag is switched off and on again so that the plain view meets a change in both
    // directions, not just the initial value.
    config->pauseOff();
    config->pauseOn();
    EXPECT_NE(plain->backgroundMusic(), nullptr) << "a plain view keeps its music";
    EXPECT_TRUE(plain->viewButtons()[0]->isEnabled());
    plain->deactivate();
    plain->destroy();

    auto pausable = view<PausableView>("TestSkinDirect");
    pausable->enable();
    pausable->activate();
    EXPECT_EQ(pausable->backgroundMusic(), nullptr) << "activated while paused: it starts paused";
    EXPECT_FALSE(pausable->isEnabled());
    config->pauseOff();
    EXPECT_NE(pausable->backgroundMusic(), nullptr);
    EXPECT_TRUE(pausable->viewButtons()[0]->isEnabled());
    EXPECT_EQ(musicPlaying(), 1);
    config->pauseOn();
    EXPECT_EQ(pausable->backgroundMusic(), nullptr);
    EXPECT_FALSE(pausable->viewButtons()[0]->isEnabled());
    EXPECT_EQ(musicPlaying(), 0);

    // Once deactivated (or only prepared), un-pausing leaves the view alone; pausing still reaches it.
    pausable->deactivate();
    // The flag is cleared after deactivation, so a view that still reacted would bring its music
    // back and enable itself.
    config->pauseOff();
    EXPECT_EQ(pausable->backgroundMusic(), nullptr);
    EXPECT_FALSE(pausable->isEnabled());
    // This view is neither enabled nor activated, so a full pause and un-pause must leave it
    // disabled and silent.
    auto prepared = view<PausableView>("TestSkinDirect");
    config->pauseOn();
    EXPECT_FALSE(prepared->isEnabled());
    config->pauseOff();
    EXPECT_FALSE(prepared->isEnabled());
    EXPECT_EQ(musicPlaying(), 0);

    // Two pausable views are still alive and the plain one is destroyed. Deactivating did not
    // remove the listener; destroying does, which brings the count to 0.
    EXPECT_EQ(config->pausedStateChanged.numListeners(), 2);
    pausable->destroy();
    prepared->destroy();
    EXPECT_EQ(config->pausedStateChanged.numListeners(), 0);
}

TEST_F(KobbleSceneViewTest, SnapshotCoversTheSideBandsAndKeepsTheQualityItFound)
{
    auto v = view<MusicView>("TestSkinDirect");
    // A child scene's art in the left band, outside the design space.
    auto band = std::make_shared<platform::Shape>();
    // The rectangle starts at -BAND and is BAND wide, so it ends at x 0 and red pixels in the
    // snapshot can come from the band alone.
    band->graphics().beginFill(0xFF0000);
    band->graphics().drawRect(-BAND, 0, BAND, 800);
    children->addChild(band);
    rt.stage().addChild(children);
    rt.stage().addChild(v);
    // Medium is set so that a quality left changed by the snapshot would be noticed below.
    rt.stage().setQuality("medium");

    v->bitmapViewOff(); // none shown: nothing happens
    v->bitmapViewOn();
    auto shot = v->snapshot();
    ASSERT_NE(shot, nullptr);
    v->bitmapViewOn();
    EXPECT_EQ(v->snapshot(), shot) << "one snapshot at a time";
    EXPECT_EQ(rt.stage().qualityName(), "medium");
    // The picture is the design width plus one band on either side. Its column 0 lies at design x
    // -BAND, so pixel (10, 10) falls in the red rectangle; the value is opaque red with alpha in
    // the top byte.
    EXPECT_EQ(shot->bitmapData()->width(), 1280 + 2 * BAND);
    EXPECT_EQ(shot->x(), -BAND);
    EXPECT_EQ(shot->bitmapData()->getPixel32(10, 10), 0xFFFF0000u)
        << std::hex << shot->bitmapData()->getPixel32(10, 10);
    EXPECT_FALSE(v->skin()->visible());

    v->updateBitmapView();
    // The local pointer keeps the old bitmap alive after the update, so its pixels can be seen to
    // have been disposed of.
    EXPECT_NE(v->snapshot(), shot);
    EXPECT_TRUE(shot->bitmapData()->disposed());
    v->bitmapViewOff();
    EXPECT_EQ(v->snapshot(), nullptr);
    EXPECT_TRUE(v->skin()->visible());
    // The one child left is the skin; the snapshot has been taken out of the view.
    EXPECT_EQ(v->numChildren(), 1);
    // Removing a snapshot when there is none throws, whereas bitmapViewOff accepts that state
    // quietly. The call is reachable because MusicView republishes the method.
    try {
        v->removeRasterisedView();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no rasterisedContentView");
    }
    v->destroy();
}

TEST_F(KobbleSceneViewTest, DestroyTakesTheSkinAndButtonsAway)
{
    auto v = view("TestSkinDirect");
    // The pointer is taken before destroy empties the button list, so the button can still be
    // asked for its clip, which must be gone.
    auto button = std::dynamic_pointer_cast<hive::MobileMovieClipButton>(v->viewButtons().at(0));
    v->destroy();
    EXPECT_EQ(v->numChildren(), 0);
    EXPECT_EQ(v->skin(), nullptr);
    EXPECT_EQ(button->clip(), nullptr);
    EXPECT_TRUE(v->viewButtons().empty());
    EXPECT_EQ(config->pausedStateChanged.numListeners(), 0);
}
