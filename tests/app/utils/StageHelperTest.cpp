/*
 * Covers the stage quality utility and the two full screen helpers against a test runtime's stage.
 * StageHelper keeps its stage in static state, so it must be given one by initialise() before use,
 * and it throws again once that stage is destroyed. The full screen helpers act in their
 * constructors: they change the display state at once and then report a width and height. Which
 * path ImmersiveFullScreenHelper takes depends on the globally installed FullScreenExtension, so
 * that has to be set before the helper is built.
 */
#include "app/utils/StageHelper.h"

#include "app/utils/DefaultFullScreenHelper.h"
#include "app/utils/FullScreenExtension.h"
#include "app/utils/ImmersiveFullScreenHelper.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using app::StageHelper;

TEST(StageHelperTest, QualityNeedsTheStageFirst)
{
    // The stage is static, so one left by an earlier test would keep the first call from throwing.
    StageHelper::reset();
    try {
        StageHelper::setQuality("high");
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Utility must be initialised before use");
    }
    EXPECT_THROW(StageHelper::drawQuality(), std::logic_error);

    {
        platform::TestRuntime runtime;
        auto& stage = runtime.stage();
        // Starts from a value other than "low", so the next check can pass only if initialise()
        // itself sets the quality.
        stage.setQuality("high");
        StageHelper::initialise(stage);
        EXPECT_EQ(stage.qualityName(), "low");
        StageHelper::drawQuality();
        EXPECT_EQ(stage.qualityName(), "best");
        StageHelper::setQuality("medium");
        EXPECT_EQ(stage.qualityName(), "medium");
        // An unknown name is ignored without an error and the previous "medium" stays.
        StageHelper::setQuality("blurry");
        EXPECT_EQ(stage.qualityName(), "medium");
        StageHelper::defaultQuality();
        EXPECT_EQ(stage.qualityName(), "low");
        EXPECT_EQ(StageHelper::stage().get(), &stage);
    }
    // The stage has gone with its runtime.
    EXPECT_THROW(StageHelper::setQuality("low"), std::logic_error);
    StageHelper::reset();
}

namespace {

// An extension with immersive mode that records which call it received. Its immersive height is
// 1200 and its plain one 1104, so the height a helper reports tells which pair of sizes it took.
class ImmersiveDevice : public app::FullScreenExtension {
public:
    bool isImmersiveModeSupported() const override { return true; }
    bool immersiveMode(bool sticky) override
    {
        stickyAsked = sticky;
        return true;
    }
    bool fullScreen() override
    {
        plainAsked = true;
        return true;
    }
    int immersiveWidth() const override { return 1920; }
    int immersiveHeight() const override { return 1200; }
    int fullScreenWidth() const override { return 1920; }
    int fullScreenHeight() const override { return 1104; }

    bool stickyAsked = false;
    bool plainAsked = false;
};

} // namespace

TEST(FullScreenHelpersTest, SizesAndDisplayStates)
{
    platform::TestRuntime runtime;
    auto& stage = runtime.stage();
    stage.setFullScreenSize(1366, 768);

    app::DefaultFullScreenHelper plain(stage);
    EXPECT_EQ(stage.displayState(), "fullScreenInteractive");
    EXPECT_EQ(plain.get_stageW(), 1366);
    EXPECT_EQ(plain.get_stageH(), 768);

    // This desktop's extension has no immersive mode: its plain full screen, at the stage's size.
    app::FullScreenExtension::setInstance(nullptr);
    // The plain helper has already left the stage in full screen; without this step the next check
    // would hold even if the new helper did nothing.
    stage.setDisplayState("normal");
    app::ImmersiveFullScreenHelper desktop(stage);
    EXPECT_EQ(stage.displayState(), "fullScreenInteractive");
    EXPECT_EQ(desktop.get_stageW(), 1366);
    EXPECT_EQ(desktop.get_stageH(), 768);

    auto device = std::make_shared<ImmersiveDevice>();
    app::FullScreenExtension::setInstance(device);
    app::ImmersiveFullScreenHelper immersive(stage);
    // The desktop helper left "fullScreenInteractive", so the immersive one has put the stage back
    // to normal and leaves the full screen to the extension.
    EXPECT_EQ(stage.displayState(), "normal");
    EXPECT_TRUE(device->stickyAsked);
    EXPECT_FALSE(device->plainAsked);
    EXPECT_EQ(immersive.get_stageW(), 1920);
    EXPECT_EQ(immersive.get_stageH(), 1200);
    // The instance is global; clearing it keeps this device from reaching later tests.
    app::FullScreenExtension::setInstance(nullptr);
}
