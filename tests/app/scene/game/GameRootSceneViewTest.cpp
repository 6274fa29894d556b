#include "HubFixture.h"

#include "../../../hive/sound/SoundFixture.h"

#include "app/vox/VoxCollection.h"
#include "app/vox/VoxManager.h"

using namespace app;
using hubtest::HubTest;

namespace {

class HubViewTest : public HubTest {
protected:
    // Every line the hub's host starts, with the time it started.
    void recordLines()
    {
        lineConnection = view()->voxController()->voxManager()->soundBegin.add([this](VoxCollection::Ptr line) {
            lines.push_back({rt.now(), line->id});
        });
    }
    std::vector<std::string> lineIDs() const
    {
        std::vector<std::string> ids;
        for (const auto& [at, id] : lines)
            ids.push_back(id);
        return ids;
    }
    bool numbersLit() const { return numberButton(1)->isHighlit && numberButton(20)->isHighlit; }
    bool pibbetLit() const { return panel()->pibbetButton()->isHighlit; }

    std::vector<std::pair<std::int64_t, std::string>> lines;
    platform::Connection lineConnection;
};

} // namespace

TEST_F(HubViewTest, UnderTheLoweredPanelTheHostPromptsEveryEighteenSecondsInTurn)
{
    enterHub();
    recordLines();
    const auto start = rt.now();
    // The instructions came at the activation, the numbers lit while they play.
    EXPECT_TRUE(numbersLit());
    rt.advance(17900);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(numbersLit());

    rt.advance(200); // 18.1 s: the numbers, two lines in a row, the buttons lit
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "vox_zimzam_7_1_11");
    EXPECT_NEAR(double(lines[0].first - start), 18000, 50);
    EXPECT_TRUE(numbersLit());
    EXPECT_FALSE(pibbetLit());
    rt.advance(18000); // 36.1 s: Pibbet with two lines
    EXPECT_FALSE(numbersLit());
    EXPECT_EQ(lineIDs(), (std::vector<std::string>{"vox_zimzam_7_1_11", "vox_zimzam_7_1_12", "vox_zimzam_7_1_7"}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(double(lines[2].first - start), 36000, 50);
    EXPECT_TRUE(pibbetLit());
    EXPECT_FALSE(numbersLit());
    rt.advance(18000 * 2 + 5000); // 54 s: Pibbet with one line; 72 s: the numbers again
    EXPECT_FALSE(pibbetLit());
    EXPECT_EQ(lineIDs(), (std::vector<std::string>{"vox_zimzam_7_1_11", "vox_zimzam_7_1_12", "vox_zimzam_7_1_7",
                                                   "vox_zimzam_7_1_3", "vox_zimzam_7_1_6", "vox_zimzam_7_1_11",
                                                   "vox_zimzam_7_1_12"}));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NEAR(double(lines[4].first - start), 54000, 50);
    EXPECT_NEAR(double(lines[5].first - start), 72000, 50);
    // Each prompt line was counted as a timeout.
    EXPECT_EQ(count("s:timeout 0"), 7);
}

TEST_F(HubViewTest, APromptDueWhileTheVoiceChannelIsBusyIsSkipped)
{
    enterHub();
    recordLines();
    hive::SoundManager::quickRegisterSound("long_line", sound_test::tone("long_line", 5000));
    rt.advance(17000);
    hive::SoundManager::playSoundOnChannel("long_line", hive::SoundManager::CHANNEL_VOX);
    rt.advance(2000);
    EXPECT_TRUE(lines.empty());
    // The next prompt is still the first of the turn.
    rt.advance(18000);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].second, "vox_zimzam_7_1_11");
}

TEST_F(HubViewTest, ThePromptTimerFollowsThePanelTheHubAndItsKeys)
{
    enterHub();
    EXPECT_TRUE(view()->promptTimerRunning()); // at home under the lowered panel
    hub->navigationSignal->dispatch("no_such_key");
    EXPECT_FALSE(view()->promptTimerRunning());

    enterChild("video_scene"); // clears the prompt flag
    panel()->retract(true);
    EXPECT_FALSE(config->paused());
    EXPECT_FALSE(view()->videoTimeoutsEnabled());
    // Pulling the panel down starts it whatever the flag says; up again stops it.
    panel()->show(true);
    EXPECT_TRUE(view()->promptTimerRunning());
    panel()->retract(true);
    EXPECT_FALSE(view()->promptTimerRunning());

    // At an activation the flag decides.
    panel()->show(true);
    hub->deactivate();
    EXPECT_FALSE(view()->promptTimerRunning());
    hub->activate();
    EXPECT_FALSE(view()->promptTimerRunning());
    hub->deactivate();
    view()->enableVideoTimeouts();
    hub->activate();
    EXPECT_TRUE(view()->promptTimerRunning());
    hub->disable();
    EXPECT_FALSE(view()->promptTimerRunning());
}

TEST_F(HubViewTest, EachDescentNamesTheActivityItLeavesAndShowsASnapshotUntilTheNextRetraction)
{
    enterHub();
    enterChild("trace_scene");
    panel()->retract(true);
    model()->setCurrentFreePlayNumber(6);
    recordLines();
    struct Row {
        std::optional<std::string> token;
        unsigned number;
        const char* event; // none: ""
    };
    const Row rows[] = {
        {std::nullopt, 6, ""},
        {"DirectedPlay", 0, "a:Pibbet/utilityclick/backbutton_0"},
        {"colouring_scene", 6, "a:drawing/utilityclick/backbutton_6"},
        {"video_scene", 6, "a:video/utilityclick/backbutton_6"},
        {"free_play_game_scene", 6, "a:game/utilityclick/backbutton_6"},
        // The first word that matches wins.
        {"video_game", 3, "a:video/utilityclick/backbutton_3"},
        {"trace", 6, ""},
    };
    for (const auto& row : rows) {
        config->backButtonTrackingToken = row.token;
        model()->setCurrentFreePlayNumber(row.number);
        trace.clear();
        panel()->show();
        SCOPED_TRACE(row.token.value_or("(unset)"));
        std::vector<std::string> seen;
        for (const auto& e : events())
            if (e.rfind("a:", 0) == 0)
                seen.push_back(e);
        EXPECT_EQ(seen, row.event[0] ? std::vector<std::string>{row.event} : std::vector<std::string>{});
        // The snapshot stands in for the child scene and the wheel from the start of the descent.
        EXPECT_NE(view()->snapshot(), nullptr);
        EXPECT_FALSE(view()->rasterableContent()->visible());
        lines.clear();
        rt.advance(1100);
        EXPECT_NE(view()->snapshot(), nullptr);
        // Fully down: the host says how to pick a number (both lines, when the last time was heard out).
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().second, "vox_zimzam_7_1_11");
        panel()->retract();
        rt.advance(1100);
        EXPECT_EQ(view()->snapshot(), nullptr);
        EXPECT_TRUE(view()->rasterableContent()->visible());
        rt.advance(6000); // the host finishes
    }
}

TEST_F(HubViewTest, HighlightsGoOutWhenTheirLinesAreCutOff)
{
    enterHub();
    auto vox = view()->voxController()->voxManager();
    rt.advance(6000);
    ASSERT_FALSE(numbersLit());
    vox->playVox("highlight_pibbet_1", true);
    EXPECT_TRUE(pibbetLit());
    // The interaction prompt cuts Pibbet's lines off and lights the numbers instead.
    view()->voxController()->playInteractionVox();
    EXPECT_FALSE(pibbetLit());
    EXPECT_TRUE(numbersLit());
    // Choosing a number puts them out too, and the panel going up clears whatever is left.
    vox->playVox("highlight_pibbet_2", true);
    EXPECT_TRUE(pibbetLit());
    enterChild("trace_scene");
    panel()->retract();
    EXPECT_FALSE(pibbetLit());
    EXPECT_FALSE(numbersLit());
}
