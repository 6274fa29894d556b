#pragma once

// What the scene tests share: a headless stage with the screen geometry set up as the app does it,
// a private directory of its own, the app's whole symbol library plus a few small test skins, and a
// Config over a configuration given as text.

#include "app/model/Config.h"
#include "app/scene/core/KobbleSceneFactory.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/StageHelper.h"
#include "app/utils/logging/RemoteAnalyticsLogger2.h"
#include "hive/sound/SoundManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"
#include "platform/testing/TestRuntime.h"

#include "StageTap.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scenetest {

// Skins made for the view tests: the key "go" as a direct child, under an earlier container only,
// and along the last-container chain; edge borders with and without the left one.
inline constexpr const char* TEST_SKINS = R"xml(<library>
  <symbol name="TestButton" kind="clip" stopped="true">
    <label name="up" frame="1"/><label name="over" frame="2"/><label name="disabled" frame="3"/>
    <layer name="face">
      <keyframe frame="1"><rect w="100" h="60" fill="#00AA00"/></keyframe>
      <keyframe frame="2"><rect w="100" h="60" fill="#008800"/></keyframe>
      <keyframe frame="3"><rect w="100" h="60" fill="#888888"/></keyframe>
    </layer>
  </symbol>
  <symbol name="TestBorder" kind="shape"><rect w="10" h="800" fill="#FF0000"/></symbol>
  <symbol name="TestBoxWithGo" kind="sprite"><instance symbol="TestButton" name="go" x="10" y="10"/></symbol>
  <symbol name="TestBoxEmpty" kind="sprite"><rect w="20" h="20" fill="#0000FF"/></symbol>
  <symbol name="TestBoxChain" kind="sprite">
    <instance symbol="TestBoxEmpty" name="first"/>
    <instance symbol="TestBoxWithGo" name="last"/>
  </symbol>
  <symbol name="TestSkinDirect" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <rect w="1280" h="800" fill="#FFFFFF"/>
      <instance symbol="TestButton" name="go" x="600" y="400"/>
      <instance symbol="TestBorder" name="leftEdgeBorder" x="500"/>
      <instance symbol="TestBorder" name="rightEdgeBorder" x="700"/>
    </keyframe></layer>
  </symbol>
  <symbol name="TestSkinEarlier" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <instance symbol="TestBoxWithGo" name="boxA"/>
      <instance symbol="TestBoxEmpty" name="boxB"/>
    </keyframe></layer>
  </symbol>
  <symbol name="TestSkinChain" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <instance symbol="TestBoxEmpty" name="boxA"/>
      <instance symbol="TestBoxChain" name="boxB"/>
    </keyframe></layer>
  </symbol>
  <symbol name="TestSkinNoLeft" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <instance symbol="TestBorder" name="rightEdgeBorder" x="700"/>
    </keyframe></layer>
  </symbol>
</library>)xml";

class SceneFixture : public ::testing::Test {
protected:
    // A screen of 1920 by 1000: scale 1.25 and a band of 160 pixels (128 design units) each side.
    static constexpr int SCREEN_W = 1920;
    static constexpr int SCREEN_H = 1000;
    static constexpr double BAND = 128;

    SceneFixture() : SceneFixture(SCREEN_W, SCREEN_H) {}
    // Another screen, the design area scaled to its height and centred as the app places it.
    SceneFixture(int width, int height) : rt(width, height), screenWidth(width), screenHeight(height)
    {
        platform::PrivateDirectory::setOverride(dir.path());
        platform::SharedObject::forgetAll();
        hive::SoundManager::reset();
        app::KobbleSceneFactory::reset();
        app::RemoteAnalyticsLogger2::reset();
        app::ScreenPositioningHelper::init(1280, 800, width, height, height / 800.0);
        app::StageHelper::initialise(rt.stage());
        hive::MobileMovieClipButton::defaultEnabledLabel = "up";
        hive::MobileMovieClipButton::overLabel = "over";
        library.loadFolder(ZZ_ASSETS_DIR);
        library.loadString(TEST_SKINS, "test-skins.xml", ZZ_ASSETS_DIR);
    }
    ~SceneFixture() override
    {
        if (config)
            config->destroy();
        config.reset();
        platform::FileWorker::waitUntilIdle();
        hive::MobileMovieClipButton::defaultEnabledLabel = "_up";
        hive::MobileMovieClipButton::overLabel = "_over";
        app::KobbleSceneFactory::reset();
        app::RemoteAnalyticsLogger2::reset();
        app::ScreenPositioningHelper::reset();
        app::StageHelper::reset();
        hive::SoundManager::reset();
        platform::SharedObject::forgetAll();
        platform::PrivateDirectory::clearOverride();
    }

    // A Config over this configuration text (the whole file, <config> included).
    std::shared_ptr<app::Config> makeConfig(const std::string& xml = "<config/>")
    {
        auto doc = std::make_shared<pugi::xml_document>();
        EXPECT_TRUE(doc->load_string(xml.c_str())) << xml;
        config = std::make_shared<app::Config>(doc, &library);
        return config;
    }

    // The centre of an object on the stage, in stage pixels.
    static platform::Point centre(const platform::DisplayObject& object)
    {
        return testing_support::stageCentre(object);
    }
    void tap(const platform::DisplayObject& object) { testing_support::tapCentre(rt, object); }

    // A sprite on the stage, scaled and shifted past the left band as the app places its design area.
    std::shared_ptr<platform::Sprite> designArea()
    {
        auto area = std::make_shared<platform::Sprite>();
        const double scale = screenHeight / 800.0;
        area->setScaleX(scale);
        area->setScaleY(scale);
        area->setX((screenWidth - 1280 * scale) / 2);
        rt.stage().addChild(area);
        return area;
    }
    // The scene tree of a configuration text, with analytics on; T is the root's class.
    template <class T>
    std::shared_ptr<T> buildTree(const std::string& xml)
    {
        makeConfig(xml);
        app::RemoteAnalyticsLogger2::init();
        return std::dynamic_pointer_cast<T>(app::KobbleSceneFactory::fromXML(config->rootSceneNode(), config));
    }

    testing_support::TempDir dir;
    platform::TestRuntime rt;
    int screenWidth;
    int screenHeight;
    platform::SymbolLibrary library;
    std::shared_ptr<app::Config> config;
};

} // namespace scenetest
