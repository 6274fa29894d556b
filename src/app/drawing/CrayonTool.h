#pragma once

#include "app/drawing/BaseTool.h"

#include <random>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
}

namespace app {

// A crayon: six stamps of its tip at random turns, made with every colour change; each stamp of a
// stroke picks one of them at random. Its selector icon takes its colour.
class CrayonTool : public BaseTool {
public:
    static constexpr int VARIETY = 6;

    CrayonTool(std::string tname, std::shared_ptr<platform::DisplayObjectContainer> trayIconViewSkin,
               std::shared_ptr<platform::DisplayObject> brushTip, std::uint32_t colour, int interpStepDist = 8);

    void remakeBitmaps();
    void setColour(std::uint32_t val) override;
    void markCanvas(ICanvas& canvas, double px, double py, double ang) override;
    void destroy() override;

    const std::vector<std::shared_ptr<platform::BitmapData>>& bitmapDatas() const { return _bitmapDatas; }
    // The crayon's rotations and picks come from here (seeded for tests).
    void seed(std::uint32_t value) { _random.seed(value); }

    std::string name;
    int variety = VARIETY;

private:
    double uniform();

    std::vector<std::shared_ptr<platform::BitmapData>> _bitmapDatas;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace app
