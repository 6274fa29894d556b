// The addition and subtraction skins as a child sees them: the help silhouettes have the round's
// creature's own outline, every creature place keeps its creature inside its box, and the counter's
// board hides whatever lies behind it.

#include "app/definitions/DirectedPlayDefinitions.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using app::DirectedPlayDefinitions;

namespace {

namespace fs = std::filesystem;

// The creature whose outline a narrative's silhouettes take.
const std::map<std::string, std::string> SILHOUETTE_CREATURE = {
    {"Chicken", "chicken"}, {"Monster", "monster1"}, {"Glimmet", "glimmet1"},
    {"Ladybird", "ladybird"}, {"Penguin", "penguin1"}};
// The games show the creatures' frames at this scale, centred on their places.
constexpr double CREATURE_SCALE = 0.75;

// Where a picture shows at all (the silhouettes are faint): one flag per pixel, row by row.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<bool> solid;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && solid[y * width + x]; }
};

Mask maskOf(const platform::BitmapData& image, int left, int top, int width, int height)
{
    Mask m{width, height, std::vector<bool>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m.solid[y * width + x] = (image.getPixel32(left + x, top + y) >> 24) > 40;
    return m;
}

// The creature's first resting frame, as the games show it.
Mask creatureMask(const std::string& creature)
{
    const fs::path sheets = fs::path(ZZ_ASSETS_DIR) / "spritesheets";
    std::ifstream in(sheets / (creature + "_directed_play_retina.json"));
    EXPECT_TRUE(in) << creature;
    const auto frame = nlohmann::json::parse(in).at("frames").at(0).at("frame");
    auto image = platform::BitmapData::loadPng((sheets / (creature + "_directed_play_retina.png")).string());
    EXPECT_TRUE(image) << creature;
    return maskOf(*image, frame.at("x"), frame.at("y"), frame.at("w"), frame.at("h"));
}

template <class T>
std::shared_ptr<T> findFirst(const std::shared_ptr<platform::DisplayObject>& object)
{
    if (auto hit = std::dynamic_pointer_cast<T>(object))
        return hit;
    if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object))
        for (int i = 0; i < container->numChildren(); ++i)
            if (auto hit = findFirst<T>(container->getChildAt(i)))
                return hit;
    return nullptr;
}

// A box drawn as a rounded rectangle: its inside, less its border.
struct Box {
    const char* name;
    double left, top, width, height, radius, border;
    bool holds(double x, double y) const
    {
        const double l = left + border, t = top + border, r = left + width - border, b = top + height - border;
        const double rad = std::max(0.0, radius - border);
        const double cx = std::clamp(x, l + rad, r - rad), cy = std::clamp(y, t + rad, b - rad);
        return x >= l && x <= r && y >= t && y <= b && std::hypot(x - cx, y - cy) <= rad;
    }
};

class GroupGameSkinsTest : public ::testing::Test {
protected:
    GroupGameSkinsTest() { library.loadFolder(ZZ_ASSETS_DIR); }

    std::shared_ptr<platform::MovieClip> clip(const std::string& name)
    {
        auto c = std::dynamic_pointer_cast<platform::MovieClip>(library.createDisplayObject(name));
        EXPECT_TRUE(c) << name;
        return c;
    }

    // Every solid pixel of the creature, stood on each place named with the prefix, lies inside the box
    // (given about the box's own origin).
    void expectPlacesInside(const std::string& skinName, const std::string& prefix, const std::string& boxName,
                            Box box, const Mask& creature)
    {
        auto skin = clip(skinName);
        ASSERT_TRUE(skin);
        auto boxObject = findNamed(skin, boxName);
        ASSERT_TRUE(boxObject) << boxName;
        box.left += boxObject->x();
        box.top += boxObject->y();
        int places = 0;
        forEachNamed(skin, prefix, [&](const platform::DisplayObject& place) {
            ++places;
            int outside = 0;
            for (int y = 0; y < creature.height; y += 2)
                for (int x = 0; x < creature.width; x += 2)
                    if (creature.at(x, y) &&
                        !box.holds(place.x() + (x - creature.width / 2.0) * CREATURE_SCALE,
                                   place.y() + (y - creature.height / 2.0) * CREATURE_SCALE))
                        ++outside;
            EXPECT_EQ(outside, 0) << skinName << ": the creature on " << place.name() << " lies over the border of "
                                  << box.name;
        });
        EXPECT_GT(places, 0) << skinName << " " << prefix;
    }

    static std::shared_ptr<platform::DisplayObject> findNamed(const std::shared_ptr<platform::DisplayObject>& at,
                                                              const std::string& name)
    {
        if (at->name() == name)
            return at;
        if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto hit = findNamed(c->getChildAt(i), name))
                    return hit;
        return nullptr;
    }
    template <class F>
    static void forEachNamed(const std::shared_ptr<platform::DisplayObject>& at, const std::string& prefix, F&& f)
    {
        if (at->name().rfind(prefix, 0) == 0)
            f(*at);
        if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at))
            for (int i = 0; i < c->numChildren(); ++i)
                forEachNamed(c->getChildAt(i), prefix, f);
    }

    platform::TestRuntime rt;
    platform::SymbolLibrary library;
};

} // namespace

TEST_F(GroupGameSkinsTest, EachNarrativesHelpSilhouetteHasItsCreaturesOutline)
{
    for (const char* narrative : DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES) {
        const Mask creature = creatureMask(SILHOUETTE_CREATURE.at(narrative));
        for (const std::string suffix : {"", "Subtraction"}) {
            const std::string name = std::string("DropTargetMarkerSkin") + narrative + suffix;
            SCOPED_TRACE(name);
            auto marker = clip(name);
            ASSERT_TRUE(marker);
            marker->gotoAndStop("show");
            auto picture = findFirst<platform::Bitmap>(marker);
            ASSERT_TRUE(picture && picture->bitmapData()) << "a plain shape, not the creature";
            const auto& pixels = *picture->bitmapData();
            ASSERT_EQ(pixels.width(), creature.width);
            ASSERT_EQ(pixels.height(), creature.height);
            // Centred on the place at the creatures' scale, so it stands where the creature will.
            auto box = picture->getBounds(*marker);
            EXPECT_NEAR(box.x + box.width / 2, 0, 1);
            EXPECT_NEAR(box.y + box.height / 2, 0, 1);
            EXPECT_NEAR(box.width, creature.width * CREATURE_SCALE, 1);

            // The silhouette covers the creature's own shape, and little else (its rim), above the
            // ground shadow that the frames have and the silhouette has not.
            const Mask shape = maskOf(pixels, 0, 0, pixels.width(), pixels.height());
            const int ground = creature.height * 33 / 40;
            int both = 0, either = 0;
            for (int y = 0; y < ground; ++y)
                for (int x = 0; x < creature.width; ++x) {
                    both += shape.at(x, y) && creature.at(x, y);
                    either += shape.at(x, y) || creature.at(x, y);
                }
            ASSERT_GT(either, 0);
            // A plain oval of the creature's size overlaps it by 0.6 at most.
            EXPECT_GT(double(both) / either, 0.7) << "overlap with the creature's outline";

            marker->gotoAndStop("hide");
            EXPECT_FALSE(findFirst<platform::Bitmap>(marker)) << "nothing shows on \"hide\"";
        }
    }
}

TEST_F(GroupGameSkinsTest, EveryCreaturePlaceKeepsItsCreatureInsideItsBox)
{
    // The boxes' own art: the addition zone, the group's place and the take-away box.
    const Box zone{"the zone", -410, -235, 820, 470, 60, 4};
    const Box group{"the group's place", -300, -265, 600, 530, 60, 7};
    const Box takeAway{"the take-away box", -215, -265, 430, 530, 50, 7};
    for (const char* narrative : DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES) {
        const Mask creature = creatureMask(SILHOUETTE_CREATURE.at(narrative));
        const std::string n = narrative;
        expectPlacesInside(n + "AdditionGameSkin", "character_", "group_target", zone, creature);
        expectPlacesInside(n + "SubtractionGameSkin", "draggable_", "group_origin", group, creature);
        expectPlacesInside(n + "SubtractionGameSkin", "marker_", "takeaway_target", takeAway, creature);
    }
}

TEST_F(GroupGameSkinsTest, NothingShowsThroughTheCountersBoard)
{
    // A red world behind the counter, as a flower or a barn would be.
    auto world = std::make_shared<platform::Shape>();
    world->graphics().beginFill(0xFF0000);
    world->graphics().drawRect(0, 0, 1280, 800);
    rt.stage().addChild(world);
    auto counter = library.createDisplayObject("DirectedPlayCounterUI");
    ASSERT_TRUE(counter);
    counter->setX(1280);
    rt.stage().addChild(counter);
    // Between the counter and the finish button, and near the board's edges.
    for (auto [x, y] : {std::pair{1175, 345}, std::pair{1100, 130}, std::pair{1250, 530}}) {
        const std::uint32_t p = rt.pixel(x, y);
        EXPECT_GT((p >> 8) & 0xFF, 230u) << "the world shows through the board at " << x << "," << y;
    }
}
