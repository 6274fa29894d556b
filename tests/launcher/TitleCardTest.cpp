/*
 * Shows the title card on a headless runtime and checks its placement by pixels and its sound
 * through the null audio device's recorder. The fixture loads the assets into the default symbol
 * library and makes the sound manager resolve names there, which has to be done before a card is
 * made.
 */
#include "hive/sound/SoundManager.h"
#include "launcher/TitleCard.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Sound.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

using namespace platform;
using hive::SoundManager;

namespace {
class TitleCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SoundManager::reset();
        SymbolLibrary::resetDefault();
        SymbolLibrary::defaultLibrary().loadFolder(ZZ_ASSETS_DIR);
        SoundManager::setSoundResolver(
            [](const std::string& name) { return SymbolLibrary::defaultLibrary().createSound(name); });
    }
    void TearDown() override
    {
        SoundManager::reset();
        SymbolLibrary::resetDefault();
    }
};
} // namespace

TEST_F(TitleCardTest, FillsTheScreenHeightCentredAndShowsTheCard)
{
    TestRuntime rt(1920, 1080);
    auto card = launcher::TitleCard::make(rt.stage());
    rt.stage().addChild(card);
    rt.step();
    // The height decides the scale: 1080 / 800 = 1.35. A card 1280 wide then covers 1728 of 1920
    // pixels, which leaves 96 on each side.
    EXPECT_DOUBLE_EQ(card->scaleX(), 1.35);
    EXPECT_DOUBLE_EQ(card->x(), 96);
    // Sky at the top, grass at the bottom.
    auto sky = rt.pixel(960, 300), grass = rt.pixel(960, 1060);
    // Channels are compared with each other, not with exact colours: more blue than red for the
    // sky, more green than red for the grass.
    EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF) << std::hex << sky;
    EXPECT_GT((grass >> 8) & 0xFF, (grass >> 16) & 0xFF) << std::hex << grass;
    card->destroy();
}

TEST_F(TitleCardTest, MusicLoopsOnTheMusicChannelAndATapPlaysAnEffect)
{
    TestRuntime rt(1280, 800);
    auto card = launcher::TitleCard::make(rt.stage());
    rt.stage().addChild(card);
    rt.step(3);
    auto& rec = AudioSystem::nullDevice()->recorder();
    auto starts = rec.entries(AudioRecorder::Kind::Start);
    ASSERT_EQ(starts.size(), 1u) << rec.describe();
    EXPECT_NE(starts[0].sound.find("MUSIC_title"), std::string::npos);
    EXPECT_EQ(starts[0].loops, Sound::LOOPS_MAX);
    EXPECT_EQ(SoundManager::getChannelActiveSoundCount(SoundManager::CHANNEL_MUSIC), 1);

    rt.click(640, 400);
    rt.step(2);
    // The recorder still holds the music's start, so the tap's effect is the second entry.
    starts = rec.entries(AudioRecorder::Kind::Start);
    ASSERT_EQ(starts.size(), 2u) << rec.describe();
    EXPECT_NE(starts[1].sound.find("sfx_title_play_button"), std::string::npos);
    // Looks at the last 60 milliseconds only; a level above the threshold shows that the output is
    // not silent.
    auto lv = rec.levels(rt.now() - 60, rt.now());
    EXPECT_GT(lv.rmsLeft, 0.001);

    card->destroy();
    rt.step();
    EXPECT_EQ(SoundManager::getChannelActiveSoundCount(SoundManager::CHANNEL_MUSIC), 0);
}
