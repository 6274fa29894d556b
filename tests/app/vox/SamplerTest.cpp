/*
 * Plays collections of the sampler configuration through a SceneVoxController and compares the ids
 * of the lines that were heard with the expected ones. The fixture builds a small scene with a
 * number board and counters, loads the asset library, and records the manager's signals in a
 * SignalTrace. play() is the main path: it passes filter values along with a request, runs time
 * until the completion callback and returns the lines. Loops and interruptions are checked against
 * the sound recorder instead, since line ids do not show them.
 */
#include "../model/ScriptedRandom.h"
#include "VoxFixture.h"

#include "app/loading/AssetProvider.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "app/vox/VoxConfigFile.h"
#include "platform/library/SymbolLibrary.h"

#include <cstdlib>
#include <set>

using namespace vox_test;
using app::VoxFilter;
using Lines = std::vector<std::string>;

namespace {

// An environment variable that is set and not empty wins over the folder fixed at compile time
// through the macro of the same name.
std::string builtAssets()
{
    const char* env = std::getenv("ZZ_ASSETS_DIR");
    return env && *env ? env : ZZ_ASSETS_DIR;
}

// Counts from 22 in the file names: N(0) ends in 22 and N(10) in 32.
std::string N(int k)
{
    return "vox_zimzam_6_1_" + std::to_string(22 + k);
}
std::string W(int k)
{
    return "vox_zimzam_12_1_" + std::to_string(k);
}

std::shared_ptr<platform::Sprite> add(platform::DisplayObjectContainer& parent, const std::string& name)
{
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    parent.addChild(s);
    return s;
}

// The shipped sampler file with the host's real lines, on the null device.
class SamplerTest : public VoxTest {
protected:
    // The library has to be loaded before the configuration, which looks up its sounds there. The
    // trace is attached before the view is activated, so signals sent from then on are recorded.
    void SetUp() override
    {
        VoxTest::SetUp();
        app::DisplayObjectHighlighter::reset();
        library.loadFolder(builtAssets());
        board = add(*view, "number_board");
        for (const char* n : {"digit_1", "digit_2", "frame"})
            add(*board, n);
        counters = add(*view, "counters");
        for (const char* n : {"counter_1", "counter_2", "counter_3"})
            add(*counters, n);
        auto doc =
            app::VoxConfigFile::load(builtAssets() + "/vox/sampler.xml", app::VoxConfigFile::librarySounds(library));
        c = std::make_shared<app::SceneVoxController>(std::make_shared<app::AssetProvider>(library), view, doc);
        controllers.push_back(c);
        m = c->voxManager();
        trace = std::make_unique<SignalTrace>(*m);
        view->activate();
    }
    void TearDown() override
    {
        // Lets go of the manager's signals before the base class takes the rest down.
        trace.reset();
        VoxTest::TearDown();
        app::DisplayObjectHighlighter::reset();
    }

    // Plays a collection to its end and gives the lines it played.
    Lines play(const std::string& id, VoxFilter::Tests tests = {})
    {
        // Forgets earlier plays, so the result holds the lines of this request alone.
        trace->events.clear();
        bool done = false;
        m->playVox(
            id, false, [&] { done = true; }, state(std::move(tests)));
        // Gives up after 200 steps of 50, that is 10000 in all, so a collection that never
        // completes fails the test and does not hang it. A looping one such as "hum" can't be
        // played this way.
        for (int i = 0; i < 200 && !done; ++i)
            run(50);
        EXPECT_TRUE(done) << id << " never completed";
        return trace->lines();
    }
    bool glows(const std::shared_ptr<platform::DisplayObject>& o)
    {
        return app::DisplayObjectHighlighter::isHighlightingTarget(o);
    }

    platform::SymbolLibrary library;
    std::shared_ptr<platform::Sprite> board, counters;
    std::shared_ptr<app::SceneVoxController> c;
    std::shared_ptr<app::VoxManager> m;
    std::unique_ptr<SignalTrace> trace;
};

TEST_F(SamplerTest, InstructionsNameTheNumberThenCountUpToItWithHighlights)
{
    // The highlights are gone again by the time play() returns, so they are sampled in the signal
    // that marks the start of the second counting line.
    bool sawGlow = false;
    platform::Connection watch = m->soundBegin.add([&](app::VoxCollection::Ptr line) {
        if (line->id == N(2))
            sawGlow = glows(board) && glows(counters->getChildByName("counter_1")) &&
                      glows(counters->getChildByName("counter_2")) && glows(board->getChildByName("frame"));
    });
    EXPECT_EQ(play("instructions", {{"currentNumber", value(2.0)}}), (Lines{W(2), N(1), N(2)}));
    EXPECT_TRUE(sawGlow);
    EXPECT_FALSE(glows(board));
    EXPECT_FALSE(glows(counters->getChildByName("counter_1")));
    // A number given as text is accepted like a numeric one. For 7 the counting stops after three
    // lines, and for 0 there is none.
    EXPECT_EQ(play("instructions", {{"currentNumber", value(std::string("7"))}}), (Lines{W(7), N(1), N(2), N(3)}));
    EXPECT_EQ(play("instructions", {{"currentNumber", value(0.0)}}), (Lines{W(0)}));
}

TEST_F(SamplerTest, SingleCollectionsHandOutOneLinePerRequest)
{
    // The position is kept between requests: three lines in order, then the first again.
    EXPECT_EQ(play("interaction"), (Lines{W(1)}));
    EXPECT_EQ(play("interaction"), (Lines{W(2)}));
    EXPECT_EQ(play("interaction"), (Lines{W(3)}));
    EXPECT_EQ(play("interaction"), (Lines{W(1)}));

    ScriptedRandom random;
    // One number is used per request. With three lines, 0.5 falls in the middle third and gives
    // W(5), 0.9 in the last and gives W(6), and 0.0 gives W(4). The two zeros show that a line may
    // come twice in a row.
    random.script({0.5, 0.9, 0.0, 0.0});
    Lines timeouts;
    for (int i = 0; i < 4; ++i)
        timeouts.push_back(play("timeout").at(0));
    EXPECT_EQ(timeouts, (Lines{W(5), W(6), W(4), W(4)}));
}

TEST_F(SamplerTest, EveryFilterModeAndComparatorPicksItsLines)
{
    EXPECT_EQ(
        play("correct",
             {{"currentNumber", value(3.0)}, {"narrative", value(std::string("Chicken"))}, {"paused", value(false)}}),
        (Lines{N(0), N(1), N(2), N(3), N(4), N(6)}));
    EXPECT_EQ(
        play("correct",
             {{"currentNumber", value(0.0)}, {"narrative", value(std::string("Penguin"))}, {"paused", value(true)}}),
        (Lines{N(4)}));
    // Gives no "narrative" at all and passes "paused" as the number 0 instead of a boolean.
    EXPECT_EQ(play("correct", {{"currentNumber", value(12.0)}, {"paused", value(0.0)}}), (Lines{N(0), N(2), N(5)}));
}

TEST_F(SamplerTest, NestedCollectionsAndLoops)
{
    // The name of the number comes from a nested collection; with 0 the single line N(10) takes
    // the place of N(9) and W(2).
    EXPECT_EQ(play("complete", {{"currentNumber", value(2.0)}}), (Lines{N(8), N(9), W(2)}));
    EXPECT_EQ(play("complete", {{"currentNumber", value(0.0)}}), (Lines{N(8), N(10)}));

    // Read from the sound itself, so the time check follows the recording if its length changes.
    const double length = library.createSound(N(7))->length();
    const double started = now();
    EXPECT_EQ(play("incorrect"), (Lines{N(7)}));
    auto start = entries(sound_test::Kind::Start, builtAssets() + "/sounds/vox/" + N(7) + ".ogg");
    ASSERT_EQ(start.size(), 1u) << recorder().describe();
    // The repeat is one start with a loop count of 2, not two starts, so the line list shows it
    // once and the elapsed time has to prove that it was said twice.
    EXPECT_EQ(start[0].loops, 2);
    EXPECT_GE(now() - started, 2 * length - 1) << "said twice";

    // Called directly because this collection loops with 2147483647, the largest signed 32-bit
    // count, and so does not complete within the test.
    m->playVox("hum");
    run(1000);
    auto hum = entries(sound_test::Kind::Start, builtAssets() + "/sounds/vox/" + W(20) + ".ogg");
    ASSERT_EQ(hum.size(), 1u);
    EXPECT_EQ(hum[0].loops, 2147483647);
    // The hum is still sounding here, so the single stop entry for its file comes from the
    // interaction line cutting it off.
    m->playInteractionVox(true);
    run(400);
    EXPECT_EQ(entries(sound_test::Kind::Stop, builtAssets() + "/sounds/vox/" + W(20) + ".ogg").size(), 1u);
}

} // namespace
