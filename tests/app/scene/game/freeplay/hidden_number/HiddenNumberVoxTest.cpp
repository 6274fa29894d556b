/*
 * Plays the hidden number scene and checks which voice lines are heard, in which order. The
 * fixture listens to the vox manager: started lines go into one list by id, started collections
 * into another. Tests find copies by sending mouse events, let time run until the voice channel is
 * idle, and compare what was said. Since said() empties the list of lines, a test calls it first
 * to drop the opening instructions and again after each action it wants to judge.
 */
#include "../FreePlayGameFixture.h"
#include "../../../VoxPauseRun.h"

#include "app/scene/game/freeplay/hidden_number/HiddenNumber.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameLevel.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameScene.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameSceneView.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberSceneVoxController.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxManager.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

using namespace app;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* TREE = R"(<config>
  <scene sceneID="root" class="app.scene.core.KobbleScene" entrySceneID="hidden_number_game_scene">
    <scene sceneID="hidden_number_game_scene" class="app.scene.game.freeplay.hidden_number.HiddenNumberGameScene"
           skinID="HiddenNumberGameSceneSkin"/>
  </scene>
</config>)";

// Builds the id of a scene line: L("3a") gives "vox_zimzam_10_3_3a". W below does the same for the
// spoken number, so W(9) gives "vox_zimzam_12_1_9".
std::string L(const std::string& k)
{
    return "vox_zimzam_10_3_" + k;
}
std::string W(int n)
{
    return "vox_zimzam_12_1_" + std::to_string(n);
}

class HiddenNumberVoxTest : public freeplay_test::FreePlayGameFixture {
protected:
    HiddenNumberVoxTest()
    {
        KobbleSceneFactory::activate({&KobbleScene::sceneClass(), &HiddenNumberGameScene::sceneClass()});
    }
    void begin(unsigned number)
    {
        // The listeners are attached inside the callback because view() must already have a view
        // to give.
        start(TREE, number, 9, false, [this] {
            watch = view()->voxController()->voxManager()->soundBegin.add(
                [this](VoxCollection::Ptr line) { heard.push_back(line->id); });
            begins = view()->voxController()->voxManager()->collectionBegin.add([this](VoxCollection::Ptr c) {
                // A null collection or one without an id is skipped, so the list holds only names
                // a test can look for.
                if (c && !c->id.empty())
                    collections.push_back(c->id);
            });
        });
    }
    std::shared_ptr<HiddenNumberGameSceneView> view() const { return currentView<HiddenNumberGameSceneView>(); }
    // Runs time in steps of 50 ms until the voice channel is idle, for at most 400 steps or 20000
    // ms, then hands over the lines heard and leaves the list empty for the next call.
    Lines said()
    {
        for (int i = 0; i < 400; ++i) {
            rt.advance(50);
            // An idle channel ends the wait from the fourth step on, at 200 ms, so a line that
            // needs a moment to start is not missed.
            if (!hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX) && i > 2)
                break;
        }
        return std::exchange(heard, {});
    }
    // A copy found through the view's own signal path: what a press and release on it would send.
    void findThroughRules(const HiddenNumber& copy)
    {
        auto& c = const_cast<HiddenNumber&>(copy);
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
        c.dispatchEvent(down);
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        // The release goes to the stage and not to the copy, so it counts only if the press before
        // it made the copy listen there.
        rt.stage().dispatchEvent(up);
    }

    Lines heard;
    std::vector<std::string> collections;
    // Members, so that the connections outlive begin().
    platform::Connection watch, begins;
};

} // namespace

TEST_F(HiddenNumberVoxTest, TheInstructionsSayTheNumberAndANewPictureBringsTheOtherGroup)
{
    begin(9);
    EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef(L("1"), hive::SoundManager::CHANNEL_VOX), 1)
        << "the opening line starts as the scene comes in";
    EXPECT_EQ(said(), (Lines{L("3"), W(9)}));
    const int before = hive::SoundManager::countSoundsPlayingWithRef("sfx_hidden_scene_change");
    view()->voxController()->levelChanged();
    EXPECT_EQ(hive::SoundManager::countSoundsPlayingWithRef("sfx_hidden_scene_change"), before + 1);
    // In this second group the number stands between two halves of a sentence, 3a and 3b, so the
    // order matters as much as the set of lines.
    EXPECT_EQ(said(), (Lines{L("1"), L("3a"), W(9), L("3b")}));
}

TEST_F(HiddenNumberVoxTest, EachFindPraisesAndTheLastOneBringsTheCompletionLine)
{
    begin(3);
    said();
    const auto& copies = view()->currentLevel()->hiddenNumbers();
    // A find cuts the line that plays, also the praise of the find before.
    findThroughRules(*copies[0]);
    // Long enough for the praise to start, and short enough that the next find comes while it
    // still plays.
    rt.advance(100);
    ASSERT_EQ(heard.size(), 1u);
    const std::string firstPraise = heard[0];
    findThroughRules(*copies[1]);
    rt.advance(100);
    EXPECT_EQ(heard.size(), 2u);
    said();
    for (std::size_t i = 2; i < copies.size(); ++i) {
        findThroughRules(*copies[i]);
        rt.advance(100);
    }
    // The last praise, the completion with the number, and 4000 ms after the find the next picture's
    // instructions (the second group).
    const Lines last = said();
    const auto complete = std::find(last.begin(), last.end(), L("10"));
    ASSERT_NE(complete, last.end());
    // The line before the completion is read next, so the completion must not be the first in the
    // list.
    ASSERT_GT(complete - last.begin(), 0);
    const std::string& praise = *(complete - 1);
    // Comparing the ids as text works because they differ only in the last digit, from 5 to 8.
    EXPECT_TRUE(praise >= L("5") && praise <= L("8")) << praise;
    EXPECT_EQ(Lines(complete, last.end()), (Lines{L("10"), W(3), L("1"), L("3a"), W(3), L("3b")}));
    (void)firstPraise;
}

TEST_F(HiddenNumberVoxTest, TheFourthAndFifthPromptsShowTheHintsOfCopiesNotYetFound)
{
    begin(6);
    said();
    const auto& copies = view()->currentLevel()->hiddenNumbers();
    findThroughRules(*copies[0]);
    said();
    bool hinted = false;
    platform::Connection check = view()->voxController()->voxManager()->collectionBegin.add(
        [&](VoxCollection::Ptr c) {
            if (c && c->id == HiddenNumberSceneVoxController::HINT_PROMPT_4) {
                // The clips are read at the moment the prompt begins, as the hint may be gone once
                // time runs on. Copy 0 has been found and copy 1 is still waiting.
                hinted = !copies[0]->highlightClip()->visible() && copies[1]->highlightClip()->visible();
            }
        });
    // Each turn runs 14000 ms and then lets the voice finish. The loop stops once "TO4" has begun,
    // and after eight turns it gives up so that a missing prompt fails the test instead of hanging
    // it.
    for (int i = 0; i < 8 && std::find(collections.begin(), collections.end(), "TO4") == collections.end(); ++i) {
        rt.advance(16000 - 2000);
        said();
    }
    EXPECT_NE(std::find(collections.begin(), collections.end(), "TO4"), collections.end());
    EXPECT_TRUE(hinted) << "the hint reaches the waiting copies, not the found one";
}

TEST_F(HiddenNumberVoxTest, APauseHoldsThePromptsAndItsEndRepeatsTheInstructionsAndRestartsThem)
{
    begin(4);
    // Lets the opening instructions end first, so that a repeat after the pause cannot be mistaken
    // for them.
    said();
    scenetest::expectPromptsHeldThenRestarted(
        scenetest::pauseAndResume(rt, *config, *view()->voxController()->voxManager()), VoxManager::INSTRUCTION);
}
