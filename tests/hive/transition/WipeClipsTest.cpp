#include "hive/transition/StaticWipeTransitionEffector2D.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <string>

using namespace hive;

namespace {

const char* const WIPES[] = {"SunshineWipe", "BubbleWipe"};

// The design space with bands of this width on both sides: a 2240-unit-wide screen.
constexpr int BAND = 480;
// Drawn at a quarter size to keep the test quick; a gap of a few units would still show.
constexpr double SCALE = 0.25;

class WipeClips : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new platform::SymbolLibrary();
        library->loadFile(std::string(ZZ_ASSETS_DIR) + "/library/transitions.xml", ZZ_ASSETS_DIR);
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }

    // How many sampled points of the screen (design space and bands) the clip leaves uncovered or
    // only partly covered on its current frame.
    static int gaps(const platform::MovieClip& clip)
    {
        int w = int((1280 + 2 * BAND) * SCALE), h = int(800 * SCALE);
        auto bitmap = platform::BitmapData::create(w, h, true, 0);
        platform::Matrix m = platform::Matrix::scaling(SCALE, SCALE);
        m.translate(BAND * SCALE, 0);
        platform::Renderer::drawInto(*bitmap, clip, m);
        int open = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((bitmap->getPixel32(x, y) >> 24) != 0xFF)
                    ++open;
        return open;
    }
    static int covered(const platform::MovieClip& clip)
    {
        int w = int((1280 + 2 * BAND) * SCALE), h = int(800 * SCALE);
        return w * h - gaps(clip);
    }

    static platform::SymbolLibrary* library;
};

platform::SymbolLibrary* WipeClips::library = nullptr;

} // namespace

TEST_F(WipeClips, EachWipeReachesItsLabelledMidpoint)
{
    for (const char* name : WIPES) {
        SCOPED_TRACE(name);
        auto clip = library->createMovieClip(name);
        ASSERT_NE(clip, nullptr);
        StaticWipeTransitionEffector2D wipe(clip, nullptr); // refuses a clip whose midpoint is out of reach
        ASSERT_TRUE(clip->hasLabel("midpoint"));
        EXPECT_EQ(clip->frameOfLabel("midpoint"), wipe.midPointFrame);
        EXPECT_GE(clip->totalFrames(), 4);
        EXPECT_FALSE(clip->isPlaying());
        // The edge trims the app's wipe keeps on the screen edges.
        auto frame = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName("transition"));
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame->getChildByName("leftEdgeBorder"), nullptr);
        EXPECT_NE(frame->getChildByName("rightEdgeBorder"), nullptr);
    }
}

TEST_F(WipeClips, CurtainCoversTheScreenAtTheMidpointAndNothingAtEitherEnd)
{
    for (const char* name : WIPES) {
        SCOPED_TRACE(name);
        auto clip = library->createMovieClip(name);
        clip->gotoAndStop("midpoint");
        EXPECT_EQ(gaps(*clip), 0);
        clip->gotoAndStop(1);
        EXPECT_EQ(covered(*clip), 0);
        clip->gotoAndStop(clip->totalFrames());
        EXPECT_EQ(covered(*clip), 0);
    }
}
