#pragma once

#include "app/drawing/SimpleCanvas.h"
#include "hive/sound/SoundManager.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/BitmapData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace drawing_test {

// A canvas that remembers where it was asked to stamp, and stamps as the real one does.
class RecordingCanvas : public app::SimpleCanvas {
public:
    using SimpleCanvas::SimpleCanvas;
    static std::shared_ptr<RecordingCanvas> make(double w, double h, double s = 1)
    {
        auto c = std::make_shared<RecordingCanvas>(w, h, 0x00FFFFFF, s);
        c->init();
        return c;
    }
    void draw(const app::CanvasSource& source, double px, double py, double r = 0,
              const platform::ColorTransform* ct = nullptr) override
    {
        stamps.push_back({px, py});
        angles.push_back(r);
        if (auto* b = std::get_if<std::reference_wrapper<const platform::BitmapData>>(&source))
            sources.push_back(&b->get());
        SimpleCanvas::draw(source, px, py, r, ct);
    }
    std::vector<platform::Point> stamps;
    std::vector<double> angles;
    std::vector<const platform::BitmapData*> sources;
};

// A round tip of the given diameter, centred on its origin.
inline std::shared_ptr<platform::Sprite> roundTip(double diameter, std::uint32_t rgb = 0xFFFFFF)
{
    auto tip = std::make_shared<platform::Sprite>();
    tip->graphics().beginFill(rgb, 1);
    tip->graphics().drawCircle(0, 0, diameter / 2);
    tip->graphics().endFill();
    return tip;
}

// The drawing loop registered as a long sound, so every play is still counted when a test looks.
inline void registerDrawingLoop()
{
    hive::SoundManager::quickRegisterSound(
        "sfx_drawing_loop", platform::Sound::fromData(platform::SoundData::fromSamples(
                                "sfx_drawing_loop", std::vector<float>(44100 * 2 * 4, 0.1f), 2,
                                platform::SoundData::MIX_RATE)));
}

inline int drawingLoops()
{
    return hive::SoundManager::countSoundsPlayingWithRef("sfx_drawing_loop");
}

} // namespace drawing_test
