#include "PlayedAppFixture.h"

#include "platform/library/SymbolLibrary.h"
#include "app/scene/video/SimpleStageVideo.h"
#include "app/scene/video/cutscene/KobbleCutsceneVideoView.h"
#include "app/scene/video/freeplay/FreeplayVideoSceneView.h"
#include "platform/audio/AudioStream.h"
#include "platform/video/FFmpegVideoStream.h"
#include "platform/video/Video.h"
#include "WaitFor.h"

#include "app/scene/game/freeplay/FreePlayGameScene.h"
#include "app/scene/game/freeplay/FreePlayGameSceneView.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumber.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameLevel.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameSceneView.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameLevel.h"
#include "app/scene/game/freeplay/jigsaw/JigsawGameSceneView.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPiece.h"
#include "app/scene/game/freeplay/jigsaw/JigsawPieceDropTarget.h"

#include <functional>
#include <map>

using namespace app;

namespace {
class StartFromConfigurationTest : public startup_testing::PlayedAppTest {};
} // namespace

TEST_F(StartFromConfigurationTest, TheShippedConfigurationIsCheckedAndBuildsTheWholeTree)
{
    platform::TraceCapture lines;
    launch();
    ASSERT_NE(root(), nullptr);
    // Every scene of the tree was made with its class, and every scene but the hub's home has a skin.
    int scenes = 0;
    std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& node) {
        ++scenes;
        std::string cls = node.attribute("class").value();
        EXPECT_NE(KobbleSceneFactory::findClass(cls), nullptr) << cls;
        if (std::string(node.attribute("sceneID").value()) != "number_select_scene") {
            EXPECT_TRUE(node.attribute("skinID")) << node.attribute("sceneID").value();
        }
        for (auto child : node.children("scene"))
            walk(child);
    };
    walk(doc->config->rootSceneNode());
    EXPECT_EQ(scenes, 21);
    EXPECT_EQ(currentPath(), "root");
    // The title's first showing is no back-button press: its event is not sent, and the launch is
    // the first event of the run.
    EXPECT_FALSE(lines.contains("REMOTE LOGGER 2 :: Tracking event :: SUCCESS : parents/utilityclick/backbutton"));
    std::vector<std::string> sent;
    for (const auto& line : lines.lines())
        if (line.rfind("REMOTE LOGGER 2 :: Tracking event :: SUCCESS : ", 0) == 0)
            sent.push_back(line.substr(line.rfind(' ') + 1));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "launch/launch/applaunch");
}

TEST_F(StartFromConfigurationTest, TheWheelsItemsAreHubKeysThatMeanWhatTheirWordsSay)
{
    launch();
    auto hubNode = doc->config->rootSceneNode().find_child_by_attribute("scene", "sceneID", "game_root");
    std::map<std::string, std::string> targets;
    for (auto nav : hubNode.children("navigation"))
        targets[nav.attribute("signal").value()] = nav.attribute("to").value();
    // Both directed-play entries, or the first Pibbet of a run would draw a round and go nowhere.
    EXPECT_EQ(targets["pibbet"], "directed_play_intro_scene");
    EXPECT_EQ(targets["directed_play_start"], "one_to_one_game_scene");
    EXPECT_EQ(targets["free_play_start"], "trace_scene");

    // The hub matches keys by substring: an item may carry "kobble" (free play), "game" (the games
    // menu) or "pibbet" (directed play) only when that is where it leads.
    platform::SymbolLibrary library;
    library.loadFolder(ZZ_ASSETS_DIR);
    auto wheel = library.createMovieClip("HubActivityWheel");
    auto items = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(wheel->getChildByName("button_container"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->numChildren(), 8);
    for (const auto& item : items->children()) {
        const std::string name = item->name();
        SCOPED_TRACE(name);
        ASSERT_TRUE(targets.count(name));
        const std::string& to = targets[name];
        EXPECT_EQ(name.find("pibbet"), std::string::npos);
        EXPECT_EQ(name.find("directed_play_start"), std::string::npos);
        if (name.find("kobble") != std::string::npos) {
            EXPECT_EQ(to, "trace_scene");
        }
        EXPECT_EQ(name.find("game") != std::string::npos, to == "free_play_game_scene");
        EXPECT_EQ(name.find("colour") != std::string::npos, to == "colouring_scene");
        EXPECT_EQ(name.find("video") != std::string::npos, to == "video_scene");
    }
}

TEST_F(StartFromConfigurationTest, ATamperedConfigurationStopsTheStartNamingTheFault)
{
    // A copy of the built assets whose hub entry names a scene that is not there.
    testing_support::TempDir assets;
    std::filesystem::copy(ZZ_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
    auto path = assets / ZimzamGenericAndroid::CONFIG_FILE;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    auto hub = doc.document_element().child("scene").find_child_by_attribute("scene", "sceneID", "game_root");
    hub.find_child_by_attribute("navigation", "signal", "colour_1").attribute("to").set_value("colouring");
    doc.save_file(path.c_str());
    try {
        auto info = loaderInfo();
        info.assetsDir = assets.path();
        auto tampered = ZimzamGenericAndroid::create<ZimzamGenericAndroid>(info);
        documents.push_back(tampered);
        addToStage(tampered);
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "config/ConfigXML.xml: scene \"game_root\": navigation to \"colouring\" names no scene");
    }
}

TEST_F(StartFromConfigurationTest, AChildFindsItsWayFromTheTitleDown)
{
    launch();
    // The title fills the screen: the play button's orange at its centre.
    auto play = panel()->play();
    auto box = play->getBounds(rt.stage());
    auto px = rt.pixel(int(box.x + box.width / 2 - 40), int(box.y + box.height / 2));
    EXPECT_GT((px >> 16) & 0xFF, 0xE0) << std::hex << px;
    EXPECT_LT(px & 0xFF, 0x60) << std::hex << px;

    tap(*panel()->parents());
    EXPECT_EQ(currentPath(), "root/parents_scene");
    rt.advance(1100);
    unlockStore();
    tapKey("app_store");
    EXPECT_EQ(currentPath(), "root/app_store_scene");
    tapKey("back");
    EXPECT_EQ(currentPath(), "root/parents_scene");
    tap(*panel()->backArrow());
    rt.advance(1100);
    EXPECT_EQ(currentPath(), "root");

    tap(*panel()->privacyPolicy());
    EXPECT_EQ(currentPath(), "root/privacy_policy_scene");
    tapKey("back");
    EXPECT_EQ(currentPath(), "root");

    tap(*panel()->play());
    EXPECT_EQ(currentPath(), "root/intro_scene");
    rt.step();
    skipCutscene();
    EXPECT_EQ(currentPath(), "root/game_root/number_select_scene");
    rt.step();

    // The hub's own navigation comes from its panel and wheel; the stand-in scenes' keys from their
    // cards. The panel is fully down at home.
    auto hubPanel = [&] { return hub()->gameRootSceneView()->uiManager()->numberDropDownPanel(); };
    ASSERT_NE(hubPanel(), nullptr);
    auto step = [&] { rt.advance(2100); }; // past slides, wipes and the buttons' quiet time

    tap(*numberButton(4));
    step();
    EXPECT_EQ(currentPath(), "root/game_root/trace_scene");
    traceTheNumber();
    step();
    EXPECT_EQ(currentPath(), "root/game_root/video_scene");
    // Over the videos the wheel shows; one tap below its centre turns it by one item, which it sends.
    auto wheel = hub()->gameRootSceneView()->uiManager()->activitySelectorWheel();
    ASSERT_TRUE(wheel->skin()->visible());
    EXPECT_EQ(wheel->selection()->name(), "game_1");
    auto below = wheel->skin()->localToGlobal(platform::Point(-148, 166));
    rt.click(below.x, below.y);
    rt.advance(3000);
    EXPECT_EQ(currentPath(), "root/game_root/colouring_scene");
    hub()->navigationSignal->dispatch("video_1");
    step();
    EXPECT_EQ(currentPath(), "root/game_root/video_scene");
    tap(*hubPanel()->dropDownButton()->skin());
    step();
    tap(*hubPanel()->parents());
    step();
    EXPECT_EQ(currentPath(), "root/game_root/parents_scene");
    unlockStore();
    tapKey("app_store");
    step();
    EXPECT_EQ(currentPath(), "root/game_root/app_store_scene");
    tapKey("back");
    step();
    EXPECT_EQ(currentPath(), "root/game_root/parents_scene");

    struct Hop {
        const char* key;
        const char* path;
    };
    // The games menu and its games, reached through the hub's keys as the wheel sends them.
    hub()->navigationSignal->dispatch("game_2");
    step();
    // The menu opens one of its games at random.
    EXPECT_EQ(currentPath().rfind("root/game_root/free_play_game_scene/", 0), 0u) << currentPath();
    const Hop hops[] = {
        {"jigsaw", "root/game_root/free_play_game_scene/jigsaw_game_scene"},
        {"hidden_number", "root/game_root/free_play_game_scene/hidden_number_game_scene"},
        {"collect_items", "root/game_root/free_play_game_scene/collect_items_game_scene"},
        {"complete", "root/game_root/video_scene"},
    };
    for (const auto& h : hops) {
        tapKey(h.key);
        step();
        EXPECT_EQ(currentPath(), h.path) << h.key;
    }
}

TEST_F(StartFromConfigurationTest, AChildPlaysInTheHub)
{
    launch();
    tap(*panel()->play());
    rt.step();
    skipCutscene();
    rt.step();
    ASSERT_EQ(currentPath(), "root/game_root/number_select_scene");
    auto hubPanel = [&] { return hub()->gameRootSceneView()->uiManager()->numberDropDownPanel(); };
    auto step = [&] { rt.advance(2100); };
    auto model = doc->config->playerModel();

    // Home: the panel is down with the twenty numbers and Pibbet; the app is paused under it.
    step();
    EXPECT_TRUE(doc->config->paused());
    EXPECT_EQ(hubPanel()->numberButtons().size(), 20u);
    EXPECT_FALSE(hubPanel()->dropDownButton()->skin()->visible());
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("hub_panel_down.png").string()));

    // A number: free play on it, the panel goes up and the toggle shows on the strip.
    tap(*numberButton(7));
    step();
    EXPECT_EQ(currentPath(), "root/game_root/trace_scene");
    EXPECT_EQ(model->currentFreePlayNumber(), 7u);
    EXPECT_EQ(model->currentMode(), 1u);
    EXPECT_FALSE(doc->config->paused());
    EXPECT_TRUE(hubPanel()->dropDownButton()->skin()->visible());
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("hub_panel_up.png").string()));

    // Back to the panel, then Pibbet: a round is drawn and directed play begins with its intro.
    tap(*hubPanel()->dropDownButton()->skin());
    step();
    EXPECT_EQ(hubPanel()->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    EXPECT_TRUE(doc->config->paused());
    EXPECT_TRUE(hubPanel()->dropDownButton()->skin()->visible()) << "the toggle that puts the panel back up";
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("hub_panel_down_in_play.png").string()));
    tap(*hubPanel()->pibbetButton());
    step();
    EXPECT_EQ(currentPath(), "root/game_root/directed_play_intro_scene");
    EXPECT_EQ(model->currentMode(), 2u);
    EXPECT_EQ(model->currentFreePlayNumber(), 0u);
    const unsigned n = model->currentDirectedPlayNumber();
    EXPECT_GE(n, 1u);
    EXPECT_LE(n, 20u);
    EXPECT_EQ(model->currentDirectedPlayTargetTotal(), n + model->currentDirectedPlayStartValue());
    EXPECT_FALSE(model->currentDirectedPlayNarrative().empty());

    // The whole round, played by pointer: one-to-one, addition, subtraction, then the payoff, which
    // saves the progress and goes on by itself into the next round.
    const unsigned t = model->currentDirectedPlayStartValue();
    const std::string range = DirectedPlayGameSceneView::numberTrackingRangeString(static_cast<int>(n));
    skipCutscene();
    step();
    ASSERT_EQ(currentPath(), "root/game_root/one_to_one_game_scene");
    {
        // Saved at the game's launch, in mid-round: a child who quits now finds the number again.
        ProgressRecord saved;
        saved.open();
        PlayerModel stored;
        saved.loadInto(stored);
        int held = 0;
        for (const auto& set : stored.currentDirectedPlaySet())
            held += static_cast<int>(std::count(set.begin(), set.end(), static_cast<int>(n)));
        EXPECT_EQ(held, 1);
    }
    playOneToOne();
    step();
    ASSERT_EQ(currentPath(), "root/game_root/addition_game_scene");
    playAddition();
    step();
    ASSERT_EQ(currentPath(), "root/game_root/subtraction_game_scene");
    playSubtraction();
    step();
    ASSERT_EQ(currentPath(), "root/game_root/payoff_scene");
    {
        ProgressRecord saved;
        saved.open();
        PlayerModel stored;
        saved.loadInto(stored);
        EXPECT_EQ(stored.trackingPatch[range]["Subtraction"], 1) << "saved at the payoff";
        EXPECT_EQ(stored.trackingPatch[range]["Addition"], 1);
        EXPECT_EQ(stored.trackingPatch[range]["One-to-One Correspondence"], 1);
        for (const auto& set : stored.currentDirectedPlaySet())
            EXPECT_EQ(std::count(set.begin(), set.end(), static_cast<int>(n)), 0) << "the won number is saved as done";
    }
    EXPECT_TRUE(hubPanel()->isEnabled());
    EXPECT_TRUE(hubPanel()->pibbetButton()->isEnabled());
    EXPECT_EQ(directedPlayAnalytics(),
              (std::vector<std::string>{"1:1/launch/" + range, "1:1/launch/" + range + "/1", "1:1/completed_1/" + range,
                                        "addition/launch/" + range, "addition/launch/" + range + "/1",
                                        "addition/completed_1/" + range, "subtraction/launch/" + range,
                                        "subtraction/launch/" + range + "/1", "subtraction/completed_1/" + range,
                                        "fullround/completed_3/" + std::to_string(n)}));
    EXPECT_EQ(statsRow(&LocalStatsLogging::requestOneToOneData, n).numCorrect, 1u);
    EXPECT_EQ(statsRow(&LocalStatsLogging::requestAdditionData, n + t).numCorrect, 1u) << "addition keeps the total";
    EXPECT_EQ(statsRow(&LocalStatsLogging::requestSubtractionData, n).numCorrect, 1u);
    rt.advance(4000);
    step();
    EXPECT_EQ(currentPath(), "root/game_root/one_to_one_game_scene");
    EXPECT_TRUE(hubPanel()->isEnabled());

    // The panel works again: down with its toggle, and a number starts free play.
    ASSERT_TRUE(hubPanel()->dropDownButton()->skin()->visible());
    tap(*hubPanel()->dropDownButton()->skin());
    step();
    EXPECT_EQ(hubPanel()->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN);
    tap(*numberButton(12));
    step();
    EXPECT_EQ(currentPath(), "root/game_root/trace_scene");
    EXPECT_EQ(model->currentFreePlayNumber(), 12u);
    EXPECT_EQ(model->currentMode(), 1u);

    // A later Pibbet goes straight to the games.
    tap(*hubPanel()->dropDownButton()->skin());
    step();
    tap(*hubPanel()->pibbetButton());
    step();
    EXPECT_EQ(currentPath(), "root/game_root/one_to_one_game_scene");
}

// The videos, watched as a child does: Play, the intro to its end, a number traced, its video with
// sound, another video's button, and the hub's panel pulled down and up over it.
TEST_F(StartFromConfigurationTest, AChildWatchesTheIntroAndANumbersVideos)
{
    using platform::FFmpegVideoStream;
    launch();
    tap(*panel()->play());
    rt.step();
    ASSERT_EQ(currentPath(), "root/intro_scene");
    auto intro = std::dynamic_pointer_cast<KobbleCutsceneVideoView>(currentLeaf()->currentView());
    ASSERT_TRUE(intro);
    auto introVideo = [&] { return intro->videoPlayer()->video(); };
    ASSERT_TRUE(testing_support::waitFor([&] { return introVideo() && introVideo()->framesShown() > 90; },
                                         [&] { rt.step(); }, std::chrono::seconds(120)));
    EXPECT_TRUE(intro->skin()->visible());
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("video-intro.png").string()));
    // It plays to its end and leads to the hub by itself.
    ASSERT_TRUE(testing_support::waitFor([&] { return currentPath() == "root/game_root/number_select_scene"; },
                                         [&] { rt.step(); }, std::chrono::seconds(240)));
    auto step = [&] { rt.advance(2100); };
    step();

    tap(*numberButton(7));
    step();
    ASSERT_EQ(currentPath(), "root/game_root/trace_scene");
    tapKey("trace_complete");
    rt.advance(1500);
    ASSERT_EQ(currentPath(), "root/game_root/video_scene");
    auto view = std::dynamic_pointer_cast<FreeplayVideoSceneView>(currentLeaf()->currentView());
    ASSERT_TRUE(view);
    auto player = view->videoPlayer();
    auto stream = std::dynamic_pointer_cast<FFmpegVideoStream>(player->stream());
    ASSERT_TRUE(stream);
    auto playing = [&](double seconds) {
        return testing_support::waitFor([&] { return stream->time() > seconds; }, [&] { rt.step(); },
                                        std::chrono::seconds(120));
    };
    ASSERT_TRUE(playing(2.0));
    EXPECT_TRUE(player->playing());
    ASSERT_TRUE(stream->hasAudio());
    EXPECT_GT(stream->audioStream()->consumedFrames(), 44100);
    const unsigned first = view->currentVideoID();
    const bool firstWide = view->layoutMode() == FreeplayVideoSceneView::MODE_16x9;
    EXPECT_TRUE(rt.screenshot(
        testing_support::reviewPicture(firstWide ? "video-scene-16x9.png" : "video-scene-4x3.png").string()));

    // Another video's button, of the other frame: videos 0 and 1 of every number are 16:9 and 4:3.
    const unsigned other = first == 0 ? 1 : 0;
    tap(*view->videoButtons()[other]->clip());
    rt.step();
    EXPECT_EQ(view->currentVideoID(), other);
    ASSERT_TRUE(playing(2.0));
    EXPECT_NE(view->layoutMode() == FreeplayVideoSceneView::MODE_16x9, firstWide);
    EXPECT_TRUE(rt.screenshot(
        testing_support::reviewPicture(firstWide ? "video-scene-4x3.png" : "video-scene-16x9.png").string()));

    // The panel comes down: the video hides and pauses; it goes up: the video goes on from there.
    auto hubPanel = hub()->gameRootSceneView()->uiManager()->numberDropDownPanel();
    tap(*hubPanel->dropDownButton()->skin());
    step();
    EXPECT_TRUE(player->paused());
    const double at = stream->time();
    rt.advance(2000);
    EXPECT_DOUBLE_EQ(stream->time(), at);
    // The toggle hangs from the panel's lower edge, below the screen while the panel is fully down:
    // a tap on its part on the screen when there is one, else the panel goes up as its toggle sends it.
    auto toggle = hubPanel->dropDownButton()->skin()->getBounds(rt.stage());
    toggle = toggle.intersection({0, 0, double(rt.stage().stageWidth()), double(rt.stage().stageHeight())});
    if (!toggle.isEmpty())
        rt.click(toggle.x + toggle.width / 2, toggle.y + toggle.height / 2);
    else
        hubPanel->retract();
    step();
    EXPECT_EQ(hubPanel->currentState(), DropDownPanel::STATE_RETRACTED);
    EXPECT_FALSE(player->paused());
    EXPECT_TRUE(player->playing());
    ASSERT_TRUE(playing(at + 0.5));
    EXPECT_LT(stream->time(), at + 3.0) << "resumed where it was, not from the start";
}

TEST_F(StartFromConfigurationTest, AChildFindsTheHiddenNumbersAndMakesASixPieceJigsawFromTheGamesMenu)
{
    launch();
    tap(*panel()->play());
    rt.step();
    skipCutscene();
    rt.step();
    auto step = [&] { rt.advance(2100); };
    step();
    tap(*numberButton(6));
    step();
    ASSERT_EQ(currentPath(), "root/game_root/trace_scene");
    // The wheel's games item opens the games menu, which opens one of its games.
    hub()->navigationSignal->dispatch("game_2");
    step();
    ASSERT_EQ(currentPath().rfind("root/game_root/free_play_game_scene/", 0), 0u) << currentPath();

    // The hidden numbers: every copy of 6 in the first picture found by a tap on what shows of it.
    tapKey("hidden_number");
    step();
    ASSERT_EQ(currentPath(), "root/game_root/free_play_game_scene/hidden_number_game_scene");
    auto hidden = std::dynamic_pointer_cast<HiddenNumberGameSceneView>(currentLeaf()->currentView());
    ASSERT_TRUE(hidden);
    auto picture = hidden->currentLevel();
    int tappedSoFar = 0;
    for (const auto& copy : picture->hiddenNumbers()) {
        if (tappedSoFar++ == 3) {
            rt.advance(1500);
            EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("hidden-half-found.png").string()));
        }
        // A point of the number that nothing drawn above it covers.
        const auto box = copy->subjectClip()->getBounds(rt.stage());
        bool tapped = false;
        for (double f : {0.5, 0.35, 0.65, 0.25, 0.75}) {
            const platform::Point p{box.x + box.width * f, box.y + box.height * 0.5};
            if (!copy->subjectClip()->hitTestPoint(p.x, p.y, true))
                continue;
            rt.click(p.x, p.y);
            rt.step();
            tapped = copy->found();
            if (tapped)
                break;
        }
        EXPECT_TRUE(tapped) << "copy " << copy->index();
    }
    EXPECT_EQ(picture->foundCount(), 5u);
    rt.advance(4100);
    EXPECT_EQ(hidden->currentLevelIndex(), 1u) << "the next picture follows";

    // The jigsaw, with the parents' hint on: the toggle to six pieces rebuilds it; each piece is
    // carried to its place.
    doc->config->playerModel()->setJigsawHintVisible(true);
    tapKey("jigsaw");
    step();
    ASSERT_EQ(currentPath(), "root/game_root/free_play_game_scene/jigsaw_game_scene");
    auto menu = std::dynamic_pointer_cast<FreePlayGameScene>(parentOf(currentLeaf()));
    ASSERT_TRUE(menu);
    auto toggle = menu->freePlayGameSceneView()->jigsawToggleButton();
    ASSERT_TRUE(toggle);
    // The stored count starts at six: the toggle goes to nine and back, and each switch rebuilds the
    // jigsaw that is showing with the other template.
    if (doc->config->playerModel()->numJigsawPieces() == 6) {
        tap(*toggle->skin());
        step();
    }
    ASSERT_EQ(doc->config->playerModel()->numJigsawPieces(), 9u);
    auto nine = std::dynamic_pointer_cast<JigsawGameSceneView>(currentLeaf()->currentView());
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->numPieces(), 9u);
    EXPECT_EQ(nine->currentLevel()->jigsawPieces().size(), 9u);
    tap(*toggle->skin());
    step();
    EXPECT_NE(currentLeaf()->currentView(), nine) << "the toggle rebuilds the jigsaw";
    ASSERT_EQ(doc->config->playerModel()->numJigsawPieces(), 6u);
    auto jigsaw = std::dynamic_pointer_cast<JigsawGameSceneView>(currentLeaf()->currentView());
    ASSERT_TRUE(jigsaw);
    EXPECT_EQ(jigsaw->numPieces(), 6u);
    auto board = jigsaw->currentLevel();
    ASSERT_EQ(board->jigsawPieces().size(), 6u);
    int carried = 0;
    for (const auto& piece : board->jigsawPieces()) {
        std::shared_ptr<JigsawPieceDropTarget> place;
        for (const auto& t : board->jigsawPieceTargets())
            if (t->id() == piece->targetID())
                place = t;
        ASSERT_TRUE(place);
        const auto from = piece->localToGlobal({0, 0});
        const auto to = place->localToGlobal({0, 0});
        rt.press(from.x, from.y);
        rt.step();
        rt.move((from.x + to.x) / 2, (from.y + to.y) / 2);
        rt.step();
        rt.move(to.x, to.y);
        rt.step();
        if (++carried == 4) {
            EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("hidden-jigsaw-ghost.png").string()));
        }
        rt.release(to.x, to.y);
        rt.advance(400);
    }
    EXPECT_EQ(board->piecesPlacedCount(), 6u);
    rt.advance(4100);
    EXPECT_EQ(jigsaw->currentLevelIndex(), 1u);

    // The statistics of both games, as the parents' area reads them.
    bool hiddenDone = false, jigsawDone = false;
    auto c1 = LocalStatsLogging::requestActivityData([&](const std::vector<ActivityItem>& rows) {
        for (const auto& r : rows) {
            if (r.number == 6 && r.name == LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER)
                hiddenDone = r.numTimesSuccessfullyCompleted == 1;
            if (r.number == 6 && r.name == LocalStatsLogging::ACTIVITY_JIGSAW)
                jigsawDone = r.numTimesSuccessfullyCompleted == 1;
        }
    });
    bool sixDone = false;
    auto c2 = LocalStatsLogging::requestNumTimesJigsawCompletedBreakdown([&](const std::vector<JigsawItem>& rows) {
        for (const auto& r : rows)
            if (r.number == 6)
                sixDone = r.numTimesSixPieceCompleted == 1;
    });
    for (int i = 0; i < 50 && !(hiddenDone && jigsawDone && sixDone); ++i)
        testing_support::settleDatabase();
    EXPECT_TRUE(hiddenDone);
    EXPECT_TRUE(jigsawDone);
    EXPECT_TRUE(sixDone);
}
