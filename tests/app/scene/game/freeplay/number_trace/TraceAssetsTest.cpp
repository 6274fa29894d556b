// The tracing clips the build drew from the font: what the game relies on of each, and hot spots
// that lie on the number's shape.

#include "app/vox/VoxConfigFile.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace {

class TraceAssetsTest : public ::testing::Test {
protected:
    TraceAssetsTest() { library.loadFolder(ZZ_ASSETS_DIR); }
    platform::SymbolLibrary library;
};

} // namespace

TEST_F(TraceAssetsTest, EveryNumberHasItsPartsAndHotSpotsOnItsShape)
{
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("TraceGame" + std::to_string(n));
        auto game = library.createMovieClip("TraceGame" + std::to_string(n));
        ASSERT_NE(game, nullptr);
        auto animation = std::dynamic_pointer_cast<platform::MovieClip>(game->getChildByName("trace_animation"));
        auto number = std::dynamic_pointer_cast<platform::MovieClip>(game->getChildByName("number_clip"));
        auto canvas = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(game->getChildByName("canvas_container"));
        ASSERT_NE(animation, nullptr);
        ASSERT_NE(number, nullptr);
        ASSERT_NE(canvas, nullptr);
        EXPECT_GT(animation->totalFrames(), 1);
        number->gotoAndStop("complete"); // throws without the label
        number->gotoAndStop(1);
        // The canvas lies unturned and unscaled against the number, over the whole of it, and under it,
        // so the finished number shows over the paint.
        EXPECT_EQ(canvas->rotation(), number->rotation());
        EXPECT_EQ(canvas->scaleX(), number->scaleX());
        EXPECT_EQ(canvas->scaleY(), number->scaleY());
        const platform::Rectangle area = canvas->getRect(*game), shape = number->getRect(*game);
        EXPECT_LE(area.x, shape.x);
        EXPECT_LE(area.y, shape.y);
        EXPECT_GE(area.right(), shape.right());
        EXPECT_GE(area.bottom(), shape.bottom());
        EXPECT_LT(game->getChildIndex(*canvas), game->getChildIndex(*number));

        // The stencil as the game makes it: frame 1's alpha, in the tracing clip's units.
        auto stencil = platform::BitmapData::create(int(shape.right()) + 2, int(shape.bottom()) + 2, true, 0);
        platform::Renderer::drawInto(*stencil, *number, platform::Matrix::translation(number->x(), number->y()),
                                     nullptr, platform::StageQuality::Best, false);
        int zones = 0;
        for (const auto& child : game->children()) {
            if (child->name().find("zone") == std::string::npos)
                continue;
            ++zones;
            EXPECT_EQ(child->parent(), game.get()) << "hot spots are direct children";
            const double cx = child->x() + child->width() / 2, cy = child->y() + child->height() / 2;
            EXPECT_GT(stencil->getPixel32(int(cx), int(cy)) >> 24, 0u) << child->name() << " lies off the number";
        }
        EXPECT_GE(zones, 1);
        // No child answers to a navigation key.
        EXPECT_EQ(game->getChildByName("trace_complete"), nullptr);
    }
    auto skin = library.createMovieClip("TraceSceneSkin");
    ASSERT_NE(skin->getChildByName("game_container"), nullptr);
    EXPECT_EQ(skin->getChildByName("trace_complete"), nullptr);
    EXPECT_GE(skin->getRect(*skin).width, 1280);
    EXPECT_GE(skin->getRect(*skin).height, 800);
    auto tip = library.createMovieClip("TraceGameBrushTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->width(), 10);
}

TEST_F(TraceAssetsTest, EveryLineOfTheVoiceOverIsALibrarySound)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(ZZ_ASSETS_DIR) + "/vox/trace_game.xml").c_str()));
    std::set<std::string> ids;
    std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& node) {
        for (auto child : node.children("sound")) {
            if (!child.child("sound"))
                ids.insert(child.attribute("id").value());
            walk(child);
        }
    };
    walk(doc.document_element());
    EXPECT_EQ(ids.size(), 9u + 21u);
    for (const auto& id : ids)
        EXPECT_TRUE(library.exists(id)) << id;
    for (const char* id : {"sfx_drawing_loop", "sfx_trace_correct", "sfx_trace_number_appear_loop"})
        EXPECT_TRUE(library.exists(id)) << id;
    // And the file passes the app's own checks.
    EXPECT_NO_THROW(app::VoxConfigFile::loadForLibrary(std::string(ZZ_ASSETS_DIR) + "/vox/trace_game.xml", &library));
}
