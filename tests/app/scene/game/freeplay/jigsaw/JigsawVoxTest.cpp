/*
 * Drives the jigsaw scene's voice lines on the virtual clock and compares the ids of the lines
 * that begin with the expected order. begin() starts the scene for a number and connects a
 * listener to the view's VoxManager, which appends to heard. said() runs the clock until the voice
 * channel is quiet, then hands that list over and leaves it empty, so a call whose result is
 * dropped serves to clear the opening lines. Between those calls the tests cause lines by pauses,
 * by the view's signals or by letting time pass.
 */
#include "../FreePlayGameFixture.h"
#include "../../../../model/ScriptedRandom.h"
#include "../../../VoxPauseRun.h"

#include "app/loading/AssetProvider.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameScene.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameSceneView.h"
#include "app/scene/game/freeplay/jigsaw/JigsawSceneVoxController.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxConfigFile.h"
#include "app/vox/VoxManager.h"
#include "hive/sound/SoundManager.h"

#include <pugixml.hpp>

using namespace app;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* TREE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="jigsaw_game_scene">
    <scene sceneID="jigsaw_game_scene" class="app.scene.game.freeplay.jigsaw.JigsawGameScene"
           skinID="JigsawGameSceneSkin"/>
  </scene>
</config>)";

// Keys are text, not numbers, because one of them is 15a.
std::string L(const std::string& k)
{
    return "vox_zimzam_10_4_" + k;
}
std::string W(int n)
{
    return "vox_zimzam_12_1_" + std::to_string(n);
}

class JigsawVoxTest : public freeplay_test::FreePlayGameFixture {
protected:
    JigsawVoxTest() { KobbleSceneFactory::activate({&KobbleScene::sceneClass(), &JigsawGameScene::sceneClass()}); }

    void begin(unsigned number)
    {
        // The opening line never reaches heard, so openingPlaying has to be read right after
        // start() returns, while that line still sounds.
        start(TREE, number, 9, false, [this] { listen(view()->voxController()->voxManager()); });
        // The opening line starts while the scene comes in, before a listener can be there.
        openingPlaying = hive::SoundManager::countSoundsPlayingWithRef(L("1"), hive::SoundManager::CHANNEL_VOX) == 1;
    }
    void listen(const std::shared_ptr<VoxManager>& m)
    {
        // A later listen() overwrites watch, as when a test moves over to a controller of its own.
        watch = m->soundBegin.add([this](VoxCollection::Ptr line) { heard.push_back(line->id); });
    }
    std::shared_ptr<JigsawGameSceneView> view() const { return currentView<JigsawGameSceneView>(); }
    // What the host says until the voice channel is quiet.
    Lines said()
    {
        // At least four steps (200 ms) pass before a quiet channel counts, so a line that starts
        // slightly after its trigger is still caught. A channel that stays busy ends the loop
        // after 400 steps, 20 s, without a failure here.
        for (int i = 0; i < 400; ++i) {
            rt.advance(50);
            if (!hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX) && i > 2)
                break;
        }
        return std::exchange(heard, {});
    }

    Lines heard;
    bool openingPlaying = false;
    platform::Connection watch;
};

} // namespace

TEST_F(JigsawVoxTest, InstructionsAlternateAndThePanelGoingUpPlaysTheOtherOne)
{
    begin(7);
    EXPECT_TRUE(openingPlaying);
    EXPECT_EQ(said(), (Lines{L("2")})) << "the opening line, then the first instruction";
    // Each pause repeats the opening line, then takes the next of two instructions: 2 was heard at
    // the start, so 3 follows, then 2 again.
    config->pauseOn();
    config->pauseOff();
    EXPECT_EQ(said(), (Lines{L("1"), L("3")}));
    config->pauseOn();
    config->pauseOff();
    EXPECT_EQ(said(), (Lines{L("1"), L("2")}));
}

TEST_F(JigsawVoxTest, CompletionLinesCycleThroughTheirThreeChildren)
{
    struct Case {
        unsigned number;
        Lines third;
    };
    // The third completion depends on the number: 7 puts its number line between three parts,
    // while 1 says it once and closes with 15a.
    for (const auto& c : {Case{7, {L("13"), W(7), L("14"), W(7), L("15")}}, Case{1, {L("13"), W(1), L("15a")}}}) {
        SCOPED_TRACE(c.number);
        begin(c.number);
        said();
        view()->onCompleteSignal->dispatch();
        EXPECT_EQ(said(), (Lines{L("10")}));
        view()->onCompleteSignal->dispatch();
        EXPECT_EQ(said(), (Lines{L("12"), W(static_cast<int>(c.number))}));
        view()->onCompleteSignal->dispatch();
        EXPECT_EQ(said(), c.third);
        // The fourth completion is back at the first child, which gave 10 before and now gives 11.
        view()->onCompleteSignal->dispatch();
        EXPECT_EQ(said(), (Lines{L("11")})) << "the praise lines go on in order";
        stop();
    }
}

TEST_F(JigsawVoxTest, PromptsComeEverySixteenSecondsAndATickOnABusyChannelIsLost)
{
    begin(5);
    said();
    Lines prompts;
    for (int i = 0; i < 4; ++i) {
        // said() uses up clock time as well, so the wait is shorter than the period. A prompt that
        // begins during the wait is already in heard and comes back with the rest.
        rt.advance(16000 - 2000);
        auto lines = said();
        prompts.insert(prompts.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(prompts, (Lines{L("3"), L("4"), L("5"), L("3")}));
    // A line on the voice channel when the tick comes: the prompt is dropped, the cycle stays.
    hive::SoundManager::playSoundOnChannel(L("1"), hive::SoundManager::CHANNEL_VOX, 1, 0, 0, -1);
    heard.clear();
    rt.advance(16000);
    EXPECT_TRUE(heard.empty());
    hive::SoundManager::stopChannel(hive::SoundManager::CHANNEL_VOX);
    // Stopping 100 ms short leaves the tick to said(), which runs for at least 200 ms. The last
    // prompt heard was 3, so 4 shows that the lost tick used up no line.
    rt.advance(16000 - 100);
    EXPECT_EQ(said(), (Lines{L("4")}));
}

TEST_F(JigsawVoxTest, APlacedPieceAlwaysSoundsAndSometimesCutsTheVoice)
{
    begin(3);
    struct Case {
        double draw;
        bool cut;
    };
    for (const auto& c : {Case{0.6, true}, Case{0.4, false}}) {
        SCOPED_TRACE(c.draw);
        hive::SoundManager::playSoundOnChannel(L("2"), hive::SoundManager::CHANNEL_VOX);
        ScriptedRandom random;
        random.script({c.draw});
        // The effect of the case before may still be sounding, so the check is on the increase and
        // not on a fixed count.
        const int before = hive::SoundManager::countSoundsPlayingWithRef("sfx_jigsaw_correct");
        view()->onCorrectSignal->dispatch();
        EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef("sfx_jigsaw_correct"), before + 1);
        rt.advance(400);
        EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef(L("2")) == 0, c.cut);
        hive::SoundManager::stopChannel(hive::SoundManager::CHANNEL_VOX);
        rt.advance(100);
    }
}

TEST_F(JigsawVoxTest, ACompletionWithAMissingLineStillRestartsThePrompts)
{
    begin(6);
    said();
    // The view's controller steps aside for one whose completion names a line the library lacks.
    view()->voxController()->destroy();
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_string(R"(<voxConfig>
      <sound id="complete" sequenceMode="group" selectionMode="linear">
        <sound id="vox_zimzam_10_4_10"/><sound id="no_such_line"/>
      </sound>
      <sound id="timeout"><sound id="vox_zimzam_10_4_5"/></sound>
    </voxConfig>)"));
    auto assets = std::make_shared<AssetProvider>(library);
    auto c = std::make_shared<JigsawSceneVoxController>(assets, view(), doc, config);
    c->enable();
    listen(c->voxManager());
    // A timer still running from enable() would tick 6 s after the completion, inside the 12 s
    // that must stay silent. One restarted at the end of the lines ticks within 12 + 5 = 17 s.
    rt.advance(10000);
    view()->onCompleteSignal->dispatch();
    EXPECT_EQ(said(), (Lines{L("10"), "no_such_line"}));
    // The timer restarted when the collection ended: the prompt comes 16 s after that, not before.
    rt.advance(12000);
    EXPECT_TRUE(heard.empty());
    rt.advance(5000);
    EXPECT_EQ(said(), (Lines{L("5")}));
    c->destroy();
}

TEST_F(JigsawVoxTest, APauseHoldsThePromptsAndItsEndRepeatsTheInstructionsAndRestartsThem)
{
    begin(4);
    said();
    scenetest::expectPromptsHeldThenRestarted(
        scenetest::pauseAndResume(rt, *config, *view()->voxController()->voxManager()), VoxManager::INSTRUCTION);
}
