/*
 * Checks the colouring scene at three levels: the static name parsers of ColourButton, a
 * ColouringPage made alone with a number, and the built scene driven by clicks, taps and drags.
 * The scene tests begin with start, act on the view, then read the player model, the analytics
 * lines and the saved pictures to see what the action did. Pixels are read back from the chosen
 * picture's own canvas, so a picture has to be chosen before the drag that is to land on it.
 */
#include "ColouringFixture.h"

#include "app/model/PlayerModel.h"
#include "app/scene/colouring/ColouringPage.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace colouring_test;

namespace {

bool has(const std::vector<std::string>& lines, const std::string& wanted)
{
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

} // namespace

TEST(ColourButtonNames, TheLastPartIsTheColourReadWhole)
{
    struct Case {
        const char* name;
        std::optional<std::uint32_t> colour;
        const char* colourName;
    };
    // The colour comes out only if the whole last part is a number of at most 24 bits: 0xFFFFFF
    // passes and 0x1000000, one more, does not. Letters after the digits, a bare 0x and an empty
    // last part fail too. The name is the part before the last, so the extra "my_" in front does
    // not shift it, and it is still read when the colour fails.
    const Case cases[] = {
        {"colour_button_red_0xFF0000", 0xFF0000, "red"},
        {"colour_button_red_16711680", 0xFF0000, "red"},
        {"my_colour_button_white_0xFFFFFF", 0xFFFFFF, "white"},
        {"colour_button_black_0", 0u, "black"},
        {"colour_button_x_y", std::nullopt, "x"},
        {"colour_button_red_12abc", std::nullopt, "red"},
        {"colour_button_red_0x", std::nullopt, "red"},
        {"colour_button_red_", std::nullopt, "red"},
        {"colour_button_big_0x1000000", std::nullopt, "big"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::ColourButton::parseColour(c.name), c.colour);
        EXPECT_EQ(app::ColourButton::colourName(c.name), c.colourName);
    }
}

TEST(ColouringPageRules, LabelsOfEachChoice)
{
    app::ColouringPage page(7);
    EXPECT_FALSE(page.pictureChosen());
    EXPECT_EQ(page.canvasSlot(), app::ColouringPage::BLANK_PAGE);
    EXPECT_EQ(page.saveAction(), "photo_left"); // the blank page counts as the first picture
    // White is labelled as the eraser instead of by its own name. The 7 at the end is the number
    // the page was made with.
    EXPECT_EQ(page.colourLabel("white"), "eraser_7");
    EXPECT_EQ(page.colourLabel("red"), "red_7");
    EXPECT_EQ(page.brushLabel("medium"), "mediumbrush_7");
    // Both forms of a tool name end up alike: "large_crayon" loses "_crayon" before "brush_7" is
    // added, while "medium" has nothing to lose.
    EXPECT_EQ(page.brushLabel("large_crayon"), "largebrush_7");
    // choosePicture both returns the label and moves the page to that picture, so the canvasSlot
    // and saveAction checks depend on the call just before them.
    EXPECT_EQ(page.choosePicture(2), "color_right");
    EXPECT_EQ(page.canvasSlot(), 2);
    EXPECT_EQ(page.saveAction(), "photo_right");
    EXPECT_EQ(page.choosePicture(1), "color_center");
    EXPECT_EQ(app::ColouringPage::pictureClip(20, 2), "Number20Picture2");
    EXPECT_EQ(app::ColouringPage::pictureIndex("picture_button_1"), 1);
    // This index parses but is refused as out of range; the next name is refused because something
    // follows the digit.
    EXPECT_EQ(app::ColouringPage::pictureIndex("picture_button_3"), std::nullopt);
    EXPECT_EQ(app::ColouringPage::pictureIndex("picture_button_1x"), std::nullopt);
}

class ColouringSceneTest : public ColouringFixture {};

TEST_F(ColouringSceneTest, TheBuildChoosesTheBottomColourAndTheMediumCrayonOnce)
{
    start(4);
    auto v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(config->backButtonTrackingToken.value_or(""), "colouring_scene");
    ASSERT_FALSE(v->colourButtons().empty());
    // The bottom colour of the test's name is the last button in the list. It must not be white,
    // because that button works as the eraser and a first stroke would leave no mark.
    EXPECT_EQ(v->currentColourButton(), v->colourButtons().back().get());
    EXPECT_NE(app::ColourButton::colourName(v->currentColourButton()->skin()->name()), "white");
    EXPECT_TRUE(config->playerModel()->colourSelected());
    EXPECT_EQ(v->dock()->selectedTool(), v->crayons()[1]);
    EXPECT_EQ(config->playerModel()->currentColouringTool(), v->crayons()[1]);
    const auto a = analytics();
    // Counts the lines that begin with the button-click prefix. The build chooses a colour and a
    // crayon, yet only the colour may be reported under it, and only once.
    EXPECT_EQ(std::count_if(a.begin(), a.end(),
                            [](const std::string& s) { return s.find("numbers_coloring/buttonclick/") == 0; }),
              1)
        << ::testing::PrintToString(a);
    EXPECT_TRUE(has(a, "numbers_coloring/buttonclick/blue_4")) << ::testing::PrintToString(a);
    // The blank page is shown and takes strokes.
    EXPECT_EQ(v->canvasContainer()->numChildren(), 1);
    EXPECT_EQ(v->canvasContainer()->getChildAt(0).get(), static_cast<platform::DisplayObject*>(v->canvases()[app::ColouringPage::BLANK_PAGE].get()));
}

TEST_F(ColouringSceneTest, EachPictureKeepsItsColouringAndGetsOneFreshOverlay)
{
    start(3);
    auto v = view();
    v->onPictureButtonClick("picture_button_0");
    drag({{100, 100}, {300, 120}, {300, 300}});
    auto canvas0 = v->canvases()[0];
    // The point lies on the first leg of the drag: from (100,100) to (300,120), x = 200 is
    // halfway, so y = 110.
    const std::uint32_t painted = paintAt(*canvas0, {200, 110});
    EXPECT_NE(painted, 0xFFFFFFFFu);
    // A copy is needed because canvas0 stays the live canvas; comparing its bitmap with itself
    // later would prove nothing.
    auto before = canvas0->bitmapData()->clone();
    v->onPictureButtonClick("picture_button_2");
    EXPECT_EQ(v->canvasContainer()->getChildAt(0).get(), static_cast<platform::DisplayObject*>(v->canvases()[2].get()));
    // The same point on another picture is still opaque white, so the stroke went to one canvas
    // only.
    EXPECT_EQ(paintAt(*v->canvases()[2], {200, 110}), 0xFFFFFFFFu);
    v->onPictureButtonClick("picture_button_0");
    ASSERT_EQ(v->canvasContainer()->numChildren(), 2); // the canvas and one overlay
    EXPECT_EQ(v->canvasContainer()->getChildAt(0).get(), static_cast<platform::DisplayObject*>(canvas0.get()));
    EXPECT_EQ(v->canvasContainer()->getChildAt(1).get(), static_cast<platform::DisplayObject*>(v->overlay().get()));
    // Compares every seventh pixel in both directions, and stops at the first difference instead
    // of reporting thousands.
    for (int y = 0; y < before->height(); y += 7)
        for (int x = 0; x < before->width(); x += 7)
            ASSERT_EQ(canvas0->bitmapData()->getPixel32(x, y), before->getPixel32(x, y)) << x << "," << y;
    EXPECT_TRUE(v->pictureButtons()[0]->isCurrent());
    EXPECT_FALSE(v->pictureButtons()[2]->isCurrent());
}

TEST_F(ColouringSceneTest, AChildColoursAPictureAndSavesIt)
{
    start(5);
    auto v = view();
    ASSERT_NE(v->saveButton(), nullptr);
    // Choose the middle picture, red and the large crayon, as a finger would.
    tapObject(*v->pictureButtons()[1]);
    EXPECT_EQ(v->page().currentIndex(), 1);
    EXPECT_TRUE(config->playerModel()->pictureSelected());
    tapObject(*colourButton("red")->skin());
    EXPECT_EQ(config->playerModel()->currentColour(), 0xE53935u);
    tapObject(*v->crayons()[2]->selectorIcon()->skin());
    EXPECT_EQ(v->dock()->selectedTool(), v->crayons()[2]);
    drag({{80, 400}, {250, 420}, {250, 480}, {90, 470}});
    drag({{100, 60}, {200, 60}});
    tapObject(*colourButton("yellow")->skin());
    drag({{420, 80}, {620, 90}, {600, 200}, {430, 220}});
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("colour-half.png").string()));
    // On the drag's first leg, from (80,400) to (250,420), y is about 409 at x = 160, so this
    // point is some 6 pixels off the line and within the large crayon's width. The bounds leave
    // room around the chosen 0xE53935, whose red byte is 0xE5 and green byte 0x39.
    const std::uint32_t red = paintAt(*v->canvases()[1], {160, 415});
    EXPECT_GT((red >> 16) & 0xFF, 0xB0u);
    EXPECT_LT((red >> 8) & 0xFF, 0x80u);

    tapObject(*v->saveButton());
    settleAlbum();
    const auto saved = savedPictures();
    ASSERT_EQ(saved.size(), 1u);
    auto png = platform::BitmapData::loadPng(saved[0].string());
    // The saved picture has the size of the canvas, which is why the canvas point (160,415) can be
    // used on it unchanged below.
    EXPECT_EQ(png->width(), int(v->canvasRect().width));
    EXPECT_EQ(png->height(), int(v->canvasRect().height));
    // No drag came near this corner. Full alpha here shows that the white paper is saved as well,
    // not a transparent ground.
    EXPECT_EQ(png->getPixel32(2, 2), 0xFFFFFFFFu);
    const std::uint32_t savedRed = png->getPixel32(160, 415);
    EXPECT_GT((savedRed >> 16) & 0xFF, 0xB0u);
    EXPECT_LT((savedRed >> 8) & 0xFF, 0x80u);
    // The line art lies over the colouring in the saved picture too.
    int ink = 0;
    // Counts sampled pixels in the left half whose blue and red bytes are both below 0x60. The red
    // crayon cannot be counted, as its red byte is far above that, so the sum stands for the dark
    // lines.
    for (int y = 0; y < png->height(); y += 3)
        for (int x = 0; x < png->width() / 2; x += 3)
            ink += (png->getPixel32(x, y) & 0xFF) < 0x60 && ((png->getPixel32(x, y) >> 16) & 0xFF) < 0x60;
    EXPECT_GT(ink, 20);
    png->encodePng(testing_support::reviewPicture("colour-saved.png").string());

    // A second save gets its own name.
    v->onSaveButtonClick();
    settleAlbum();
    EXPECT_EQ(savedPictures().size(), 2u);

    const auto a = analytics();
    // The label is the one choosePicture gives for index 1, and the last part is the number passed
    // to start.
    EXPECT_TRUE(has(a, "numbers_coloring/color_center/5")) << ::testing::PrintToString(a);
}
