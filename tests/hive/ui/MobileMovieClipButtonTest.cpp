/*
 * Exercises a button built around a movie clip by sending pointer events and virtual time through
 * a TestRuntime. create() puts the button in the clip's place, a press shows the over label, plays
 * the click sound and waits for the next release anywhere, and that release restores the label and
 * calls onClick. Enabling, disabling and highlighting also work by moving the clip to labels, so
 * the tests read the state off the current label or frame. The default labels are static and
 * shared by all buttons, so the fixture sets them before a test and puts them back after it.
 */
#include "hive/sound/SoundManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"
#include "platform/time/Timer.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using hive::MobileMovieClipButton;

namespace {

// A button skin with the app's labels: "up", "over", "disabled", "highlight" on frames 1 to 4 (or
// without the highlight label). It draws a 100 by 60 box from its origin, so presses land on it.
std::shared_ptr<platform::MovieClip> buttonSkin(bool withHighlight = true)
{
    // The label frames matter to the tests that read frame numbers: up is frame 1, which is also
    // where a missing label leads, so those tests first move the clip elsewhere.
    auto labels = std::vector<platform::FrameLabel>{{"up", 1}, {"over", 2}, {"disabled", 3}};
    if (withHighlight)
        labels.push_back({"highlight", 4});
    auto timeline =
        std::make_shared<platform::Timeline>("ButtonSkin", std::vector<platform::TimelineLayer>{}, labels, true, 4);
    auto clip = std::make_shared<platform::MovieClip>(timeline);
    clip->graphics().beginFill(0x3366CC);
    clip->graphics().drawRect(0, 0, 100, 60);
    clip->graphics().endFill();
    return clip;
}

std::shared_ptr<platform::Sound> blip(const std::string& name)
{
    // Half a second, long enough to still be playing when the test looks.
    return platform::Sound::fromData(
        platform::SoundData::fromSamples(name, std::vector<float>(22050 * 2, 0.25f), 2, platform::SoundData::MIX_RATE));
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hive::SoundManager::reset();
        // The app's start-up settings.
        MobileMovieClipButton::defaultEnabledLabel = "up";
        MobileMovieClipButton::overLabel = "over";
        view = rt.stage().addChild(std::make_shared<platform::Sprite>());
    }
    void TearDown() override
    {
        // These statics outlive the fixture, so leaving the app's labels in them would carry over
        // into later tests.
        MobileMovieClipButton::defaultEnabledLabel = "_up";
        MobileMovieClipButton::overLabel = "_over";
        hive::SoundManager::reset();
    }

    // A button over a skin clip placed at (100, 100) in the view.
    std::shared_ptr<MobileMovieClipButton> makeButton(bool withHighlight = true)
    {
        auto skin = buttonSkin(withHighlight);
        skin->setX(100);
        skin->setY(100);
        view->addChild(skin);
        return MobileMovieClipButton::create(skin, [this](const MobileMovieClipButton::ClickParams& p) {
            ++clicks;
            lastParams = p;
        });
    }

    std::string label(const std::shared_ptr<MobileMovieClipButton>& b)
    {
        return b->clip()->currentLabel().value_or("(none)");
    }

    // Declared first, so it is destroyed last, after view has let go of its sprite on the
    // runtime's stage.
    platform::TestRuntime rt{640, 400};
    std::shared_ptr<platform::Sprite> view;
    int clicks = 0;
    MobileMovieClipButton::ClickParams lastParams;
};

} // namespace

TEST_F(ButtonTest, TakesTheClipsPlaceAndTransform)
{
    auto before = view->addChild(std::make_shared<platform::Sprite>());
    auto skin = buttonSkin();
    skin->setX(120);
    skin->setY(80);
    skin->setScaleX(2);
    skin->setRotation(30);
    view->addChild(skin);
    auto after = view->addChild(std::make_shared<platform::Sprite>());
    // Taken after the clip is placed and before create(), which moves the clip into the button and
    // resets its transform to the identity.
    platform::Matrix placed = skin->transform();

    auto button = MobileMovieClipButton::create(skin);
    EXPECT_EQ(view->getChildAt(0), before);
    EXPECT_EQ(view->getChildIndex(*button), 1);
    EXPECT_EQ(view->getChildAt(2), after);
    EXPECT_EQ(button->transform(), placed);
    EXPECT_EQ(skin->parent(), button.get());
    EXPECT_EQ(skin->transform(), platform::Matrix());
    EXPECT_FALSE(skin->mouseChildren());
    EXPECT_EQ(label(button), "up") << "enabled when made";
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ButtonTest, ClickComesOnTheNextReleaseAnywhere)
{
    // Each case presses, may disable, then releases at a given point. Only where the press lands
    // decides whether a click comes; the place of the release does not, not even outside the 640
    // by 400 stage.
    struct Case {
        const char* what;
        bool pressOnButton;
        bool disableBeforeRelease;
        platform::Point release;
        int clicks;
        const char* labelAfter;
    };
    const Case cases[] = {
        {"released on the button", true, false, {150, 130}, 1, "up"},
        {"released elsewhere on the stage", true, false, {500, 350}, 1, "up"},
        {"released outside the window", true, false, {-40, 900}, 1, "up"},
        {"disabled between press and release: still clicks, keeps its disabled face",
         true,
         true,
         {500, 350},
         1,
         "disabled"},
        {"pressed elsewhere, released on the button", false, false, {150, 130}, 0, "up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        auto button = makeButton();
        // The text is wrapped because std::any would otherwise hold a const char* and the any_cast
        // to std::string below would throw.
        button->onClickParams = {std::string("five"), 5};
        if (c.pressOnButton) {
            rt.press(150, 130);
            EXPECT_EQ(label(button), "over");
        } else {
            rt.press(500, 350);
            rt.move(150, 130);
        }
        if (c.disableBeforeRelease) {
            // The press is already taken, so disabling now does not call off the click; it only
            // keeps the release from putting the up label back.
            button->disable();
            EXPECT_EQ(label(button), "disabled");
        }
        rt.release(c.release.x, c.release.y);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(label(button), c.labelAfter);
        if (c.clicks) {
            ASSERT_EQ(lastParams.size(), 2u);
            EXPECT_EQ(std::any_cast<std::string>(lastParams[0]), "five");
            EXPECT_EQ(std::any_cast<int>(lastParams[1]), 5);
        }
        // Only the next release counts.
        rt.click(500, 350);
        EXPECT_EQ(clicks, c.clicks);
        // The next case puts its button on the same spot; this one must be empty by then so that
        // it does not take the press.
        button->destroy();
    }
}

TEST_F(ButtonTest, DisabledButtonTakesNoPressAndNoOnClickOnlyRestoresTheLabel)
{
    auto button = makeButton();
    button->disable();
    rt.click(150, 130);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(label(button), "disabled");

    button->enable();
    button->onClick = nullptr;
    rt.press(150, 130);
    EXPECT_EQ(label(button), "over");
    rt.release(150, 130);
    EXPECT_EQ(label(button), "up");
}

TEST_F(ButtonTest, MissingLabelsShowFrameOne)
{
    MobileMovieClipButton::defaultEnabledLabel = "_up";
    MobileMovieClipButton::overLabel = "_over";
    auto button = makeButton();
    button->clip()->gotoAndStop(3);
    button->enable();
    EXPECT_EQ(button->clip()->currentFrame(), 1);
    rt.press(150, 130);
    EXPECT_EQ(button->clip()->currentFrame(), 1);
    rt.release(150, 130);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HighlightPulseIsFourStepsOf300msEndingOnTheHighlightLabel)
{
    auto button = makeButton();
    std::int64_t start = rt.now();
    button->highlightOn();
    EXPECT_TRUE(button->isHighlit);
    std::vector<std::string> seen{label(button)};
    for (int k = 1; k <= 5; ++k) {
        // Aims at the absolute time start + 300 * k, so each sample falls right after a tick. The
        // four ticks at 300, 600, 900 and 1200 ms give up, highlight, up, highlight; the sample at
        // 1500 ms shows that no fifth follows.
        rt.advance(start + 300 * k - rt.now());
        seen.push_back(label(button));
        if (k == 2)
            button->highlightOn(); // ignored while highlighted: no second pulse, no restart
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"highlight", "up", "highlight", "up", "highlight", "highlight"}));
    EXPECT_FALSE(button->highlightPulseTimer->running());
    EXPECT_TRUE(button->isHighlit) << "it stays highlighted after the pulse";

    button->highlightOn();
    rt.advance(700);
    EXPECT_EQ(label(button), "highlight") << "highlightOn does nothing until highlightOff";

    button->highlightOff();
    EXPECT_FALSE(button->isHighlit);
    EXPECT_EQ(label(button), "up");
    button->highlightOn();
    rt.advance(300);
    EXPECT_EQ(label(button), "up") << "a new pulse after highlightOff";
}

TEST_F(ButtonTest, DisableEndsAPulseAndHighlightOffShowsTheEnabledLabel)
{
    auto button = makeButton();
    button->highlightOn();
    // One tick has passed and three are left, at 600, 900 and 1200 ms; the 1500 ms after disable()
    // would run them all.
    rt.advance(300);
    button->disable();
    EXPECT_FALSE(button->isHighlit);
    EXPECT_EQ(label(button), "disabled");
    rt.advance(1500);
    EXPECT_EQ(label(button), "disabled") << "no tick after disable";

    button->highlightOff();
    EXPECT_EQ(label(button), "up") << "also on a disabled button";
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(ButtonTest, ClipWithoutHighlightLabelShowsFrameOneAndStartsNoPulse)
{
    auto button = makeButton(false);
    button->clip()->gotoAndStop("over");
    button->highlightOn();
    EXPECT_EQ(button->clip()->currentFrame(), 1);
    EXPECT_FALSE(button->isHighlit);
    EXPECT_FALSE(button->highlightPulseTimer->running());
}

TEST_F(ButtonTest, PressPlaysTheClickSoundOnlyWhenRegistered)
{
    const std::string id = "default_button_sound_click";
    auto button = makeButton();
    rt.click(150, 130);
    EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef(id), 0);
    EXPECT_EQ(clicks, 1) << "an unregistered sound does not get in the way";

    // Registered after the button was made: the id is looked up at the press, not in create().
    hive::SoundManager::quickRegisterSound(id, blip(id));
    rt.press(150, 130);
    EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef(id, std::string(hive::SoundManager::CHANNEL_SFX)), 1)
        << "played at the press, before the release";
    rt.release(150, 130);

    hive::SoundManager::quickRegisterSound("sfx_number_select", blip("sfx_number_select"));
    button->onClickSoundRef = "sfx_number_select";
    rt.press(150, 130);
    EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef("sfx_number_select",
                                                            std::string(hive::SoundManager::CHANNEL_SFX)),
              1);
    rt.release(150, 130);
}

TEST_F(ButtonTest, DestroyLeavesAnEmptyButtonAndForgetsAPendingRelease)
{
    auto button = makeButton();
    button->highlightOn();
    // The press leaves a release pending and the highlight leaves a pulse running, so destroy()
    // has both to call off.
    rt.press(150, 130);
    button->destroy();
    EXPECT_EQ(button->clip(), nullptr);
    EXPECT_EQ(button->numChildren(), 0);
    EXPECT_EQ(button->parent(), view.get()) << "the empty button stays in its parent";
    EXPECT_EQ(button->highlightPulseTimer, nullptr);
    // The release is caught by a listener on the stage, which is why it works anywhere; one left
    // behind would call into a destroyed button.
    EXPECT_FALSE(rt.stage().hasEventListener(platform::MouseEvent::MOUSE_UP, true));
    rt.release(150, 130);
    rt.advance(1500);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->onClickSoundRef.empty());
}

// A scene of our own: its view holds the button, and parking it destroys the button and lets go of
// the view, as a snap navigation does from inside the click.
TEST_F(ButtonTest, ClickThatParksItsOwnSceneIsSafe)
{
    struct Scene {
        std::shared_ptr<platform::Sprite> view;
        std::shared_ptr<MobileMovieClipButton> button;
        int parks = 0;
        void park()
        {
            ++parks;
            // The button goes first, while its view is still on the stage; the view is needed to
            // find its parent, so both pointers are let go last. With them goes the scene's hold
            // on the button whose click is being handled.
            button->destroy();
            view->parent()->removeChild(*view);
            button.reset();
            view.reset();
        }
    };
    Scene scene;
    scene.view = rt.stage().addChild(std::make_shared<platform::Sprite>());
    auto skin = buttonSkin();
    skin->setX(100);
    skin->setY(100);
    scene.view->addChild(skin);
    // Weak, so that the test can see both freed without keeping them alive itself.
    std::weak_ptr<MobileMovieClipButton> weakButton;
    std::weak_ptr<platform::MovieClip> weakClip = skin;
    bool aliveDuringHandler = false;
    int calls = 0;
    scene.button = MobileMovieClipButton::create(skin, [&](const MobileMovieClipButton::ClickParams&) {
        ++calls;
        scene.park();
        // Parked and let go of, yet still in memory until the release handler returns.
        auto b = weakButton.lock();
        aliveDuringHandler = b != nullptr;
        if (b)
            b->enable(); // harmless on a destroyed button
    });
    // Can only be set once create() has returned; the handler reads it later, at the click.
    weakButton = scene.button;
    // Starts a pulse, so that parking also has a running timer to end.
    scene.button->highlightOn();
    // The test's own pointer would keep the clip from expiring below.
    skin.reset();

    rt.press(150, 130);
    rt.release(150, 130);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.parks, 1);
    EXPECT_TRUE(aliveDuringHandler);
    EXPECT_TRUE(weakButton.expired()) << "freed once the handler returned";
    EXPECT_TRUE(weakClip.expired());

    // Nothing of the button is heard from again.
    rt.click(150, 130);
    // Longer than the 1200 ms pulse, so a timer still alive would have ticked.
    rt.advance(2000);
    EXPECT_EQ(calls, 1);
}
