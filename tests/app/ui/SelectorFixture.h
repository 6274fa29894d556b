/*
 * Puts the process-wide sound manager and button labels into a known state before a test and sets
 * them back afterwards, so tests built on it don't affect others. The constructor loads the
 * selector skins, registers the two sounds that playing() counts, and adds a listener to a shared
 * navigation signal. A test hands that signal to the picker it makes and reads back from keys what
 * was sent, in order.
 */
#pragma once

#include "app/signals/NavigationSignal.h"
#include "hive/sound/SoundManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The pickers' skins from the app's library on a headless stage at 50 frames a second, with their
// effect sounds registered as ten-second sounds, so every play is still counted when a test looks.
class SelectorFixture : public ::testing::Test {
protected:
    static constexpr const char* TURN = "sfx_wheel_turn";
    static constexpr const char* SELECT = "sfx_wheel_button_select";

    SelectorFixture()
    {
        hive::SoundManager::reset();
        hive::MobileMovieClipButton::defaultEnabledLabel = "up";
        hive::MobileMovieClipButton::overLabel = "over";
        library.loadFile(std::string(ZZ_ASSETS_DIR) + "/library/selectors.xml", ZZ_ASSETS_DIR);
        // Each sound is 441000 samples for each of 2 channels, ten seconds at 44100 a second.
        for (const char* id : {TURN, SELECT})
            hive::SoundManager::quickRegisterSound(
                id, platform::Sound::fromData(platform::SoundData::fromSamples(id, std::vector<float>(441000 * 2, 0.1f),
                                                                               2, platform::SoundData::MIX_RATE)));
        // The listener writes through this, so the signal must not be dispatched once the fixture
        // is gone.
        keysConnection = navigation->add([this](std::string key) { keys.push_back(std::move(key)); });
    }
    ~SelectorFixture() override
    {
        hive::MobileMovieClipButton::defaultEnabledLabel = "_up";
        hive::MobileMovieClipButton::overLabel = "_over";
        hive::SoundManager::reset();
    }

    static int playing(const char* id) { return hive::SoundManager::countSoundsPlayingWithRef(id); }

    platform::TestRuntime rt{1280, 800, 50};
    platform::SymbolLibrary library;
    std::shared_ptr<app::NavigationSignal> navigation = std::make_shared<app::NavigationSignal>();
    std::vector<std::string> keys;
    platform::Connection keysConnection;
};
