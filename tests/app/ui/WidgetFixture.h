#pragma once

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

// The widgets card from the app's own library on a headless stage at 50 frames a second (20 ms a
// frame, so times land exactly), with the app's button labels and a long click sound registered.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr const char* CLICK = "default_button_sound_click";

    WidgetFixture()
    {
        hive::SoundManager::reset();
        hive::MobileMovieClipButton::defaultEnabledLabel = "up";
        hive::MobileMovieClipButton::overLabel = "over";
        library.loadFile(std::string(ZZ_ASSETS_DIR) + "/library/widgets.xml", ZZ_ASSETS_DIR);
        card = library.createMovieClip("WidgetsDemoSkin");
        rt.stage().addChild(card);
        // Ten seconds long, so that every play is still counted when the test looks.
        hive::SoundManager::quickRegisterSound(
            CLICK, platform::Sound::fromData(platform::SoundData::fromSamples(
                       CLICK, std::vector<float>(441000 * 2, 0.1f), 2, platform::SoundData::MIX_RATE)));
    }
    ~WidgetFixture() override
    {
        hive::MobileMovieClipButton::defaultEnabledLabel = "_up";
        hive::MobileMovieClipButton::overLabel = "_over";
        hive::SoundManager::reset();
    }

    template <class T = platform::MovieClip>
    std::shared_ptr<T> part(const std::string& name)
    {
        auto found = std::dynamic_pointer_cast<T>(card->getChildByName(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The centre of an object in stage pixels.
    static platform::Point centre(const platform::DisplayObject& object)
    {
        auto box = object.getBounds(*object.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    static std::string label(const std::shared_ptr<platform::MovieClip>& clip)
    {
        return clip->currentLabel().value_or("(none)");
    }

    int clickSounds() const
    {
        return hive::SoundManager::countSoundsPlayingWithRef(CLICK, std::string(hive::SoundManager::CHANNEL_SFX));
    }

    void press(const platform::Point& p) { rt.press(p.x, p.y); }
    void move(const platform::Point& p) { rt.move(p.x, p.y); }
    void release(const platform::Point& p) { rt.release(p.x, p.y); }

    platform::TestRuntime rt{1280, 800, 50};
    platform::SymbolLibrary library;
    std::shared_ptr<platform::MovieClip> card;
    // A point on the card away from every widget.
    const platform::Point empty{640, 700};
};
