/*
 * Drives the tracing scene on the fixture's simulated clock and checks which spoken lines begin,
 * in what order and after how much silence. A test starts the scene with a number, usually lets
 * the opening speech run out with untilQuiet(), then calls listen(), so that heard holds the lines
 * begun after that point. Calling listen() before the opening speech has ended can put its lines
 * among the prompts. One test goes through the hub instead, because it looks at the hub panel's
 * toggle rather than at speech.
 */
#include "TraceFixture.h"
#include "../../../VoxPauseRun.h"

#include "hive/sound/SoundManager.h"

using namespace trace_test;
using platform::Point;

namespace {

class TraceVoxTest : public TraceFixture {
protected:
    // Every line that begins from now on, by id.
    void listen()
    {
        heard.clear();
        lineBegins = view()->voxController()->voxManager()->soundBegin.add(
            [this](app::VoxManager::CollectionPtr line) { heard.push_back(line->id); });
    }
    std::string sounding() const
    {
        // With no view the answer is empty, the same as silence, so untilQuiet() also ends once
        // the scene has gone.
        if (!view())
            return "";
        auto line = view()->voxController()->voxManager()->soundingLine(hive::SoundManager::CHANNEL_VOX);
        return line ? line->id : "";
    }
    // Until the voice channel is quiet.
    void untilQuiet()
    {
        // Gives up after 300 steps of 100 ms, 30 s of simulated time, so a line that never ends
        // cannot hang the test.
        for (int i = 0; i < 300 && !sounding().empty(); ++i)
            rt.advance(100);
    }

    std::vector<std::string> heard;
    platform::Connection lineBegins;
};

} // namespace

TEST_F(TraceVoxTest, ActivationWhilePausedIsSilentAndThePanelGoingUpGivesTheInstruction)
{
    start(7, true);
    listen();
    EXPECT_EQ(sounding(), "");
    rt.advance(2000);
    EXPECT_TRUE(heard.empty());
    config->pauseOff();
    rt.step();
    untilQuiet();
    EXPECT_EQ(heard, (std::vector<std::string>{"vox_zimzam_7_2_1", "vox_zimzam_12_1_7"}));
    // The inactivity count started again when the panel went up: 16 s from then.
    heard.clear();
    rt.advance(12000);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TraceVoxTest, WithoutDrawingTheTimeoutsComeInTurnEvery16Seconds)
{
    start(7);
    untilQuiet();
    listen();
    std::vector<std::string> firsts;
    for (int round = 0; round < 4; ++round) {
        heard.clear();
        // Waits up to 40 s, well past one 16 s timeout, and stops within 100 ms of a line
        // beginning. The fourth round must bring back the first prompt, as there are three in the
        // cycle.
        for (int i = 0; i < 400 && heard.empty(); ++i)
            rt.advance(100);
        ASSERT_FALSE(heard.empty());
        firsts.push_back(heard.front());
        untilQuiet();
    }
    EXPECT_EQ(firsts, (std::vector<std::string>{"vox_zimzam_7_2_3", "vox_zimzam_7_2_6", "vox_zimzam_7_2_8",
                                                "vox_zimzam_7_2_3"}));
}

TEST_F(TraceVoxTest, AStrokeLongerThanTheTimeoutGivesNoPrompt)
{
    start(7);
    untilQuiet();
    listen();
    const Point at = onStage(spotCentres().front());
    rt.press(at.x, at.y);
    rt.advance(20000);
    EXPECT_TRUE(heard.empty()) << "the count stands still during a stroke: " << (heard.empty() ? "" : heard.front());
    rt.release(at.x, at.y);
    // 15 s after the release is still short of the timeout and 17 s is past it, so the two checks
    // place the prompt between them.
    rt.advance(15000);
    EXPECT_TRUE(heard.empty());
    rt.advance(2000);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "vox_zimzam_7_2_3");
}

TEST_F(TraceVoxTest, CompletionLinesEndWithTheNumber)
{
    start(7);
    untilQuiet();
    listen();
    // The completion signal is sent by hand, so no stroke has to be drawn.
    view()->drawManager()->drawingComplete.dispatch();
    untilQuiet();
    EXPECT_EQ(heard, (std::vector<std::string>{"vox_zimzam_7_2_10", "vox_zimzam_7_2_14", "vox_zimzam_12_1_7"}));
}

// Inside the hub: the panel's toggle is off from the completion until tracing has gone.
TEST_F(TraceVoxTest, TheHubsToggleIsOffFromCompletionUntilTheSceneGoes)
{
    startHub();
    tapNumber(7);
    rt.advance(1500);
    ASSERT_EQ(current(), "trace_scene");
    ASSERT_FALSE(config->paused());
    auto toggle = hubPanel()->dropDownButton();
    EXPECT_TRUE(toggle->isEnabled());
    view()->drawManager()->drawingComplete.dispatch();
    EXPECT_FALSE(toggle->isEnabled());
    rt.advance(1000);
    EXPECT_FALSE(toggle->isEnabled());
    for (int i = 0; i < 200 && current() == "trace_scene"; ++i)
        rt.advance(100);
    EXPECT_EQ(current(), "video_scene");
    EXPECT_TRUE(toggle->isEnabled());
}

TEST_F(TraceVoxTest, APauseHoldsThePromptsAndItsEndRepeatsTheInstructionsAndRestartsThem)
{
    start(7);
    untilQuiet();
    scenetest::expectPromptsHeldThenRestarted(
        scenetest::pauseAndResume(rt, *config, *view()->voxController()->voxManager()), app::VoxManager::INSTRUCTION);
}
