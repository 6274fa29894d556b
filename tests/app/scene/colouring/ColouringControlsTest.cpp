/*
 * Exercises the colouring controls, first alone and then inside the running scene. The first two
 * tests build a tool dock and a picture button by hand, so they can send events to a skin and read
 * pixels directly. The others call start() with a number, tap and draw through the stage, and
 * compare the view's state, the canvas pixels and the analytics lines, which end in that number.
 */
#include "ColouringFixture.h"

#include "app/drawing/BaseTool.h"
#include "app/drawing/ToolDockSelectionEvent.h"
#include "app/scene/colouring/SimpleToolDock.h"
#include "app/scene/colouring/ToolDockGroup.h"
#include "platform/display/MouseEvent.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace colouring_test;

namespace {

// A selector-icon skin as the colouring skin has them.
std::shared_ptr<platform::Sprite> iconSkin()
{
    // The names matter: the dock test looks up "highlight" in this skin to see which tool is
    // marked as selected.
    auto skin = std::make_shared<platform::Sprite>();
    auto icon = std::make_shared<platform::Sprite>();
    icon->setName("icon_skin");
    auto mark = std::make_shared<platform::Sprite>();
    mark->setName("highlight");
    skin->addChild(icon);
    skin->addChild(mark);
    return skin;
}

std::shared_ptr<app::BaseTool> tool(std::shared_ptr<platform::Sprite> skin)
{
    return app::BaseTool::create<app::BaseTool>(skin, nullptr, 0xFF0000, 8);
}

} // namespace

class ColouringControlsTest : public ColouringFixture {};

TEST_F(ColouringControlsTest, TheDockForwardsThePressedIconsToolAndEnablesOnChangeOnly)
{
    auto group = std::make_shared<app::ToolDockGroup>(nullptr, "Crayons");
    auto a = tool(iconSkin()), b = tool(iconSkin());
    group->registerTool(a);
    group->registerTool(b);
    // Registering the same tool again adds nothing, so the group still holds two.
    group->registerTool(a);
    ASSERT_EQ(group->tools().size(), 2u);
    app::SimpleToolDock dock;
    dock.setToolGroup(group);
    std::vector<std::shared_ptr<app::BaseTool>> heard;
    auto c = dock.addEventListener(app::ToolDockSelectionEvent::SELECTION, [&](platform::Event& e) {
        heard.push_back(static_cast<app::ToolDockSelectionEvent&>(e).tool());
    });
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
    // The press goes straight to the icon's skin, with no stage or hit test between.
    b->selectorIcon()->skin()->dispatchEvent(press);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], b);
    EXPECT_EQ(dock.selectedTool(), nullptr); // the listener decides

    // Choosing a tool shows its highlight, and choosing another hides the one before, so one mark
    // is lit at a time.
    dock.setTool(b);
    EXPECT_TRUE(b->selectorIcon()->skin()->getChildByName("highlight")->visible());
    dock.setTool(a);
    EXPECT_FALSE(b->selectorIcon()->skin()->getChildByName("highlight")->visible());
    EXPECT_TRUE(a->selectorIcon()->skin()->getChildByName("highlight")->visible());

    dock.disable();
    // Disabling is a state and not a count: after two calls, one enable() turns the icons on
    // again.
    dock.disable();
    EXPECT_FALSE(a->selectorIcon()->isEnabled());
    dock.enable();
    EXPECT_TRUE(a->selectorIcon()->isEnabled());
    EXPECT_TRUE(b->selectorIcon()->isEnabled());

    // A second group leaves the first one's icons unheard.
    auto other = std::make_shared<app::ToolDockGroup>(nullptr, "Other");
    dock.setToolGroup(other);
    a->selectorIcon()->skin()->dispatchEvent(press);
    EXPECT_EQ(heard.size(), 1u);
    dock.destroy();
    group->destroy();
}

TEST_F(ColouringControlsTest, TheThumbnailFillsItsContainerExactly)
{
    auto clip = library.createMovieClip("ColouringPictureButton");
    auto container = clip->getChildByName("image_container");
    ASSERT_NE(container, nullptr);
    // Copied before the button is made, because PictureButton takes the container out of the clip.
    const platform::Rectangle box{container->x(), container->y(), container->width(), container->height()};
    // A picture that is one solid colour over its whole box.
    auto picture = std::make_shared<platform::Sprite>();
    picture->graphics().beginFill(0x00FF00);
    picture->graphics().drawRect(0, 0, 400, 300);
    picture->graphics().endFill();
    auto button = hive::MobileMovieClipButton::create<app::PictureButton>(picture, clip);
    auto pixels = button->thumbnail()->bitmapData();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(clip->getChildByName("image_container"), nullptr);
    // The thumbnail's pixels are read with the clip's own coordinates, without an offset or scale.
    auto at = [&](double x, double y) { return pixels->getPixel32(int(x), int(y)); };
    EXPECT_EQ(at(box.x + 1, box.y + 1), 0xFF00FF00u);
    EXPECT_EQ(at(box.right() - 2, box.bottom() - 2), 0xFF00FF00u);
    // The top byte of the pixel is its alpha: 0 just outside the box means the picture does not
    // spill over, while the points just inside must be opaque green.
    EXPECT_EQ(at(box.x - 2, box.y - 2) >> 24, 0u);
    EXPECT_EQ(at(box.right() + 1, box.bottom() + 1) >> 24, 0u);
    button->destroy();
}

TEST_F(ColouringControlsTest, RePressingTheSelectedCrayonLogsAndPlaysAgain)
{
    start(6);
    auto v = view();
    // The medium crayon is the one selected at the start, so even the first tap presses a selected
    // tool.
    auto medium = v->crayons()[1];
    // Entries logged while the scene started are skipped by counting from here.
    const auto before = analytics().size();
    tapObject(*medium->selectorIcon()->skin());
    tapObject(*medium->selectorIcon()->skin());
    auto a = analytics();
    ASSERT_EQ(a.size(), before + 2);
    EXPECT_EQ(a[before], "numbers_coloring/buttonclick/mediumbrush_6");
    EXPECT_EQ(a[before + 1], "numbers_coloring/buttonclick/mediumbrush_6");
    EXPECT_EQ(v->dock()->selectedTool(), medium);
}

TEST_F(ColouringControlsTest, TheEraserAndSavingTheBlankPageAreReportedByTheirWords)
{
    start(8);
    auto v = view();
    // White is the eraser: the event says "eraser_8" and not a colour's name.
    tapObject(*colourButton("white")->skin());
    v->onSaveButtonClick();
    // The save finishes on the file worker, and its result has to come back before the last event
    // and the saved file can be checked.
    settleAlbum();
    const auto a = analytics();
    EXPECT_EQ(a[a.size() - 2], "numbers_coloring/buttonclick/eraser_8");
    EXPECT_EQ(a.back(), "numbers_coloring/photo_left/8");
    EXPECT_EQ(savedPictures().size(), 1u);
}

TEST_F(ColouringControlsTest, AnAlbumThatTakesNoPicturesRemovesTheSaveButton)
{
    // A file where the folder should be: nothing can be made there.
    std::filesystem::create_directories(albumDir.parent_path());
    { std::ofstream(albumDir.string()) << "x"; }
    // Must come before start(), which builds the scene. The parent of this folder is a plain file,
    // so the folder cannot be created.
    platform::PhotoAlbum::setFolderOverride(albumDir / "inner");
    start(2);
    auto v = view();
    EXPECT_EQ(v->saveButton(), nullptr);
    EXPECT_EQ(v->album(), nullptr);
    EXPECT_EQ(v->skin()->getChildByName("save_button"), nullptr);
    // Everything else still works.
    tapObject(*v->pictureButtons()[2]);
    drag({{100, 100}, {300, 100}});
    // Opaque white is bare paper. The stroke runs from x 100 to 300 at y 100, so (200, 100) lies
    // in its middle.
    EXPECT_NE(paintAt(*v->canvases()[2], {200, 100}), 0xFFFFFFFFu);
}

TEST_F(ColouringControlsTest, ARevisitStartsFromTheBlankPageWithTheDefaults)
{
    start(9);
    auto v = view();
    tapObject(*v->pictureButtons()[0]);
    tapObject(*colourButton("red")->skin());
    tapObject(*v->crayons()[0]->selectorIcon()->skin());
    drag({{100, 100}, {300, 100}});
    root->navigateTo("to_other");
    // Gives the change of scene two seconds on the virtual clock to finish before the model is
    // read.
    rt.advance(2000);
    EXPECT_EQ(config->playerModel()->currentColouringTool(), nullptr);
    root->navigateTo("to_colouring");
    rt.advance(2000);
    auto again = view();
    ASSERT_NE(again, nullptr);
    // The old view is still held by v, so the new one cannot reuse its address and the comparison
    // is sound.
    ASSERT_NE(again, v);
    EXPECT_TRUE(config->playerModel()->pictureSelected());
    EXPECT_EQ(again->canvasContainer()->getChildAt(0).get(),
              static_cast<platform::DisplayObject*>(again->canvases()[app::ColouringPage::BLANK_PAGE].get()));
    // This is the canvas painted on the first visit, and the same point is blank again.
    EXPECT_EQ(paintAt(*again->canvases()[0], {200, 100}), 0xFFFFFFFFu);
    // The defaults are the last colour button and the second crayon; the first visit had changed
    // both.
    EXPECT_EQ(again->currentColourButton(), again->colourButtons().back().get());
    EXPECT_EQ(again->dock()->selectedTool(), again->crayons()[1]);
    EXPECT_EQ(config->backButtonTrackingToken.value_or(""), "colouring_scene");
}
