#include "TraceFixture.h"

#include "ReviewPicture.h"

#include <algorithm>

using namespace trace_test;
using app::TraceSceneView;
using platform::Point;

namespace {

bool contains(const std::vector<std::string>& all, const std::string& prefix)
{
    return std::any_of(all.begin(), all.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
}

} // namespace

// A child traces 7: the number comes, strokes along it pass every hot spot, a stroke beside it
// leaves no paint, and once the host has praised, the completion is counted and the videos come.
TEST_F(TraceFixture, TracingSevenThroughTheInputLeadsToTheVideos)
{
    start(7);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->number(), 7);
    EXPECT_TRUE(contains(analytics(), "numbers/start_trace/7"));
    rt.advance(1300);
    EXPECT_TRUE(view()->animationStarted());
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 1);
    rt.advance(400);
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("trace_appearing.png").string()));
    rt.advance(2600);
    EXPECT_TRUE(view()->animationComplete());
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 0);

    // Beside the number, inside the canvas: no paint, no drawing sound.
    const auto area = view()->canvas()->getRect(*view()->traceGameClip());
    const Point beside{area.x + 8, area.bottom() - 8};
    drag({beside, {beside.x + 30, beside.y}});
    EXPECT_EQ(paintAt(beside), 0u);
    EXPECT_EQ(view()->drawManager()->numHotspotsTouched(), 0u);

    auto spots = spotCentres();
    ASSERT_GE(spots.size(), 3u);
    // The top stroke first, then the rest: two strokes.
    std::vector<Point> first(spots.begin(), spots.begin() + 2), rest(spots.begin() + 1, spots.end());
    drag(first);
    EXPECT_EQ(view()->drawManager()->numHotspotsTouched(), 2u);
    EXPECT_NE(paintAt({(first[0].x + first[1].x) / 2, (first[0].y + first[1].y) / 2}) >> 24, 0u);
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("trace_half.png").string()));
    drag(rest);
    EXPECT_TRUE(view()->drawManager()->completeDispatched());
    EXPECT_EQ(view()->numberClip()->currentLabel().value_or(""), "complete");
    EXPECT_EQ(playing("sfx_trace_correct"), 1);
    rt.step();
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("trace_finished.png").string()));
    const auto sent = analytics();
    auto done = std::find_if(sent.begin(), sent.end(),
                             [](const std::string& s) { return s.rfind("numbers/complete_trace/7/", 0) == 0; });
    ASSERT_NE(done, sent.end());
    const double seconds = std::stod(done->substr(std::string("numbers/complete_trace/7/").size()));
    EXPECT_GT(seconds, 4.3);
    EXPECT_LT(seconds, 30);

    // The praise, the statement and the number, then the videos.
    for (int i = 0; i < 200 && current() == "trace_scene"; ++i)
        rt.advance(100);
    EXPECT_EQ(current(), "video_scene");
    EXPECT_EQ(tracesLogged(), 1);
    const auto row = traceRow(7);
    EXPECT_EQ(row.numTimesSuccessfullyCompleted, 1u);
    rt.advance(20000);
    EXPECT_EQ(tracesLogged(), 1) << "the safety timeout does not end it twice";
}

// Completion before the number has even appeared, then the 500 ms end of drawing and the game over.
TEST_F(TraceFixture, CompletionSequenceOnTheClock)
{
    start(1);
    auto v = view();
    EXPECT_FALSE(config->backButtonTrackingToken.has_value()) << "tracing sets no back-button token";
    EXPECT_EQ(v->backgroundMusic(), nullptr) << "and plays no music";
    const Point spot = spotCentres().front();
    const Point at = onStage(spot);
    rt.press(at.x, at.y);
    rt.step();
    EXPECT_TRUE(v->drawManager()->isDrawing());
    v->drawManager()->drawingComplete.dispatch();
    EXPECT_EQ(v->numberClip()->currentLabel().value_or(""), "complete");
    EXPECT_EQ(v->traceAnimation()->currentFrame(), v->traceAnimation()->totalFrames());
    EXPECT_FALSE(v->appearPending());
    rt.advance(400);
    EXPECT_TRUE(v->drawManager()->isDrawing()) << "strokes go on for 500 ms";
    rt.advance(150);
    EXPECT_FALSE(v->drawManager()->isDrawing());
    rt.release(at.x, at.y);
    rt.press(at.x, at.y);
    rt.step();
    EXPECT_FALSE(v->drawManager()->isDrawing()) << "no stroke after the end of drawing";
    rt.release(at.x, at.y);
    v->enable(); // as the scene's enable would
    rt.press(at.x, at.y);
    rt.step();
    EXPECT_FALSE(v->drawManager()->isDrawing()) << "not even after the view is enabled again";
    rt.release(at.x, at.y);
    rt.advance(1000);
    EXPECT_FALSE(v->animationStarted()) << "the pending start never fires";
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 0);
    for (int i = 0; i < 200 && current() == "trace_scene"; ++i)
        rt.advance(100);
    EXPECT_EQ(current(), "video_scene");
    EXPECT_EQ(tracesLogged(), 1);
}

// An instruction that cuts the completion lines off drops their end: the game still ends, once.
TEST_F(TraceFixture, TheGameEndsEvenWhenTheCompletionLinesAreCutOff)
{
    start(3);
    auto v = view();
    v->drawManager()->drawingComplete.dispatch();
    rt.step();
    v->voxController()->voxManager()->playInstructionVox(true, nullptr, v->voxController()->filter());
    rt.advance(int(TraceSceneView::GAME_OVER_SAFETY_MS) - 1000);
    EXPECT_EQ(current(), "trace_scene");
    rt.advance(2000);
    EXPECT_EQ(current(), "video_scene");
    EXPECT_EQ(tracesLogged(), 1);
}

TEST_F(TraceFixture, APauseStopsTheAppearingNumberAndItsSound)
{
    start(5);
    auto v = view();
    rt.advance(1300);
    ASSERT_TRUE(v->animationStarted());
    ASSERT_EQ(playing("sfx_trace_number_appear_loop"), 1);
    config->pauseOn();
    rt.step();
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 0);
    const int frame = v->traceAnimation()->currentFrame();
    rt.advance(500);
    EXPECT_EQ(v->traceAnimation()->currentFrame(), frame);
    EXPECT_FALSE(v->drawManager()->isEnabled());
    config->pauseOff();
    rt.step();
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 1);
    EXPECT_TRUE(v->drawManager()->isEnabled());
    rt.advance(200);
    EXPECT_GT(v->traceAnimation()->currentFrame(), frame);

    // The time to completion counts from activation, the paused half second included.
    v->drawManager()->drawingComplete.dispatch();
    const auto sent = analytics();
    auto done = std::find_if(sent.begin(), sent.end(),
                             [](const std::string& s) { return s.rfind("numbers/complete_trace/5/", 0) == 0; });
    ASSERT_NE(done, sent.end());
    EXPECT_NEAR(std::stod(done->substr(std::string("numbers/complete_trace/5/").size())), 2.05, 0.1);
}

// The usual entry: the hub switches scenes while its panel is still going up.
TEST_F(TraceFixture, TheNumberAppearsOnlyOnceThePanelIsUp)
{
    start(12, true);
    auto v = view();
    rt.advance(2000);
    EXPECT_FALSE(v->animationStarted());
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 0);
    EXPECT_TRUE(v->appearPending());
    config->pauseOff();
    rt.step();
    EXPECT_TRUE(v->animationStarted());
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 1);
}

TEST_F(TraceFixture, DestroyedBeforeTheNumberAppears)
{
    start(9);
    EXPECT_TRUE(view()->appearPending());
    root->destroy();
    root.reset();
    rt.advance(3000);
    EXPECT_EQ(playing("sfx_trace_number_appear_loop"), 0);
}

TEST_F(TraceFixture, DestroyedWithEveryTimerPending)
{
    start(9);
    view()->drawManager()->drawingComplete.dispatch();
    root->destroy();
    root.reset();
    rt.advance(int(TraceSceneView::GAME_OVER_SAFETY_MS) + 2000);
    EXPECT_EQ(tracesLogged(), 0);
}

// The stencil: a stamp whose centre lies on the number paints whole; one beside it paints nothing and
// stops the drawing sound.
TEST_F(TraceFixture, StampsLandOnlyWhereTheirCentreIsOnTheNumber)
{
    start(1);
    auto v = view();
    auto canvas = v->canvas();
    const auto& tool = v->drawingTool();
    ASSERT_NE(canvas->stencilBitmapData(), nullptr);
    const Point on = canvas->globalToLocal(onStage(spotCentres().back()));
    canvas->draw(std::cref(static_cast<const platform::BitmapData&>(*tool->bitmapData())), on.x, on.y);
    EXPECT_TRUE(canvas->withinBounds());
    const double s = canvas->sampleScale();
    EXPECT_EQ(canvas->bitmapData()->getPixel32(int(on.x * s), int(on.y * s)) >> 24, 255u);
    const Point off{4, 4};
    canvas->draw(std::cref(static_cast<const platform::BitmapData&>(*tool->bitmapData())), off.x, off.y);
    EXPECT_FALSE(canvas->withinBounds());
    EXPECT_EQ(canvas->bitmapData()->getPixel32(3, 3), 0u);
    // Off the bitmap altogether: refused, not read out of bounds.
    canvas->draw(std::cref(static_cast<const platform::BitmapData&>(*tool->bitmapData())), -500, 5000);
    EXPECT_FALSE(canvas->withinBounds());
}

// Hot spots count where the pointer is, even where stamps are refused, in the tracing clip's own
// units: on a display scale of 1.5 a 40 by 30 spot answers across 60 by 45 pixels, edges included.
TEST_F(TraceFixture, HotSpotsAnswerThePointerInTheClipsUnits)
{
    start(4);
    auto v = view();
    base->setScaleX(1.5);
    base->setScaleY(1.5);
    base->setX(0);
    auto clip = v->traceGameClip();
    struct Case {
        double dx, dy;
        bool touched;
    } cases[] = {{60, 45, true}, {0, 0, true}, {30, 22, true}, {61, 20, false}, {-1, 20, false}, {30, 46, false}};
    for (const auto& c : cases) {
        auto manager = std::make_shared<app::TraceGameDrawManager>(rt.stagePtr(), v);
        auto zone = std::make_shared<platform::Sprite>();
        zone->graphics().beginFill(0, 0);
        zone->graphics().drawRect(0, 0, 40, 30);
        zone->setX(20);
        zone->setY(10);
        clip->addChild(zone);
        manager->registerHotSpot(zone);
        EXPECT_EQ(zone->parent(), nullptr);
        manager->setCanvas(v->canvas());
        const Point corner = clip->localToGlobal({20, 10});
        manager->testHotSpotContactAtPoint(v->canvas()->globalToLocal({corner.x + c.dx, corner.y + c.dy}));
        EXPECT_EQ(manager->numHotspotsTouched() == 1, c.touched) << c.dx << "," << c.dy;
        manager->destroy();
    }

    // The held pointer counts off the number too, where every stamp is refused.
    auto manager = std::make_shared<app::TraceGameDrawManager>(rt.stagePtr(), v);
    auto zone = std::make_shared<platform::Sprite>();
    zone->graphics().beginFill(0, 0);
    zone->graphics().drawRect(0, 0, 40, 30);
    clip->addChild(zone);
    manager->registerHotSpot(zone);
    manager->registerHotSpot(std::make_shared<platform::Sprite>()); // a second, far away: no completion
    manager->setCanvas(v->canvas());
    manager->setTool(v->drawingTool());
    manager->enable();
    const Point at = clip->localToGlobal({20, 15});
    rt.press(at.x, at.y);
    rt.move(at.x + 3, at.y);
    manager->update();
    rt.move(at.x + 6, at.y);
    manager->update();
    EXPECT_EQ(manager->numHotspotsTouched(), 1u);
    EXPECT_FALSE(v->canvas()->withinBounds());
    rt.release(at.x, at.y);
    manager->destroy();
}
