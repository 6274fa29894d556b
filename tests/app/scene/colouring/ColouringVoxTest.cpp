/*
 * Checks when the colouring scene speaks: praise for steady drawing, suggestions when idle, no
 * prompt for a choice already made, and silence during a pause or after leaving. Most tests build
 * the scene, let its opening lines run out with untilQuiet, and then call listen, which records
 * the id of each line as it begins. Strokes and waits move the clock through rt.advance, and the
 * checks read the recorded ids, the timers and the controller's count of praised spells.
 */
#include "ColouringFixture.h"
#include "../VoxPauseRun.h"

#include "app/vox/VoxManager.h"
#include "hive/sound/SoundManager.h"
#include "platform/time/Timer.h"

#include <gtest/gtest.h>

using namespace colouring_test;
using Highlight = app::ColouringSceneVoxController::Highlight;

namespace {

// The order counts: the praise test expects the first two entries, one after the other.
const std::vector<std::string> PRAISE = {"vox_zimzam_8_3_15", "vox_zimzam_9_1_1", "vox_zimzam_9_1_2"};

class ColouringVoxTest : public ColouringFixture {
protected:
    void listen()
    {
        // Drops whatever was recorded before, so that opening lines do not count. It needs a built
        // scene, because it reaches the vox manager through the view.
        heard.clear();
        lineBegins = view()->voxController()->voxManager()->soundBegin.add(
            [this](app::VoxManager::CollectionPtr line) { heard.push_back(line->id); });
    }
    std::string sounding() const
    {
        auto line = view()->voxController()->voxManager()->soundingLine(hive::SoundManager::CHANNEL_VOX);
        return line ? line->id : "";
    }
    // Gives up after 300 steps of 100 ms, that is 30 seconds, without failing the test. It looks
    // before each step, so it takes no time when nothing is sounding.
    void untilQuiet()
    {
        for (int i = 0; i < 300 && !sounding().empty(); ++i)
            rt.advance(100);
    }
    // A stroke on the canvas that lasts ms, then a pause of gapMs without drawing.
    void stroke(int ms, int gapMs)
    {
        platform::Point at = onStage({100, 100});
        rt.press(at.x, at.y);
        // Moves once per 100 ms, so a stroke of 1000 ms makes ten moves and the last, at t = 900,
        // goes to (190,118). The remainders keep long strokes within x 100 to 499 and y 100 to
        // 399.
        for (int t = 0; t < ms; t += 100) {
            at = onStage({double(100 + (t / 10) % 400), double(100 + (t / 50) % 300)});
            rt.move(at.x, at.y);
            rt.advance(100);
        }
        // The release comes before the gap, so the gap counts as time without drawing.
        rt.release(at.x, at.y);
        rt.advance(gapMs);
    }
    int praiseHeard() const
    {
        int n = 0;
        for (const auto& id : heard)
            n += std::find(PRAISE.begin(), PRAISE.end(), id) != PRAISE.end();
        return n;
    }
    bool heardAny(std::initializer_list<const char*> ids) const
    {
        for (const char* id : ids)
            if (std::find(heard.begin(), heard.end(), id) != heard.end())
                return true;
        return false;
    }

    std::vector<std::string> heard;
    platform::Connection lineBegins;
};

} // namespace

TEST(ColouringVoxHooks, TheFirstMatchingWordOfTheIdLightsItsControl)
{
    // The number after the word does not matter, as _1 and _9 show. An id that holds two known
    // words gets the first one's control.
    const std::pair<const char*, Highlight> cases[] = {
        {"highlight_buttons_1", Highlight::pictureButtons},  {"highlight_buttons_9", Highlight::pictureButtons},
        {"highlight_activity_2", Highlight::activityWheel},  {"highlight_dropdown", Highlight::dropDown},
        {"highlight_buttons_highlight_dropdown", Highlight::pictureButtons},
        {"TO6", Highlight::none}, {"timeout", Highlight::none}, {"autoID__3", Highlight::none},
    };
    for (const auto& [id, which] : cases)
        EXPECT_EQ(app::ColouringSceneVoxController::highlightFor(id), which) << id;
}

TEST_F(ColouringVoxTest, SteadyDrawingIsPraisedEvery15SecondsAndALongGapStartsAgain)
{
    start(3);
    untilQuiet();
    listen();
    auto vox = view()->voxController();
    // Strokes of a second with gaps of a second: praise at 15 s and at 30 s, in turn.
    for (int i = 0; i < 8; ++i)
        stroke(1000, 1000);
    // Eight strokes with their gaps last 16 seconds, just past the first praise at 15. Seven more
    // bring the total to 30 seconds, where the second is due. The one-second gaps do not break the
    // spell.
    EXPECT_EQ(vox->userActiveForDuration(), 1);
    EXPECT_EQ(praiseHeard(), 1);
    for (int i = 0; i < 7; ++i)
        stroke(1000, 1000);
    untilQuiet();
    EXPECT_EQ(vox->userActiveForDuration(), 2);
    std::vector<std::string> praise;
    for (const auto& id : heard)
        if (std::find(PRAISE.begin(), PRAISE.end(), id) != PRAISE.end())
            praise.push_back(id);
    EXPECT_EQ(praise, (std::vector<std::string>{"vox_zimzam_8_3_15", "vox_zimzam_9_1_1"}));

    // Ten seconds of drawing, a gap of four, twelve more: the count starts again, so no praise.
    untilQuiet();
    // Ends the spell left over from the part above, so that the next strokes start from zero.
    rt.advance(4000);
    const int before = vox->userActiveForDuration();
    for (int i = 0; i < 5; ++i)
        stroke(1000, 1000);
    // The last stroke already ended with a gap of one second, so this makes four. Had the count
    // carried on, 10 + 4 + 12 seconds would have passed the 15-second mark.
    rt.advance(3000);
    for (int i = 0; i < 6; ++i)
        stroke(1000, 1000);
    EXPECT_EQ(vox->userActiveForDuration(), before);
}

TEST_F(ColouringVoxTest, IdleSuggestionsComeOnlyAfterAPraise)
{
    start(4);
    untilQuiet();
    listen();
    // More than ten seconds idle after a short stroke, but with no praise yet, so nothing may be
    // said.
    stroke(500, 10500);
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
    // Nine strokes take 18 seconds, enough for one praise and too few for a second.
    for (int i = 0; i < 9; ++i)
        stroke(1000, 1000);
    untilQuiet();
    ASSERT_EQ(view()->voxController()->userActiveForDuration(), 1);
    // Without this the recorded praise would already make the list non-empty.
    heard.clear();
    // Nine seconds on top of the last stroke's one-second gap reach the ten-second mark, and the
    // next step goes past it.
    rt.advance(10000 - 1000);
    rt.advance(1200);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heardAny({"vox_zimzam_8_2_1", "vox_zimzam_9_2_2"})) << ::testing::PrintToString(heard);
}

TEST_F(ColouringVoxTest, APauseMidStrokeRunsNoTimer)
{
    start(5);
    untilQuiet();
    listen();
    platform::Point at = onStage({100, 100});
    rt.press(at.x, at.y);
    rt.advance(500);
    // The pause comes while the finger is still down, so the release below arrives during the
    // pause and must not start a timer either.
    config->pauseOn();
    rt.step();
    auto vox = view()->voxController();
    EXPECT_FALSE(vox->activityTimer()->running());
    EXPECT_FALSE(vox->inactivityTimer()->running());
    EXPECT_FALSE(vox->graceStopPending());
    rt.release(at.x, at.y);
    rt.advance(60000);
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
    EXPECT_EQ(vox->userActiveForDuration(), 0);
    // Un-pausing starts the instructions and the idle timer, not the praise.
    config->pauseOff();
    rt.step();
    EXPECT_FALSE(vox->activityTimer()->running());
    EXPECT_TRUE(vox->inactivityTimer()->running());
    untilQuiet();
    // Longer than the 15 seconds that earn a praise, so an activity timer started by mistake would
    // show in the count.
    rt.advance(16000);
    EXPECT_EQ(vox->userActiveForDuration(), 0);
}

TEST_F(ColouringVoxTest, OnceAPictureAndAColourAreChosenTheirPromptsNeverPlay)
{
    start(7);
    untilQuiet();
    // Only a picture is tapped, because the build has already chosen a colour.
    tap(*view()->pictureButtons()[1]);
    rt.step();
    untilQuiet();
    listen();
    for (int i = 0; i < 10; ++i) {
        rt.advance(16100);
        untilQuiet();
    }
    // Makes sure that something was said, since silence alone would satisfy the next check.
    EXPECT_FALSE(heard.empty());
    EXPECT_FALSE(heardAny({"vox_zimzam_8_3_2", "vox_zimzam_7_1_12", "vox_zimzam_8_3_5", "vox_zimzam_12_1_7",
                           "vox_zimzam_8_3_12", "vox_zimzam_8_3_13"}))
        << ::testing::PrintToString(heard);
}

TEST_F(ColouringVoxTest, AfterDeactivationNothingPlays)
{
    start(2);
    untilQuiet();
    root->navigateTo("to_other");
    rt.advance(2000);
    EXPECT_EQ(current(), "other_scene");
    // A pause and its end would start the instructions again in a scene that still listened; the
    // 40 seconds after it also cover the idle prompts.
    config->pauseOn();
    rt.step();
    config->pauseOff();
    rt.advance(40000);
    // No channel at all counts as silence just as an idle one does.
    EXPECT_EQ(hive::SoundManager::channel(hive::SoundManager::CHANNEL_VOX) == nullptr ||
                  !hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX),
              true);
}

TEST_F(ColouringVoxTest, APauseHoldsThePromptsAndItsEndRepeatsTheInstructionsAndRestartsThem)
{
    start(5);
    untilQuiet();
    scenetest::expectPromptsHeldThenRestarted(
        scenetest::pauseAndResume(rt, *config, *view()->voxController()->voxManager()), app::VoxManager::INSTRUCTION);
}
