/*
 * Checks how a symbol library answers lookups and turns definitions into objects: kinds, fresh
 * instances, child placement, timelines, and errors for unknown names. Tests on SymbolLibraryTest
 * begin with the markup in BUTTON_AND_SKIN already loaded, and their expected numbers come
 * straight from it. The last two tests use the plain fixture instead and load their own content,
 * one from files written into a temporary library folder and one from the XML block in the
 * format's documentation. Objects are created through the library, or through a class handle taken
 * from it, and are then inspected by child name, frame and bounds.
 */
#include "LibraryFixture.h"

#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/library/SvgImage.h"
#include "platform/library/UnknownSymbolError.h"
#include "platform/timeline/MovieClip.h"

#include <sstream>

using namespace platform;

namespace {

// The tests count on these details: there are eight symbols, and "play_game" is placed by the same
// symbol and name on both of Skin's button keyframes. Spinner's empty keyframe on frame 6
// stretches its timeline, so that Skin can start it on frame 3. Adding a symbol here changes the
// expected size, and possibly the first name.
const char* BUTTON_AND_SKIN = R"(
  <symbol name="PlayButton" kind="clip" stopped="true">
    <label name="up" frame="1"/><label name="over" frame="2"/>
    <label name="disabled" frame="3"/><label name="highlight" frame="4"/>
    <layer name="face">
      <keyframe frame="1"><circle r="90" fill="#FF8A00"/></keyframe>
      <keyframe frame="2"><circle r="96" fill="#FFA640"/></keyframe>
      <keyframe frame="3"><circle r="90" fill="#BBBBBB"/></keyframe>
      <keyframe frame="4"><circle r="100" fill="#FFD23F"/></keyframe>
    </layer>
    <layer name="glyph">
      <keyframe frame="1" span="4"><path name="arrow" d="M -25 -40 L 45 0 L -25 40 Z" fill="#FFFFFF"/></keyframe>
    </layer>
  </symbol>
  <symbol name="Spinner" kind="clip">
    <layer><keyframe frame="1"><rect w="10" h="10"/></keyframe><keyframe frame="6"/></layer>
  </symbol>
  <symbol name="Skin" kind="clip" stopped="true">
    <label name="idle" frame="1"/><label name="busy" frame="3"/>
    <layer name="buttons">
      <keyframe frame="1"><instance symbol="PlayButton" name="play_game" x="640" y="560"/></keyframe>
      <keyframe frame="3"><instance symbol="PlayButton" name="play_game" x="600" y="560" scale="1.5"/></keyframe>
    </layer>
    <layer name="decor">
      <keyframe frame="1"><instance symbol="Spinner" name="spin" frame="3"/></keyframe>
    </layer>
  </symbol>
  <symbol name="Badge" kind="sprite">
    <roundrect name="plate" w="100" h="40" r="10" fill="#223344"/>
    <text name="caption" x="10" y="5" size="20" color="#FFFFFF" bold="true" w="80" align="center">Hi!</text>
    <image name="pic" src="art/red.png" x="90"/>
    <svg name="box" src="art/box.svg" w="40" h="20" y="40"/>
  </symbol>
  <symbol name="Label" kind="text"><text size="30" font="_sans" color="#0000FF">7</text></symbol>
  <symbol name="Blob" kind="shape">
    <rect w="10" h="10" x="100" y="0"/><circle r="5" x="0" y="50" stroke="#000" stroke-width="2"/>
  </symbol>
  <bitmap name="red_pixels" src="art/red.png"/>
  <sound name="sfx_beep" src="sounds/beep.wav"/>
)";

} // namespace

class SymbolLibraryTest : public LibraryFixture {
protected:
    void SetUp() override { load(BUTTON_AND_SKIN); }
};

TEST_F(SymbolLibraryTest, KindsAndExistenceWithoutMakingAnything)
{
    // Taken before the lookups and compared after them, so that a lookup which built a clip and
    // kept it alive would show up.
    std::size_t clipsBefore = MovieClip::liveClipCount();
    const std::pair<const char*, SymbolKind> rows[] = {
        {"PlayButton", SymbolKind::Clip}, {"Badge", SymbolKind::Sprite},      {"Blob", SymbolKind::Shape},
        {"Label", SymbolKind::Text},      {"red_pixels", SymbolKind::Bitmap}, {"sfx_beep", SymbolKind::Sound}};
    for (auto [name, kind] : rows) {
        EXPECT_TRUE(library.exists(name)) << name;
        EXPECT_EQ(library.kind(name), kind) << name;
        EXPECT_EQ(library.getClass(name).kind(), kind) << name;
    }
    // Names are case-sensitive: the symbol is "PlayButton".
    EXPECT_FALSE(library.exists("playbutton"));
    EXPECT_EQ(MovieClip::liveClipCount(), clipsBefore);
    // The names come back sorted, not in the order of the markup, where PlayButton is first.
    // "Badge" precedes "Blob" because 'a' sorts before 'l'.
    EXPECT_EQ(library.names().front(), "Badge");
    EXPECT_EQ(library.size(), 8u);
}

TEST_F(SymbolLibraryTest, UnknownNameThrowsCarryingTheName)
{
    // Runs one call and requires an UnknownSymbolError that carries the requested name. An
    // exception of another type is not caught here and fails the test by escaping from it.
    auto expectUnknown = [&](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const UnknownSymbolError& e) {
            EXPECT_EQ(e.name(), "NoSuchSkin");
            EXPECT_STREQ(e.what(), "No symbol named \"NoSuchSkin\" in the library");
        }
    };
    expectUnknown([&] { library.kind("NoSuchSkin"); });
    expectUnknown([&] { library.getClass("NoSuchSkin"); });
    expectUnknown([&] { library.createMovieClip("NoSuchSkin"); });
    expectUnknown([&] { library.createSound("NoSuchSkin"); });
    expectUnknown([&] { library.createBitmapData("NoSuchSkin"); });
    expectUnknown([&] { library.createDisplayObject("NoSuchSkin"); });
}

TEST_F(SymbolLibraryTest, EachCallMakesAFreshInstanceOfTheRightType)
{
    auto a = library.createMovieClip("PlayButton");
    auto b = library.createMovieClip("PlayButton");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The children must be separate too; a shared child would let a change in one button appear in
    // the other.
    EXPECT_NE(a->getChildAt(0), b->getChildAt(0));
    EXPECT_EQ(a->currentLabels().size(), 4u);
    EXPECT_FALSE(a->isPlaying()) << "marked stopped";
    EXPECT_TRUE(library.createMovieClip("Spinner")->isPlaying());

    // A known name of the wrong kind gives null, while an unknown name throws, so callers have to
    // handle the two cases differently.
    EXPECT_EQ(library.createMovieClip("Badge"), nullptr) << "a sprite is not a clip";
    EXPECT_EQ(library.createSound("Badge"), nullptr);
    EXPECT_EQ(library.createBitmapData("PlayButton"), nullptr);
    EXPECT_EQ(library.createDisplayObject("sfx_beep"), nullptr);

    EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(library.createDisplayObject("Blob")));
    auto label = std::dynamic_pointer_cast<TextField>(library.createDisplayObject("Label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(label->format().size, 30);
    EXPECT_EQ(label->format().color, 0x0000FFu);

    auto pixels = library.createBitmapData("red_pixels");
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 4);
    EXPECT_EQ(pixels->getPixel32(1, 1), 0xFFFF0000u);
    // Painting over the returned pixels must not reach the library's own data, so the next call
    // still gives red at (1, 1).
    pixels->setPixel32(1, 1, 0xFF00FF00);
    EXPECT_EQ(library.createBitmapData("red_pixels")->getPixel32(1, 1), 0xFFFF0000u) << "a copy each time";
    EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(library.createDisplayObject("red_pixels")));

    auto sound = library.createSound("sfx_beep");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->length(), 100, 1);
}

TEST_F(SymbolLibraryTest, SpriteChildrenHaveTheirNamesPlacementAndContent)
{
    auto badge = std::dynamic_pointer_cast<Sprite>(library.createDisplayObject("Badge"));
    ASSERT_TRUE(badge);
    ASSERT_EQ(badge->numChildren(), 4);
    auto caption = std::dynamic_pointer_cast<TextField>(badge->getChildByName("caption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Hi!");
    EXPECT_EQ(caption->x(), 10);
    EXPECT_TRUE(caption->format().bold);
    EXPECT_EQ(caption->format().align, TextFormat::Align::Center);
    EXPECT_EQ(caption->boxWidth(), 80);
    auto pic = std::dynamic_pointer_cast<Bitmap>(badge->getChildByName("pic"));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->x(), 90);
    auto box = std::dynamic_pointer_cast<SvgImage>(badge->getChildByName("box"));
    ASSERT_TRUE(box);
    // The box is placed at y = 40 with a size of 40 by 20, so it ends at (40, 60) in the badge's
    // space. The point (39, 59) is one unit inside that corner.
    EXPECT_EQ(box->getBounds(*badge), Rectangle(0, 40, 40, 20));
    EXPECT_TRUE(box->hitTestPoint(39, 59, true));

    // A shape symbol bakes each element's placement into one graphics.
    auto blob = library.createDisplayObject("Blob");
    // The rectangle covers x 100 to 110 and y 0 to 10, the circle x -5 to 5 and y 45 to 55;
    // together they span 115 by 55 from (-5, 0). getBounds adds half of the circle's 2-wide
    // stroke, so the left edge moves to -6 and the bottom to 56. The top and right edges come from
    // the unstroked rectangle and stay.
    EXPECT_EQ(blob->getRect(*blob), Rectangle(-5, 0, 115, 55));
    EXPECT_EQ(blob->getBounds(*blob), Rectangle(-6, 0, 116, 56));
}

TEST_F(SymbolLibraryTest, InstancesStartWhereToldAndPersistAcrossKeyframes)
{
    auto skin = library.createMovieClip("Skin");
    ASSERT_TRUE(skin);
    auto button = std::dynamic_pointer_cast<MovieClip>(skin->getChildByName("play_game"));
    ASSERT_TRUE(button) << "frame-1 children exist at once";
    EXPECT_EQ(button->x(), 640);
    EXPECT_EQ(button->currentLabel(), "up");
    auto spin = std::dynamic_pointer_cast<MovieClip>(skin->getChildByName("spin"));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->currentFrame(), 3);
    EXPECT_TRUE(spin->isPlaying()) << "a playing symbol starts playing on its start frame";

    // The button leaves its first frame before the skin moves, so a button rebuilt at the "busy"
    // keyframe would show itself by being back on "up". Only the placement may change: x from 640
    // to 600 and scale from 1 to 1.5.
    button->gotoAndStop("over");
    skin->gotoAndStop("busy");
    EXPECT_EQ(skin->getChildByName("play_game"), button) << "same symbol and name: the same object";
    EXPECT_EQ(button->x(), 600);
    EXPECT_EQ(button->scaleX(), 1.5);
    EXPECT_EQ(button->currentLabel(), "over") << "its own playhead is left alone";
}

TEST_F(SymbolLibraryTest, ClassHandlesOutliveTheLibrary)
{
    SymbolClass skin = library.getClass("Skin");
    EXPECT_EQ(skin.name(), "Skin");
    library.clear();
    EXPECT_FALSE(library.exists("Skin"));
    // Building Skin also builds the PlayButton and Spinner inside it, so the handle has to keep
    // the definitions it refers to usable after clear(), not just its own.
    auto clip = skin.createMovieClip();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->getChildByName("play_game"));
    EXPECT_FALSE(SymbolClass());
}

TEST_F(LibraryFixture, FilesOfOneBatchShareOneNamespace)
{
    namespace fs = std::filesystem;
    // HubSkin refers to a symbol that is defined in another file, so the reference must resolve
    // across the whole folder. Each stream is a temporary that closes at the end of its statement,
    // which puts the text on disk before loadFolder reads it.
    std::ofstream(dir / "library/b_hub.xml") << R"(<library>
      <symbol name="HubSkin" kind="clip"><layer><keyframe frame="1">
        <instance symbol="SharedButton" name="back"/></keyframe></layer></symbol></library>)";
    std::ofstream(dir / "library/a_widgets.xml") << R"(<library>
      <symbol name="SharedButton" kind="shape"><circle r="4"/></symbol></library>)";
    std::ofstream(dir / "library/notes.txt") << "not a library file";
    library.loadFolder(assets());
    EXPECT_TRUE(library.createMovieClip("HubSkin")->getChildByName("back"));
    EXPECT_EQ(library.size(), 2u);

    // The default library is shared by the whole process. It is reset first to drop what earlier
    // tests left, and again afterwards so that nothing leaks into later ones.
    SymbolLibrary::resetDefault();
    SymbolLibrary::defaultLibrary().loadFolder(assets());
    EXPECT_TRUE(SymbolLibrary::defaultLibrary().exists("HubSkin"));
    SymbolLibrary::resetDefault();
    EXPECT_FALSE(SymbolLibrary::defaultLibrary().exists("HubSkin"));
}

// The example in the format's documentation stays true.
TEST_F(LibraryFixture, TheDocumentedExampleLoads)
{
    std::ifstream in(std::string(ZZ_SOURCE_DIR) + "/docs/asset-format.md");
    std::stringstream doc;
    doc << in.rdbuf();
    std::string text = doc.str();
    auto begin = text.find("```xml\n<library>");
    ASSERT_NE(begin, std::string::npos);
    // Skips the seven characters of the opening fence, three backticks, "xml" and the newline.
    // Without this the search for the closing fence would find the opening one again.
    begin += 7;
    auto end = text.find("```", begin);
    std::string xml = text.substr(begin, end - begin);

    // The copies put files under these names in the asset folders before loadString runs with
    // assets() as its base.
    std::filesystem::copy_file(dir / "sounds/beep.wav", dir / "sounds/sfx_click.ogg");
    std::filesystem::copy_file(dir / "art/red.png", dir / "art/privacy_icon.png");
    library.loadString(xml, "asset-format.md", assets());
    auto skin = library.createMovieClip("DemoSkin");
    ASSERT_TRUE(skin);
    auto play = std::dynamic_pointer_cast<MovieClip>(skin->getChildByName("play"));
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->hasLabel("over"));
    auto cloud = skin->getChildByName("cloud");
    // The cloud must still be the same object on frame 12, moved along and not made anew.
    skin->gotoAndStop(12);
    EXPECT_EQ(skin->getChildByName("cloud"), cloud);
    EXPECT_GT(cloud->x(), 200);
    EXPECT_EQ(skin->totalFrames(), 48);
}
