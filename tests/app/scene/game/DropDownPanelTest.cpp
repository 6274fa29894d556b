/*
 * Slides a panel between three heights on a headless stage and records the signals it sends, in
 * order, as strings. A move begins with a signal and a change of state, a picture of the skin then
 * slides in its place, and the skin itself jumps to the target when the slide ends. Passing true
 * to show or retract skips the slide and does all of this within the call. Tests therefore clear
 * the log after setting up, act, and advance the runtime's clock to see what arrives later. Stage
 * quality is followed alongside, since it changes with the panel's state.
 */
#include "app/scene/game/DropDownPanel.h"

#include "app/model/Config.h"
#include "app/signals/NavigationSignal.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/SnapshotHelper.h"
#include "app/utils/StageHelper.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"
#include "platform/testing/TestRuntime.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using app::DropDownPanel;

namespace {

// These are y positions of the skin's origin. With art reaching 600 below the origin, -800 puts
// its lowest edge at -200, well above the stage.
constexpr int RETRACTED = -800;
constexpr int PARTIAL = -625;
constexpr int FULL = 0;

// A panel over a view on a headless stage at 50 frames a second; its skin's art reaches 100 pixels
// above its origin and 600 below, and holds a button.
class PanelTest : public ::testing::Test {
protected:
    PanelTest()
    {
        // Storage is redirected to the temporary directory before the shared objects are forgotten
        // and the config is created, so a test starts without saved data from elsewhere.
        platform::PrivateDirectory::setOverride(dir.path());
        platform::SharedObject::forgetAll();
        hive::SoundManager::reset();
        app::StageHelper::initialise(rt.stage());
        config = std::make_shared<app::Config>(std::make_shared<pugi::xml_document>(), nullptr);
        view = rt.stage().addChild(std::make_shared<platform::Sprite>());
        newSkin();
        front = view->addChild(std::make_shared<platform::Sprite>());
    }
    ~PanelTest() override
    {
        // The panel goes before the config it was created with. The resets that follow clear
        // static state, which would otherwise carry over into the next test.
        if (panel)
            panel->destroy();
        config->destroy();
        app::StageHelper::reset();
        app::ScreenPositioningHelper::reset();
        platform::SharedObject::forgetAll();
        platform::PrivateDirectory::clearOverride();
        hive::SoundManager::reset();
    }

    // A fresh skin in place of the last one, at its authored place.
    void newSkin()
    {
        if (panel)
            panel->destroy();
        // Destroying a panel detaches its skin, so the parent may already be null here.
        if (skin && skin->parent())
            skin->parent()->removeChild(*skin);
        // Index 0 puts the new skin behind the front sprite, also when it replaces an earlier one.
        skin = view->addChildAt(std::make_shared<platform::Sprite>(), 0);
        skin->setName("panel");
        skin->graphics().beginFill(0x3366CC);
        skin->graphics().drawRect(0, -100, 1280, 700);
        skin->graphics().endFill();
        // The authored y of -300 matches none of the three target positions, so a panel that has
        // not moved yet can be told from one that has.
        skin->setY(-300);
        button = skin->addChild(std::make_shared<platform::Sprite>());
        button->setName("button");
        button->graphics().beginFill(0xFFCC00);
        button->graphics().drawRect(0, 0, 100, 100);
        // With the skin at y 0 the button covers x 600 to 700 and y 400 to 500 on the stage, so
        // (650, 450) is its centre.
        button->setX(600);
        button->setY(400);
    }

    int picturesInView() const
    {
        int n = 0;
        // A failed cast gives null, so the comparison adds 1 for a bitmap and 0 for other
        // children.
        for (auto& c : view->children())
            n += std::dynamic_pointer_cast<platform::Bitmap>(c) != nullptr;
        return n;
    }

    std::shared_ptr<DropDownPanel> make()
    {
        panel = DropDownPanel::create(config, skin, RETRACTED, PARTIAL, FULL, navigation);
        // Builds a listener that holds its own copy of the text, as the argument is gone by the
        // time the signal fires.
        auto note = [this](std::string what) { return [this, what] { log.push_back(what); }; };
        // Drops the handles to the previous panel's signals before those of the new one are
        // stored.
        connections.clear();
        connections.push_back(panel->onSummonBegin.add(note("summonBegin")));
        connections.push_back(panel->onSummonComplete.add(note("summonComplete")));
        connections.push_back(panel->onUnsummonBegin.add(note("unsummonBegin")));
        connections.push_back(panel->onUnsummonComplete.add(note("unsummonComplete")));
        connections.push_back(panel->stateChanged.add(
            [this](bool down) { log.push_back(down ? "stateChanged(true)" : "stateChanged(false)"); }));
        return panel;
    }

    std::string quality() { return rt.stage().qualityName(); }
    // Returns the entries since the last call and empties the log, so successive checks don't see
    // each other's signals. Called for its effect alone, it discards what the set-up sent.
    std::vector<std::string> take()
    {
        auto out = log;
        log.clear();
        return out;
    }

    // Members are destroyed in reverse order, so the directory outlives the runtime and the
    // config.
    testing_support::TempDir dir;
    // At 50 frames a second one step is 20 milliseconds.
    platform::TestRuntime rt{1280, 800, 50};
    std::shared_ptr<app::Config> config;
    std::shared_ptr<app::NavigationSignal> navigation = std::make_shared<app::NavigationSignal>();
    std::shared_ptr<platform::Sprite> view;
    std::shared_ptr<platform::Sprite> skin;
    std::shared_ptr<platform::Sprite> button;
    std::shared_ptr<platform::Sprite> front;
    std::shared_ptr<DropDownPanel> panel;
    std::vector<platform::Connection> connections;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(PanelTest, ANewPanelStaysWhereItWasAuthoredUntilItsFirstMove)
{
    make();
    EXPECT_EQ(panel->currentState(), DropDownPanel::STATE_NULL);
    EXPECT_EQ(panel->currentMode(), DropDownPanel::MODE_NULL);
    EXPECT_DOUBLE_EQ(skin->y(), -300);
    EXPECT_TRUE(skin->visible());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_EQ(panel->picture(), nullptr);
}

TEST_F(PanelTest, EachOperationFromEachStateMovesAndSignalsAsItsTableSays)
{
    enum Op { RETRACT, SHOW, SHOW_PART };
    struct Case {
        const char* name;
        // States are written as plain numbers: 0 new, 1 retracted, 2 partly shown, 3 fully shown.
        // The same number indexes the table of starting heights below.
        unsigned from;
        Op op;
        unsigned to;
        // Signals expected within the call itself; atEnd lists those that arrive once the slide
        // has run. Reaching the partly shown state sends nothing at the end.
        Log atStart;
        Log atEnd;
        int endY;
        const char* startQuality;
        const char* endQuality;
    };
    const Log none;
    const Case cases[] = {
        {"retract a new panel",
         0,
         RETRACT,
         1,
         {"unsummonBegin"},
         {"stateChanged(false)", "unsummonComplete"},
         RETRACTED,
         "low",
         "low"},
        {"retract from partly shown",
         2,
         RETRACT,
         1,
         {"unsummonBegin"},
         {"stateChanged(false)", "unsummonComplete"},
         RETRACTED,
         "low",
         "low"},
        {"retract from fully shown",
         3,
         RETRACT,
         1,
         {"unsummonBegin"},
         {"stateChanged(false)", "unsummonComplete"},
         RETRACTED,
         "low",
         "low"},
        {"retract when retracted", 1, RETRACT, 1, none, none, RETRACTED, "low", "low"},
        {"show a new panel",
         0,
         SHOW,
         3,
         {"summonBegin"},
         {"stateChanged(true)", "summonComplete"},
         FULL,
         "low",
         "high"},
        {"show from retracted",
         1,
         SHOW,
         3,
         {"summonBegin"},
         {"stateChanged(true)", "summonComplete"},
         FULL,
         "low",
         "high"},
        {"show from partly shown",
         2,
         SHOW,
         3,
         {"summonBegin"},
         {"stateChanged(true)", "summonComplete"},
         FULL,
         "low",
         "high"},
        {"show when fully shown", 3, SHOW, 3, {"summonBegin"}, none, FULL, "high", "high"},
        {"show partly from retracted", 1, SHOW_PART, 2, {"summonBegin"}, none, PARTIAL, "low", "low"},
        {"show partly from fully shown", 3, SHOW_PART, 2, {"summonBegin"}, none, PARTIAL, "low", "low"},
        {"show partly when partly shown", 2, SHOW_PART, 2, {"summonBegin"}, none, PARTIAL, "low", "low"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newSkin();
        make();
        const int fromY[] = {-300, RETRACTED, PARTIAL, FULL};
        // Brings the panel to the starting state without a slide. State 0 needs no step, and for
        // states 2 and 3 showAll picks the height that show goes to.
        if (c.from == 1)
            panel->retract(true);
        else if (c.from >= 2) {
            panel->showAll(c.from == 3);
            panel->show(true);
        }
        ASSERT_EQ(panel->currentState(), c.from);
        take();

        // Show has no argument for the height, so it must be chosen first. A retract also runs
        // with showAll(true) here, and its target is still the retracted height.
        panel->showAll(c.op != SHOW_PART);
        if (c.op == RETRACT)
            panel->retract();
        else
            panel->show();
        // A slide is expected when the state changes: 2 to 3 moves, 3 to 3 does not. A show
        // without a move still sends summonBegin, while a retract without one sends nothing.
        const bool moves = !(c.from == c.to && c.from != 0);
        EXPECT_EQ(take(), c.atStart);
        EXPECT_EQ(panel->currentState(), c.to) << "the state is the destination, set at the start";
        EXPECT_EQ(quality(), c.startQuality);
        EXPECT_EQ(panel->tweening(), moves);
        EXPECT_EQ(panel->picture() != nullptr, moves);
        EXPECT_EQ(skin->visible(), !moves) << "the picture stands in for the skin while it slides";
        EXPECT_DOUBLE_EQ(skin->y(), fromY[c.from]) << "the skin moves only at the end";

        rt.advance(900);
        EXPECT_EQ(take(), none) << "a slide lasts a second";
        // 900 and 140 make 1040 milliseconds, two frames past the one-second slide.
        rt.advance(140);
        EXPECT_EQ(take(), c.atEnd);
        EXPECT_DOUBLE_EQ(skin->y(), c.endY);
        EXPECT_EQ(panel->picture(), nullptr);
        EXPECT_TRUE(skin->visible());
        EXPECT_FALSE(panel->tweening());
        // Quality is high when the panel rests fully shown, and low during a slide and at the
        // other two heights.
        EXPECT_EQ(quality(), c.endQuality);
        EXPECT_EQ(picturesInView(), 0) << "the picture has left the view";
    }
}

TEST_F(PanelTest, ThePictureSlidesInTheSkinsPlaceAndEndsOnTheTarget)
{
    make();
    panel->retract(true);
    panel->show();
    auto picture = panel->picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(view->getChildIndex(*picture) + 1, view->getChildIndex(*skin)) << "just below the skin";
    // The picture's top edge is the top of the art, 100 above the skin's origin, so it starts at
    // -900 for a skin at -800 and comes to rest at -100.
    EXPECT_DOUBLE_EQ(picture->y(), RETRACTED - 100);
    EXPECT_DOUBLE_EQ(picture->x(), -80) << "the bands beside a 16:9 design";
    EXPECT_TRUE(picture->smoothing());
    EXPECT_EQ(picture->pixelSnapping(), platform::PixelSnapping::Auto);

    // A back ease: it first pulls away from the target, then overshoots it before settling.
    double lowest = picture->y(), highest = picture->y();
    // Fifty steps of 20 milliseconds make up the one-second slide. The picture is fetched anew
    // after each step because that step may have ended the slide and dropped it.
    for (int i = 0; i < 50 && panel->picture(); ++i) {
        rt.step();
        if (panel->picture()) {
            lowest = std::min(lowest, panel->picture()->y());
            highest = std::max(highest, panel->picture()->y());
        }
    }
    // Going below -900 shows the pull away from the target, and going above -100 shows the
    // overshoot.
    EXPECT_LT(lowest, RETRACTED - 100);
    EXPECT_GT(highest, FULL - 100);
    EXPECT_DOUBLE_EQ(skin->y(), FULL);
}

TEST_F(PanelTest, AMoveDuringASlideTakesTheSamePictureOnAndOnlyItsOwnEndIsSent)
{
    make();
    panel->retract(true);
    panel->show();
    // Half a second is mid-slide, so the show is under way and the picture is well off its
    // starting place.
    rt.advance(500);
    auto picture = panel->picture();
    ASSERT_NE(picture, nullptr);
    const double y = picture->y();
    take();

    panel->retract();
    EXPECT_EQ(panel->picture(), picture) << "the picture is reused";
    EXPECT_DOUBLE_EQ(picture->y(), y) << "it goes on from where it is";
    EXPECT_EQ(take(), Log{"unsummonBegin"});
    // Two seconds is longer than either slide, so a completion from the abandoned show would have
    // turned up in the log by then.
    rt.advance(2000);
    EXPECT_EQ(take(), (Log{"stateChanged(false)", "unsummonComplete"})) << "the show never completes";
    EXPECT_DOUBLE_EQ(skin->y(), RETRACTED);
    EXPECT_EQ(panel->picture(), nullptr);
}

TEST_F(PanelTest, ASnapDuringASlideEndsItAtOnceAtTheNewTarget)
{
    struct Case {
        const char* name;
        bool firstShow;
        bool snapShow;
        int y;
        Log signals;
    };
    for (const auto& c : {Case{"show(true) while retracting",
                               false,
                               true,
                               FULL,
                               {"summonBegin", "stateChanged(true)", "summonComplete"}},
                          Case{"retract(true) while showing",
                               true,
                               false,
                               RETRACTED,
                               {"unsummonBegin", "stateChanged(false)", "unsummonComplete"}}}) {
        SCOPED_TRACE(c.name);
        newSkin();
        make();
        // Snaps to one end and starts a slide towards the other, so the snap that follows has to
        // reverse a running slide.
        if (c.firstShow) {
            panel->retract(true);
            panel->show();
        } else {
            panel->show(true);
            panel->retract();
        }
        rt.advance(400);
        take();
        if (c.snapShow)
            panel->show(true);
        else
            panel->retract(true);
        // No time has passed since the snap, so all three signals must have been sent within the
        // call.
        EXPECT_EQ(take(), c.signals);
        EXPECT_DOUBLE_EQ(skin->y(), c.y);
        EXPECT_EQ(panel->picture(), nullptr);
        EXPECT_TRUE(skin->visible());
        rt.advance(2000);
        EXPECT_EQ(take(), Log{}) << "the stopped slide sends nothing later";
        EXPECT_DOUBLE_EQ(skin->y(), c.y);
    }
}

TEST_F(PanelTest, ModesHideShowOrOverlayWithoutSliding)
{
    make();
    panel->retract(true);
    take();

    panel->mode(DropDownPanel::MODE_HIDDEN);
    EXPECT_FALSE(skin->visible());
    EXPECT_DOUBLE_EQ(skin->y(), RETRACTED);
    panel->mode(DropDownPanel::MODE_DROP_DOWN);
    EXPECT_TRUE(skin->visible());
    EXPECT_DOUBLE_EQ(skin->y(), RETRACTED);
    EXPECT_EQ(panel->currentState(), DropDownPanel::STATE_RETRACTED);
    panel->mode(DropDownPanel::MODE_NULL);
    // One check covers the three mode changes above: none of them sends a signal.
    EXPECT_EQ(take(), Log{});

    // Asks for the partly shown height, so that the overlay mode has a setting to override.
    panel->showAll(false);
    panel->mode(DropDownPanel::MODE_OVERLAY);
    EXPECT_EQ(take(), (Log{"summonBegin", "stateChanged(true)", "summonComplete"}));
    EXPECT_EQ(panel->currentState(), DropDownPanel::STATE_FULLY_ON_SCREEN) << "overlay always shows fully";
    EXPECT_EQ(panel->currentMode(), DropDownPanel::MODE_OVERLAY);
    EXPECT_DOUBLE_EQ(skin->y(), FULL);
    EXPECT_TRUE(skin->visible());
    EXPECT_EQ(quality(), "high");

    // Setting the same mode again acts like show on a fully shown panel: the begin signal goes out
    // and nothing follows.
    panel->mode(DropDownPanel::MODE_OVERLAY);
    EXPECT_EQ(take(), Log{"summonBegin"}) << "already fully shown";
}

TEST_F(PanelTest, AHiddenPanelStaysHiddenWhenASlideEnds)
{
    make();
    panel->retract(true);
    panel->show();
    rt.advance(300);
    // Hiding applies to the picture as well, since it stands in for the skin here. The slide
    // itself runs on, and after 1300 milliseconds in total the skin has reached its target unseen.
    panel->mode(DropDownPanel::MODE_HIDDEN);
    EXPECT_FALSE(panel->picture()->visible());
    rt.advance(1000);
    EXPECT_DOUBLE_EQ(skin->y(), FULL);
    EXPECT_FALSE(skin->visible());
    panel->visible(true);
    EXPECT_TRUE(skin->visible());
}

TEST_F(PanelTest, ThePictureCoversTheWholeScreenAndTheWholeArt)
{
    // A 20:9 screen: bands of 248.9 design units beside the design.
    const double scale = 810.0 / 800;
    app::ScreenPositioningHelper::init(1280, 800, 1800, 810, scale);
    // The design is 1280 * 1.0125 = 1296 pixels wide on screen, which leaves 504, or 252 a side;
    // divided by the scale that is 248.9 design units.
    const double band = (1800 - 1280 * scale) / 2 / scale;
    // The standard art stops at the design's edges, so it is redrawn to fill the bands too;
    // otherwise the probes there would find transparent pixels.
    skin->graphics().clear();
    skin->graphics().beginFill(0x3366CC);
    skin->graphics().drawRect(-band, -100, 1280 + 2 * band, 700);
    skin->graphics().endFill();
    make();
    panel->retract(true);
    panel->show();
    auto picture = panel->picture();
    ASSERT_NE(picture, nullptr);
    const auto& pixels = *picture->bitmapData();
    EXPECT_DOUBLE_EQ(picture->x(), std::floor(-band));
    // Edges are rounded outwards to whole pixels so that no part of the art is cut off: from -249
    // to 1529, a width of 1778.
    EXPECT_EQ(pixels.width(), int(std::ceil(1280 + band) - std::floor(-band)));
    EXPECT_EQ(pixels.height(), 700) << "from 100 above the origin to the art's lowest row";
    // Bitmap column of the skin's x 0, here 249. Rows are shifted likewise by the 100 of art above
    // the origin, so the button's centre at (650, 450) is probed at (899, 550).
    const int originX = int(-std::floor(-band));
    struct Probe {
        const char* name;
        int x, y;
        bool painted;
    };
    for (const auto& p : {Probe{"left band", 1, 50, true}, Probe{"right band", pixels.width() - 2, 50, true},
                          Probe{"skin origin", originX, 100, true}, Probe{"lowest art row", originX + 10, 699, true},
                          Probe{"the button", originX + 650, 100 + 450, true}}) {
        SCOPED_TRACE(p.name);
        // The top byte of a pixel is its alpha, so this tests whether anything was painted,
        // whatever its colour.
        EXPECT_EQ(pixels.getPixel32(p.x, p.y) >> 24, p.painted ? 0xFFu : 0u);
    }
    EXPECT_EQ(pixels.getPixel32(originX + 650, 100 + 450) & 0xFFFFFF, 0xFFCC00u);
}

TEST_F(PanelTest, TheSnapshotDrawsAtBestAndGivesBackTheQualityItFound)
{
    // Notes the stage quality at the moment of drawing, which can't be seen from outside once the
    // snapshot has restored it. The list is mutable because drawContent is const.
    struct Probe : platform::Shape {
        mutable std::vector<std::string> seen;
        void drawContent(cairo_t* cr, const platform::RenderOptions& o) const override
        {
            seen.emplace_back(app::StageHelper::stage()->qualityName());
            platform::Shape::drawContent(cr, o);
        }
    };
    auto probe = std::make_shared<Probe>();
    probe->graphics().beginFill(0xFF0000);
    probe->graphics().drawRect(0, 0, 10, 10);
    // None of these is "best", so the snapshot has to change the quality and put it back in every
    // round.
    for (const char* found : {"low", "medium", "high"}) {
        SCOPED_TRACE(found);
        app::StageHelper::setQuality(found);
        probe->seen.clear();
        auto pixels = app::SnapshotHelper::draw(*probe, {0, 0, 10, 10}, "best", true, 0);
        EXPECT_EQ(probe->seen, std::vector<std::string>{"best"});
        EXPECT_EQ(quality(), found);
        EXPECT_EQ(pixels->getPixel32(5, 5), 0xFFFF0000u);
    }
}

TEST_F(PanelTest, DisablingStopsPressesOnTheSkinItselfButNotOnItsButtons)
{
    make();
    // With the skin at y 0, stage coordinates equal skin coordinates, so (100, 100) hits bare art
    // and (650, 450) hits the button.
    panel->show(true);
    int onSkin = 0;
    auto heard = skin->addEventListener(platform::MouseEvent::MOUSE_DOWN, [&](platform::Event&) { ++onSkin; });
    const auto tap = [&](double x, double y) {
        rt.press(x, y);
        rt.release(x, y);
    };
    tap(100, 100);
    EXPECT_EQ(onSkin, 1);
    panel->disable();
    EXPECT_FALSE(panel->isEnabled());
    tap(100, 100);
    EXPECT_EQ(onSkin, 1) << "the skin's own art takes no press";
    tap(650, 450);
    EXPECT_EQ(onSkin, 2) << "a press on a button still bubbles through the skin";
    panel->enable();
    tap(100, 100);
    EXPECT_EQ(onSkin, 3);
}

TEST_F(PanelTest, DestroyDuringASlideEndsEverythingQuietly)
{
    make();
    panel->retract(true);
    panel->show();
    rt.advance(300);
    take();
    panel->destroy();
    EXPECT_EQ(skin->parent(), nullptr);
    EXPECT_EQ(picturesInView(), 0) << "the picture went too";
    // The test still holds its connection handles, so it is destroy that has emptied the signal.
    EXPECT_EQ(panel->onSummonComplete.numListeners(), 0);
    rt.advance(2000);
    EXPECT_EQ(take(), Log{});
    // Clears the pointer so that the fixture's destructor does not destroy the panel a second
    // time.
    panel.reset();
}

TEST_F(PanelTest, ResetPutsThePanelAwayAtOnce)
{
    make();
    panel->show(true);
    take();
    // This is the panel's own reset, not that of the shared pointer. It acts like retract(true):
    // the signals arrive within the call and no picture is left.
    panel->reset();
    EXPECT_EQ(take(), (Log{"unsummonBegin", "stateChanged(false)", "unsummonComplete"}));
    EXPECT_DOUBLE_EQ(skin->y(), RETRACTED);
    EXPECT_EQ(panel->picture(), nullptr);
}
