/*
 * Builds display objects from XML symbol markup, paints them into bitmaps and compares chosen
 * pixels with the colours the markup should give. The fixture tests feed their markup to the
 * fixture's library through load(), create an object from it and pass it to draw(), which returns
 * the pixels. The test between them fills a library of its own from the built assets folder and
 * checks named children and labels before it paints a whole frame.
 */
#include "LibraryFixture.h"

#include "platform/render/Renderer.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;

namespace {

std::shared_ptr<BitmapData> draw(const DisplayObject& object, int w, int h)
{
    // Starting fully transparent makes an unpainted pixel read 0x00000000, which the checks
    // outside the stroke and in the mask's notch depend on.
    auto out = BitmapData::create(w, h, true, 0x00000000);
    Renderer::drawInto(*out, object);
    return out;
}

} // namespace

TEST_F(LibraryFixture, SymbolsDrawTheirShapesArtAndFrames)
{
    load(R"(
      <symbol name="Card" kind="sprite">
        <rect w="40" h="40" fill="#FF0000"/>
        <circle r="10" x="60" y="20" fill="#0000FF" stroke="#FFFFFF" stroke-width="4"/>
        <rect y="40" w="100" h="10">
          <linear-gradient x1="0" y1="0" x2="100" y2="0">
            <stop offset="0" color="#000000"/><stop offset="1" color="#FFFFFF"/>
          </linear-gradient>
        </rect>
        <image src="art/red.png" x="90" y="0"/>
        <svg src="art/box.svg" x="75" y="20" w="10" h="10"/>
        <polygon points="0,0 10,0 0,10" x="20" y="20" fill="#00FF00" alpha="0.5"/>
      </symbol>
      <symbol name="Lamp" kind="clip" stopped="true">
        <label name="off" frame="1"/><label name="on" frame="2"/>
        <layer><keyframe frame="1"><circle r="8" x="10" y="10" fill="#888888"/></keyframe>
               <keyframe frame="2"><circle r="8" x="10" y="10" fill="#FFEE00"/></keyframe></layer>
      </symbol>)");

    auto card = library.createDisplayObject("Card");
    auto px = draw(*card, 100, 50);
    struct Row {
        int x, y;
        std::uint32_t argb;
        const char* what;
    };
    // The stroke is 4 wide and centred on the circle's edge, so it covers radii 8 to 12 around
    // (60, 20): pixel row 9 is 10 to 11 units above the centre and white, row 5 is outside. The
    // polygon blends half of its green with half of the red below it, which gives 0x80 in both
    // channels.
    const Row rows[] = {
        {5, 5, 0xFFFF0000, "rect fill"},
        {60, 20, 0xFF0000FF, "circle fill"},
        {60, 9, 0xFFFFFFFF, "circle stroke"},
        {60, 5, 0x00000000, "outside the stroke"},
        {91, 1, 0xFFFF0000, "PNG image"},
        {79, 24, 0xFF00FF00, "SVG art scaled into its box"},
        {22, 22, 0xFF808000, "half-transparent green polygon over the red rect"},
    };
    for (const auto& r : rows) {
        std::uint32_t got = px->getPixel32(r.x, r.y);
        // Antialiasing and blending round by a unit or two per channel.
        for (int shift : {24, 16, 8, 0})
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((r.argb >> shift) & 0xFF), 2)
                << r.what << " at " << r.x << "," << r.y << ": " << std::hex << got;
    }
    // The gradient runs over x 0 to 100 in the strip from y 40 to 50, so x = 50 gives about 0.5 *
    // 255 = 128.
    std::uint32_t mid = px->getPixel32(50, 45);
    EXPECT_NEAR(int(mid & 0xFF), 128, 6) << "the gradient is grey half way";

    // The lamp is marked stopped and stays on frame 1, so the first drawing is grey. The same
    // object is then drawn again after the jump.
    auto lamp = library.createMovieClip("Lamp");
    EXPECT_EQ(draw(*lamp, 20, 20)->getPixel32(10, 10), 0xFF888888u);
    lamp->gotoAndStop("on");
    EXPECT_EQ(draw(*lamp, 20, 20)->getPixel32(10, 10), 0xFFFFEE00u);
}

// The app's own library, as the build put it in the assets folder, loads and shows the title card.
TEST(AppLibrary, LoadsAndTheTitleHasWhatItsViewNeeds)
{
    SymbolLibrary library;
    library.loadFolder(ZZ_ASSETS_DIR);
    auto title = library.createMovieClip("RootSceneSkin");
    ASSERT_TRUE(title);
    auto panel = std::dynamic_pointer_cast<MovieClip>(title->getChildByName("titleDropDownPanel"));
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->totalFrames(), 2);
    EXPECT_GT(panel->height(), 800) << "the strip below the screen stays in view when the panel is pulled up";
    for (const char* name : {"playButton", "parentsButton", "privacyPolicy", "showButton"}) {
        auto button = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName(name));
        ASSERT_TRUE(button) << name << " is a frame-labelled clip";
        for (const char* label : {"up", "over", "disabled"})
            EXPECT_TRUE(button->hasLabel(label)) << name << " " << label;
        EXPECT_FALSE(button->isPlaying());
    }
    for (const char* name : {"leftEdgeBorder", "rightEdgeBorder"})
        EXPECT_TRUE(panel->getChildByName(name)) << name;
    auto play = panel->getChildByName("playButton");

    auto frame = BitmapData::create(1280, 800, false, 0xFF000000);
    Renderer::drawInto(*frame, *title);
    EXPECT_EQ(frame->getPixel32(640, 10) >> 24, 0xFFu);
    // The play button's face, at its centre, is not the sky behind it.
    Point c = play->localToGlobal({0, 0});
    EXPECT_NE(frame->getPixel32(int(c.x), int(c.y) - 60), frame->getPixel32(640, 10));
}

// An instance may carry a tint (a colour transform) and a mask made from another symbol, placed in
// the instance's parent's space; a piece cut by its mask shows and takes presses only inside it.
TEST_F(LibraryFixture, InstancesTakeATintAndAMask)
{
    // Notch is a square from (50, 0) to (90, 40) with a wedge cut up from its lower edge to (70,
    // 20), in Board's space. Read in the space of "cut", which sits at x = 50, it would land 50
    // units too far right. Both sampled points lie on the white square, so only the mask tells
    // them apart.
    load(R"(
      <symbol name="White" kind="shape"><rect w="40" h="40" fill="#FFFFFF"/></symbol>
      <symbol name="Notch" kind="shape"><path d="M 50 0 L 90 0 L 90 40 L 70 20 L 50 40 Z" fill="#000000"/></symbol>
      <symbol name="Board" kind="sprite">
        <instance symbol="White" name="tinted" tint="#FF0000" tint-amount="0.5"/>
        <instance symbol="White" name="cut" x="50" mask="Notch"/>
      </symbol>)");
    auto board = library.createDisplayObject("Board");
    auto px = draw(*board, 100, 40);
    EXPECT_EQ(px->getPixel32(20, 20), 0xFFFF8080u) << "half way from white to red";
    EXPECT_EQ(px->getPixel32(55, 5), 0xFFFFFFFFu) << "inside the mask";
    EXPECT_EQ(px->getPixel32(70, 35), 0x00000000u) << "in the notch: masked away";
    auto* container = board->asContainer();
    auto cut = container->getChildByName("cut");
    ASSERT_TRUE(cut->mask());
    EXPECT_EQ(cut->mask()->parent(), nullptr);
    EXPECT_TRUE(cut->hitTestPoint(55, 5, true));
    EXPECT_FALSE(cut->hitTestPoint(70, 35, true));
    // An amount of 0.5 keeps half of each colour and adds half of the tint: multipliers 1 - 0.5 =
    // 0.5, and a red offset of 255 * 0.5 = 127.5.
    EXPECT_EQ(container->getChildByName("tinted")->colorTransform(),
              ColorTransform(0.5, 0.5, 0.5, 1, 127.5, 0, 0, 0));

    struct Bad {
        const char* body;
        const char* error;
    };
    // White is still in the library from the load above, so that reference resolves and the error
    // comes from the tint or mask attribute. ADD_FAILURE is reached only when load() does not
    // throw.
    for (const Bad& b : {Bad{R"(<symbol name="B1" kind="sprite"><instance symbol="White" tint-amount="0.5"/></symbol>)",
                             "needs a \"tint\""},
                         Bad{R"(<symbol name="B2" kind="sprite"><instance symbol="White" mask="Nowhere"/></symbol>)",
                             "Nowhere"},
                         Bad{R"(<symbol name="B3" kind="sprite"><instance symbol="White" tint="#FF0000" tint-amount="2"/></symbol>)",
                             "between 0 and 1"}}) {
        try {
            load(b.body, "bad.xml");
            ADD_FAILURE() << b.body << " loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(b.error), std::string::npos) << e.what();
        }
    }
}
