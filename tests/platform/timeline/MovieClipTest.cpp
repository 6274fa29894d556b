/*
 * Checks how a clip's playhead, the children its timeline makes and its tweens follow a timeline
 * description. The helpers build that description in code: elements with a factory go into
 * keyframes, keyframes into layers, and layers into a constant Timeline that a clip plays. Tests
 * then jump to a frame, or let all playheads advance one turn, and compare child names, object
 * identity and the number of objects made. Playing through turns needs the clip on a stage;
 * jumping does not. The last group feeds the Timeline constructor bad descriptions and checks how
 * it works out the length.
 */
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/UnknownFrameLabelError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Counts the objects a test timeline makes, so persistence is visible.
struct Made {
    int count = 0;
};

// The factory keeps the raw Made pointer, so the counter must outlive every timeline that can
// still call it; a null one turns counting off. Elements share one identity unless a test passes
// another, but a different name alone is enough to stop two of them matching, as the tween error
// test shows.
TimelineElement shapeElement(std::string name, Made* made = nullptr, TimelinePlacement p = {},
                             std::string identity = "shape")
{
    TimelineElement e;
    e.name = std::move(name);
    e.identity = std::move(identity);
    e.placement = p;
    e.create = [made]() -> std::shared_ptr<DisplayObject> {
        if (made)
            ++made->count;
        return std::make_shared<Shape>();
    };
    return e;
}

// A span of 0 is open: the elements stay until the layer's next keyframe, or to the end of the
// clip if there is none. A positive span counts the keyframe itself, so key(5, ..., 2) covers
// frames 5 and 6 and leaves a gap from 7.
TimelineKeyframe key(int frame, std::vector<TimelineElement> elements, int span = 0, bool tween = false)
{
    TimelineKeyframe k;
    k.frame = frame;
    k.span = span;
    k.motionTween = tween;
    k.elements = std::move(elements);
    return k;
}

// The frames argument is only a minimum. A later keyframe, span or label makes the timeline
// longer, so tests pass it just where they need frames beyond those.
std::shared_ptr<const Timeline> timeline(std::vector<TimelineLayer> layers, std::vector<FrameLabel> labels = {},
                                         bool stopped = false, int frames = 1)
{
    return std::make_shared<const Timeline>("TestClip", std::move(layers), std::move(labels), stopped, frames);
}

std::shared_ptr<MovieClip> emptyClip(int frames, std::vector<FrameLabel> labels = {}, bool stopped = false)
{
    return std::make_shared<MovieClip>(timeline({}, std::move(labels), stopped, frames));
}

// Names come in child order, back to front, so one comparison checks both which children exist and
// how they stack.
std::vector<std::string> childNames(const DisplayObjectContainer& c)
{
    std::vector<std::string> names;
    for (const auto& child : c.children())
        names.push_back(child->name());
    return names;
}

} // namespace

// ---- labels and playhead --------------------------------------------------------------------------

TEST(MovieClipLabels, CurrentLabelRunsAndFrameLabelIsExact)
{
    // The labels are given out of frame order on purpose; the clip must list them sorted by frame.
    auto clip = emptyClip(12, {{"c", 9}, {"a", 2}, {"b", 5}}, true);
    ASSERT_EQ(clip->totalFrames(), 12);
    ASSERT_EQ(clip->currentLabels(), (std::vector<FrameLabel>{{"a", 2}, {"b", 5}, {"c", 9}}));
    struct Row {
        int frame;
        const char* label;      // currentLabel, "" for none
        const char* frameLabel; // currentFrameLabel, "" for none
    };
    // The current label is the last one at or before the frame, while the frame label exists only
    // on its own frame. Frame 8 therefore still reads "b", set on 5, but has no frame label, and
    // frame 1 comes before the first label and has neither.
    const Row rows[] = {{1, "", ""},  {2, "a", "a"}, {3, "a", ""},  {4, "a", ""}, {5, "b", "b"},
                        {8, "b", ""}, {9, "c", "c"}, {10, "c", ""}, {12, "c", ""}};
    for (const auto& r : rows) {
        clip->gotoAndStop(r.frame);
        SCOPED_TRACE("frame " + std::to_string(r.frame));
        EXPECT_EQ(clip->currentLabel().value_or(""), r.label);
        EXPECT_EQ(clip->currentFrameLabel().value_or(""), r.frameLabel);
    }
    EXPECT_TRUE(clip->hasLabel("b"));
    // Labels are matched with their case.
    EXPECT_FALSE(clip->hasLabel("B"));
}

TEST(MovieClipLabels, NumbersClampAndLabelsGoToTheirFrame)
{
    auto clip = emptyClip(10, {{"up", 1}, {"over", 4}}, true);
    // Pairs of the frame asked for and the frame shown: 0 and -3 land on 1, 11 and 1000 on the
    // last frame, 10.
    const std::pair<int, int> rows[] = {{0, 1}, {-3, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}, {1000, 10}};
    for (auto [asked, shown] : rows) {
        clip->gotoAndStop(asked);
        EXPECT_EQ(clip->currentFrame(), shown) << "gotoAndStop(" << asked << ")";
        EXPECT_FALSE(clip->isPlaying());
        clip->gotoAndPlay(asked);
        // Starting to play does not move the playhead by itself; the frame asked for is shown
        // until the next advance.
        EXPECT_EQ(clip->currentFrame(), shown) << "gotoAndPlay(" << asked << ")";
        EXPECT_TRUE(clip->isPlaying());
    }
    clip->gotoAndStop("over");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay(std::string("up"));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
}

TEST(MovieClipLabels, UnknownLabelThrowsNamingItAndChangesNothing)
{
    auto clip = emptyClip(10, {{"up", 1}, {"over", 4}}, true);
    // Stopped on a frame other than 1, so that a failed jump which fell back to the start or began
    // playing would show.
    clip->gotoAndStop(4);
    for (bool play : {false, true}) {
        try {
            if (play)
                clip->gotoAndPlay("highlight");
            else
                clip->gotoAndStop("highlight");
            FAIL() << "no exception";
        } catch (const UnknownFrameLabelError& e) {
            EXPECT_EQ(e.label(), "highlight");
            EXPECT_NE(std::string(e.what()).find("\"highlight\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("TestClip"), std::string::npos) << e.what();
        }
        EXPECT_EQ(clip->currentFrame(), 4);
        // Matters most after gotoAndPlay: the label has to be found before the playing state
        // changes.
        EXPECT_FALSE(clip->isPlaying());
    }
}

// ---- playback -------------------------------------------------------------------------------------

TEST(MovieClipPlayback, OnStagePlayingClipAdvancesAndWraps)
{
    auto stage = std::make_shared<Stage>(100, 100);
    auto clip = stage->addChild(emptyClip(3));
    ASSERT_TRUE(clip->isPlaying()) << "a new instance plays";
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        MovieClip::advancePlayheads();
        frames.push_back(clip->currentFrame());
    }
    // Starting on 1, the turns give 2, 3, then the wrap to 1, then 2, 3.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2, 3}));
    clip->stop();
    MovieClip::advancePlayheads();
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(MovieClipPlayback, StoppedSymbolsWaitAndOffStageClipsDoNotAdvance)
{
    auto stage = std::make_shared<Stage>(100, 100);
    auto stopped = stage->addChild(emptyClip(5, {}, true));
    auto offStage = emptyClip(5);
    auto holder = std::make_shared<Sprite>(); // a detached branch
    // This clip has a parent but no stage above it, so having a parent must not be enough to make
    // it advance.
    auto deep = holder->addChild(emptyClip(5));
    auto onStageDeep = stage->addChild(std::make_shared<Sprite>())->addChild(emptyClip(5));

    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_TRUE(offStage->isPlaying());
    MovieClip::advancePlayheads();
    MovieClip::advancePlayheads();
    EXPECT_EQ(stopped->currentFrame(), 1);
    EXPECT_EQ(offStage->currentFrame(), 1);
    EXPECT_EQ(deep->currentFrame(), 1);
    EXPECT_EQ(onStageDeep->currentFrame(), 3);

    // Puts the whole branch on the stage. The clip inside goes on from frame 1 to 2 and does not
    // catch up on the turns it missed.
    stage->addChild(holder);
    MovieClip::advancePlayheads();
    EXPECT_EQ(deep->currentFrame(), 2);
    stopped->play();
    MovieClip::advancePlayheads();
    EXPECT_EQ(stopped->currentFrame(), 2);
}

TEST(MovieClipPlayback, ClipsMadeDuringATurnWaitForTheNext)
{
    // The outer clip places an inner playing clip on frame 2; the inner one starts on frame 1 and
    // moves only on the following turn.
    auto innerTimeline = timeline({}, {}, false, 4);
    TimelineElement inner;
    inner.name = "inner";
    inner.identity = "inner";
    // Each call makes a new clip, but all of them share the one constant timeline.
    inner.create = [innerTimeline] { return std::make_shared<MovieClip>(innerTimeline); };
    // There is no keyframe on 1, so the layer is empty there and the inner clip is first made
    // during a turn.
    auto outer = std::make_shared<MovieClip>(timeline({{"l", {key(2, {inner})}}}, {}, false, 3));
    auto stage = std::make_shared<Stage>(100, 100);
    stage->addChild(outer);

    MovieClip::advancePlayheads();
    ASSERT_EQ(outer->currentFrame(), 2);
    auto child = std::dynamic_pointer_cast<MovieClip>(outer->getChildByName("inner"));
    ASSERT_TRUE(child);
    EXPECT_EQ(child->currentFrame(), 1);
    // The outer clip moves to 3, where the open span still holds the same inner clip.
    MovieClip::advancePlayheads();
    EXPECT_EQ(child->currentFrame(), 2);
}

// ---- children -------------------------------------------------------------------------------------

TEST(MovieClipChildren, FrameOneChildrenExistAtCreationWithTheirNames)
{
    // Neither a stage nor a jump is involved: the constructor alone places the children of frame
    // 1. The layer listed first lies at the back.
    auto clip = std::make_shared<MovieClip>(timeline(
        {{"back", {key(1, {shapeElement("bg")})}}, {"front", {key(1, {shapeElement("play_game")})}}}, {}, true));
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg", "play_game"}));
}

TEST(MovieClipChildren, ChildrenPersistAcrossTheirSpanAndChangeOnlyAtItsEdges)
{
    // Layer "a": one element over frames 1-4, then a different one over 5-6 (gap at 7), then
    // back on 8. Layer "b": keyframes on 1 and 3 with the same element: one object over 1-8.
    Made a, b;
    auto clip = std::make_shared<MovieClip>(
        timeline({{"a",
                   {key(1, {shapeElement("first", &a)}), key(5, {shapeElement("second", &a, {}, "other")}, 2),
                    key(8, {shapeElement("first", &a)})}},
                  {"b", {key(1, {shapeElement("keeper", &b, {0, 0})}), key(3, {shapeElement("keeper", &b, {10, 0})})}}},
                 {}, true, 8));
    ASSERT_EQ(clip->totalFrames(), 8);
    // Holding these pointers also keeps the old objects alive, so a new one cannot reuse the
    // address and pass for the old one in the comparisons below.
    auto first = clip->getChildByName("first");
    auto keeper = clip->getChildByName("keeper");
    ASSERT_TRUE(first && keeper);

    for (int f : {2, 3, 4}) {
        clip->gotoAndStop(f);
        EXPECT_EQ(clip->getChildByName("first"), first) << "frame " << f;
    }
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->getChildByName("first"), nullptr);
    EXPECT_NE(clip->getChildByName("second"), nullptr);
    // The new child takes its layer's place under the keeper, although it was made later.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"second", "keeper"}));
    clip->gotoAndStop(7);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"keeper"}));
    clip->gotoAndStop(8);
    EXPECT_NE(clip->getChildByName("first"), first) << "a fresh object for a new span";
    EXPECT_EQ(clip->getChildByName("keeper"), keeper);
    // The second keyframe moves the existing object to its own placement and does not replace it.
    EXPECT_EQ(keeper->x(), 10);
    // One for frame 1, one for frame 5 and one for frame 8.
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(b.count, 1);

    // Jumping back into the first span again makes a fresh object too; the keeper stays.
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->getChildByName("keeper"), keeper);
    EXPECT_EQ(keeper->x(), 0);
    EXPECT_EQ(b.count, 1);
}

TEST(MovieClipChildren, CodeAddedChildrenAreNeverTouchedAndStayAbove)
{
    Made made;
    // The bottom layer shows "bg" on frame 1 only, is empty on 2 and shows "bg2" from 3; the top
    // layer starts on 2. Each jump below therefore adds a timeline child while the code's own
    // child is already there.
    auto clip = std::make_shared<MovieClip>(
        timeline({{"bottom", {key(1, {shapeElement("bg", &made)}, 1), key(3, {shapeElement("bg2", &made, {}, "bg2")})}},
                  {"top", {key(2, {shapeElement("late", &made)})}}},
                 {}, true, 4));
    auto mine = clip->addChild(std::make_shared<Shape>());
    mine->setName("mine");
    mine->setX(42);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg", "mine"}));
    clip->gotoAndStop(2);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"late", "mine"}));
    clip->gotoAndStop(3);
    // "bg2" goes in below "late", which is already in place: layer order decides, not the order of
    // arrival. The code's child stays on top of both.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg2", "late", "mine"}));
    for (int f = 1; f <= 8; ++f)
        clip->advance();
    EXPECT_EQ(clip->getChildByName("mine"), mine);
    EXPECT_EQ(mine->x(), 42);
    EXPECT_EQ(clip->getChildIndex(mine), clip->numChildren() - 1);
}

TEST(MovieClipChildren, ReparentedOrRemovedTimelineChildIsNoLongerManaged)
{
    // What a frame-labelled button does: it stands at the skin clip's index and takes the clip in.
    Made made;
    // The two "play_game" keyframes touch and hold the same element, so together they make one
    // span over all four frames, which even the wrap does not leave. Their different x values
    // would show if the timeline still moved the clip.
    auto skin = std::make_shared<MovieClip>(timeline({{"buttons",
                                                       {key(1, {shapeElement("play_game", &made, {100, 50})}),
                                                        key(3, {shapeElement("play_game", &made, {120, 50})})}},
                                                      {"other", {key(1, {shapeElement("hint", &made)})}}},
                                                     {{"idle", 1}, {"busy", 3}}, false, 4));
    auto stage = std::make_shared<Stage>(100, 100);
    stage->addChild(skin);
    ASSERT_EQ(made.count, 2);

    auto clip = skin->getChildByName("play_game");
    auto button = std::make_shared<Sprite>();
    button->setName("play_game");
    // The button takes the clip's index and pushes the clip up by one; adding the clip to the
    // button then takes it out of the skin. In the other order the index would be gone before it
    // was read.
    skin->addChildAt(button, skin->getChildIndex(clip));
    button->addChild(clip);
    clip->setX(0);

    auto hint = skin->getChildByName("hint");
    skin->removeChild(hint);

    for (int turn = 0; turn < 9; ++turn) { // through every frame, including the wrap to 1
        MovieClip::advancePlayheads();
        EXPECT_EQ(made.count, 2) << "frame " << skin->currentFrame();
    }
    // Jumps by label and by number must respect the takeover just as playing does.
    skin->gotoAndStop("busy");
    skin->gotoAndStop(1);
    EXPECT_EQ(made.count, 2);
    EXPECT_EQ(clip->parent(), button.get());
    EXPECT_EQ(clip->x(), 0) << "the timeline no longer moves it";
    // Two objects carry this name now, but only the button is still a child of the skin.
    EXPECT_EQ(skin->getChildByName("play_game"), button);
    EXPECT_EQ(skin->getChildByName("hint"), nullptr);
    EXPECT_EQ(skin->numChildren(), 1);
}

TEST(MovieClipChildren, RemovedChildComesBackFreshOnlyAfterItsSpanIsLeft)
{
    Made made;
    // The first "star" covers frames 1 and 2, frame 3 is empty, and a second span starts on 4.
    auto clip = std::make_shared<MovieClip>(timeline(
        {{"l", {key(1, {shapeElement("star", &made)}, 2), key(4, {shapeElement("star", &made)})}}}, {}, true, 4));
    clip->removeChild(clip->getChildByName("star"));
    // Still inside the span from which the child was removed, so it must not come back.
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->numChildren(), 0);
    clip->gotoAndStop(3); // the gap ends the span
    clip->gotoAndStop(4);
    EXPECT_NE(clip->getChildByName("star"), nullptr);
    // One made with the clip and one on frame 4; frame 2 made none.
    EXPECT_EQ(made.count, 2);
}

TEST(MovieClipChildren, ListenerThatMovesThePlayheadDuringAFrameChange)
{
    // A frame change that wakes a listener which moves the playhead again finishes first.
    auto clip = std::make_shared<MovieClip>(timeline(
        {{"l", {key(1, {}), key(2, {shapeElement("two")}, 1), key(3, {shapeElement("three", nullptr, {}, "3")})}}}, {},
        true, 3));
    // The event comes up from the child being added, so it reaches this listener while the clip is
    // still changing to frame 2. The inner jump to 3 must not be lost or leave "two" behind.
    auto conn = clip->addEventListener(Event::ADDED, [&](Event& e) {
        if (e.targetAs<DisplayObject>()->name() == "two")
            clip->gotoAndStop(3);
    });
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"three"}));
}

// ---- tweens ---------------------------------------------------------------------------------------

TEST(MovieClipTween, MotionInterpolatesTransformAndAlphaOfOneObject)
{
    // The values are x, y, scaleX, scaleY, rotation and alpha, in that order.
    TimelinePlacement from{0, 100, 1, 1, 0, 0};
    TimelinePlacement to{100, 100, 2, 0.5, 360, 1};
    Made made;
    auto clip = std::make_shared<MovieClip>(timeline(
        {{"curtain",
          {key(1, {shapeElement("curtain", &made, from)}, 0, true), key(5, {shapeElement("curtain", &made, to)})}}},
        {}, true, 6));
    auto curtain = clip->getChildByName("curtain");
    struct Row {
        int frame;
        double x, scaleX, scaleY, rotation, alpha;
    };
    // Progress is (frame - 1) / 4. Frame 2 is a quarter of the way: x is 25, scaleX 1 + 0.25,
    // scaleY 1 - 0.125 and rotation 90. A full turn of 360 reads back as 0 on frame 5, and frame 6
    // just holds the last keyframe.
    const Row rows[] = {
        {1, 0, 1, 1, 0, 0},           {2, 25, 1.25, 0.875, 90, 0.25},
        {3, 50, 1.5, 0.75, 180, 0.5}, {4, 75, 1.75, 0.625, -90, 0.75}, // 270 degrees reads back normalised
        {5, 100, 2, 0.5, 0, 1},       {6, 100, 2, 0.5, 0, 1}};
    for (const auto& r : rows) {
        clip->gotoAndStop(r.frame);
        SCOPED_TRACE("frame " + std::to_string(r.frame));
        ASSERT_EQ(clip->getChildByName("curtain"), curtain);
        EXPECT_NEAR(curtain->x(), r.x, 1e-9);
        EXPECT_NEAR(curtain->y(), 100, 1e-9);
        EXPECT_NEAR(curtain->scaleX(), r.scaleX, 1e-9);
        EXPECT_NEAR(curtain->scaleY(), r.scaleY, 1e-9);
        EXPECT_NEAR(curtain->rotation(), r.rotation, 1e-9);
        EXPECT_NEAR(curtain->alpha(), r.alpha, 1e-9);
    }
    // Both keyframes name the same element, so the tween carries one object across and makes no
    // second one.
    EXPECT_EQ(made.count, 1);
}

TEST(MovieClipTween, CodeThatMovesAChildTakesItOverFromTheTween)
{
    auto clip = std::make_shared<MovieClip>(timeline(
        {{"l",
          {key(1, {shapeElement("s", nullptr, {0, 0})}, 0, true), key(11, {shapeElement("s", nullptr, {100, 0})})}}},
        {}, true));
    auto s = clip->getChildByName("s");
    clip->gotoAndStop(3);
    // Ten steps cover 100, so two steps give 20. This shows that the tween was moving the child
    // before the code touches it.
    EXPECT_NEAR(s->x(), 20, 1e-9);
    // The tween changes only x, yet setting y is enough to take over the whole placement: x stays
    // at 20 on frame 6, where the tween would have put 50.
    s->setY(7);
    clip->gotoAndStop(6);
    EXPECT_NEAR(s->x(), 20, 1e-9);
    EXPECT_NEAR(s->y(), 7, 1e-9);
}

// ---- timeline description errors -------------------------------------------------------------------

TEST(TimelineErrors, BadDescriptionsAreRefusedWithTheReason)
{
    // Each row breaks one rule, and the error text must name that rule, so a description refused
    // for some other reason fails the test.
    struct Row {
        const char* what;
        std::vector<TimelineLayer> layers;
        std::vector<FrameLabel> labels;
        const char* message; // part of the error text
    };
    const Row rows[] = {
        {"label twice", {}, {{"up", 1}, {"up", 3}}, "label \"up\" is given twice"},
        {"two labels on a frame", {}, {{"up", 2}, {"over", 2}}, "both on frame 2"},
        {"label before frame 1", {}, {{"up", 0}}, "frames count from 1"},
        {"label without a name", {}, {{"", 3}}, "no name"},
        {"keyframes out of order", {{"l", {key(3, {}), key(2, {})}}}, {}, "does not come after"},
        {"span into the next keyframe", {{"l", {key(1, {}, 3), key(2, {})}}}, {}, "spans into the keyframe on frame 2"},
        {"tween at the end", {{"l", {key(1, {shapeElement("a")}, 0, true)}}}, {}, "no keyframe right after it"},
        {"tween without a match",
         {{"l", {key(1, {shapeElement("a")}, 0, true), key(5, {shapeElement("b")})}}},
         {},
         "no matching element"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        try {
            // The checks run in the constructor, so a bad description never becomes a timeline
            // that a clip could play.
            Timeline t("T", r.layers, r.labels);
            FAIL() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
        }
    }
}

TEST(TimelineErrors, LengthComesFromKeyframesSpansLabelsAndTheMinimum)
{
    EXPECT_EQ(Timeline("T", {{"l", {key(1, {}), key(7, {})}}}, {}).totalFrames(), 7);
    // Five frames starting with frame 2 end on 2 + 5 - 1 = 6.
    EXPECT_EQ(Timeline("T", {{"l", {key(2, {}, 5)}}}, {}).totalFrames(), 6);
    EXPECT_EQ(Timeline("T", {}, {{"end", 9}}).totalFrames(), 9);
    // The keyframe needs only one frame, so the minimum of 25 decides.
    EXPECT_EQ(Timeline("T", {{"l", {key(1, {})}}}, {}, false, 25).totalFrames(), 25);
    EXPECT_EQ(MovieClip().totalFrames(), 1);
}
