/*
 * Plays registered tones that carry subtitle cues and checks which text the subtitle manager shows
 * as time passes. The fixture gives each test a fresh SubtitleManager, cuesAt() ties cue data to
 * it, and SoundManager hands that data to its one follower, audioSubtitleManager(). The tests move
 * time on with run(), so a check belongs to an exact millisecond counted from the play call.
 */
#include "SoundFixture.h"

#include "hive/accessibility/subtitle/SubtitleManager.h"
#include "hive/sound/subtitles/AudioSubtitleManager.h"

using namespace hive;
using namespace sound_test;
using SM = SoundManager;

namespace {

struct RecordingView : ISubtitleView {
    void clear() override {}
    void displaySubtitle(const std::optional<std::string>& text) override { shown.push_back(text); }
    std::vector<std::optional<std::string>> shown;
};

// Progress is a fraction of the sound's length: 0.5 on a 1000 ms tone is due at 500 ms. Cues are
// pushed in the order given, and the callers list them by rising progress.
std::shared_ptr<AudioSubtitleData> cuesAt(const std::shared_ptr<SubtitleManager>& manager,
                                          std::vector<std::pair<double, std::string>> cues)
{
    auto data = std::make_shared<AudioSubtitleData>(manager);
    for (auto& [progress, text] : cues) {
        auto cue = std::make_shared<AudioSubtitleCue>(text);
        cue->progress = progress;
        data->pushCue(cue);
    }
    return data;
}

class SubtitledSoundTest : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        subtitles = std::make_shared<SubtitleManager>();
        view = std::make_shared<RecordingView>();
        // Registered before any sound plays, so the record misses no text that a sound brings up.
        subtitles->registerView(view);
    }
    std::shared_ptr<SubtitleManager> subtitles;
    std::shared_ptr<RecordingView> view;
};

TEST_F(SubtitledSoundTest, CuesFollowAPlayingSoundAndTheTextClearsAfterItsEnd)
{
    SM::quickRegisterSound("vox_sub", tone("vox_sub", 1000), 1, cuesAt(subtitles, {{0, "one"}, {0.5, "two"}}));
    SM::playSoundOnChannel("vox_sub", SM::CHANNEL_VOX);
    EXPECT_EQ(subtitles->currentSubtitle(), "one") << "at once";
    run(499);
    EXPECT_EQ(subtitles->currentSubtitle(), "one");
    run(1);
    EXPECT_EQ(subtitles->currentSubtitle(), "two") << "the poll at 500 ms reaches the second cue";
    run(500);
    EXPECT_FALSE(SM::audioSubtitleManager().soundInst()) << "let go at the end";
    EXPECT_FALSE(SM::audioSubtitleManager().polling());
    // The last poll was at 750 ms: the text goes 5000 ms later.
    run(4749);
    // 1000 + 4749 = 5749 ms, one short of 750 + 5000.
    EXPECT_EQ(subtitles->currentSubtitle(), "two");
    run(1);
    EXPECT_EQ(subtitles->currentSubtitle(), "");
    // The polls at 250 and 750 ms find the same cue again and add no entry here.
    EXPECT_EQ((std::vector<std::optional<std::string>>{"", "one", "two", ""}), view->shown);
}

TEST_F(SubtitledSoundTest, TheNextSubtitledSoundStartedFromACompletionIsFollowed)
{
    SM::quickRegisterSound("vox_a", tone("vox_a", 300), 1, cuesAt(subtitles, {{0, "A"}}));
    SM::quickRegisterSound("vox_b", tone("vox_b", 300), 1, cuesAt(subtitles, {{0, "B"}}));
    std::shared_ptr<ISoundInstance> b;
    SM::playSoundOnChannel("vox_a", SM::CHANNEL_VOX, 1, 0, 0, 0,
                           [&] { b = SM::playSoundOnChannel("vox_b", SM::CHANNEL_VOX); });
    // Ten ms past the first tone's end, so the second, started in the callback, is still playing.
    run(310);
    ASSERT_TRUE(b);
    EXPECT_EQ(SM::audioSubtitleManager().soundInst(), b) << "the end of the first let go before its callback";
    EXPECT_EQ(subtitles->currentSubtitle(), "B");
}

TEST_F(SubtitledSoundTest, ASecondSubtitledSoundTakesOverAndTheFirstOnesEndChangesNothing)
{
    SM::quickRegisterSound("vox_a", tone("vox_a", 500), 1, cuesAt(subtitles, {{0, "A"}}));
    SM::quickRegisterSound("vox_b", tone("vox_b", 1000), 1, cuesAt(subtitles, {{0, "B"}}));
    auto a = SM::playSoundOnChannel("vox_a", SM::CHANNEL_SFX);
    run(100);
    auto b = SM::playSoundOnChannel("vox_b", SM::CHANNEL_VOX);
    EXPECT_EQ(subtitles->currentSubtitle(), "B");
    // Now at 550 ms: the first tone ended at 500, while the second is 450 ms into its 1000.
    run(450);
    EXPECT_EQ(SM::audioSubtitleManager().soundInst(), b);
    EXPECT_TRUE(SM::audioSubtitleManager().polling());

    SM::stopSound(b);
    EXPECT_FALSE(SM::audioSubtitleManager().soundInst()) << "a stop ends the following";
}

} // namespace
