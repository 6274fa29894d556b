/*
 * Turns pointer samples into stamps on a canvas. startDraw empties the sample history and feeds
 * the first point to updateDraw, which rebuilds the curve from the last three samples, stamps
 * along it through the virtual markCanvas and then starts or stops the looping sound. A stroke
 * therefore paints nothing before its third sample. The history, the curve and the sound instance
 * are shared by these calls and last from one frame to the next.
 */
#include "app/drawing/BaseTool.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/drawing/ICanvas.h"
#include "app/drawing/SimpleCanvas.h"
#include "app/drawing/ToolDockSelectorIcon.h"
#include "app/utils/StageHelper.h"
#include "hive/sound/ISoundInstance.h"
#include "hive/sound/SoundManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"

#include <cmath>

namespace app {

using hive::SoundManager;

BaseTool::BaseTool(std::shared_ptr<platform::DisplayObjectContainer> trayIconViewSkin,
                   std::shared_ptr<platform::DisplayObject> brushTipClip, std::int64_t colour, int step)
    : _brushTipDrawable(std::move(brushTipClip)), _trayIconViewSkin(std::move(trayIconViewSkin)),
      _initialColour(colour), _initialStep(step)
{
    _drawLocHistory.reserve(HISTORY);
}

BaseTool::~BaseTool() = default;

void BaseTool::init()
{
    // shared_from_this needs a shared_ptr that already owns the tool, so this cannot run in the
    // constructor. The skin is moved out, so a second init would make no new icon.
    if (_trayIconViewSkin)
        _selectorIcon = std::make_shared<ToolDockSelectorIcon>(
            std::move(_trayIconViewSkin), std::static_pointer_cast<BaseTool>(shared_from_this()));
    // Runs after the icon exists because CrayonTool's override passes the colour on to it. The
    // default -1 becomes 0xFFFFFFFF here.
    setColour(static_cast<std::uint32_t>(_initialColour));
    interpStepDist = _initialStep;
}

void BaseTool::setColour(std::uint32_t val)
{
    _colour = val;
    // Zero colour factors drop the tip's own colours, while the alpha factor of 1 keeps its
    // transparency.
    _colourTransform = platform::ColorTransform(0, 0, 0, 1);
    _colourTransform.setColor(val & 0xFFFFFF);
}

void BaseTool::startDraw(ICanvas& canvas, double px, double py)
{
    _drawLocHistory.clear();
    // The sound follows this stroke's stamps, not the last stroke's.
    if (auto* simple = dynamic_cast<SimpleCanvas*>(&canvas))
        simple->resetWithinBounds();
    updateDraw(canvas, px, py);
}

void BaseTool::captureDrawLoc(double px, double py)
{
    // Oldest sample first: dropping the front keeps h[0] the oldest and h[2] the newest in
    // updateDraw.
    if (_drawLocHistory.size() >= HISTORY)
        _drawLocHistory.erase(_drawLocHistory.begin());
    _drawLocHistory.emplace_back(px, py);
}

void BaseTool::updateDraw(ICanvas& canvas, double px, double py)
{
    captureDrawLoc(px, py);
    const auto& h = _drawLocHistory;
    // A frame whose two oldest samples coincide draws nothing and leaves the sound as it was.
    if (h.size() < 2 || (h[0] - h[1]).x * (h[0] - h[1]).x + (h[0] - h[1]).y * (h[0] - h[1]).y <= 0)
        return;

    canvas.lock();
    if (h.size() == HISTORY) {
        // The segment runs between the midpoints of neighbouring samples, so the next one starts
        // where this one ends. Samples at x = 0, 30, 60 give pointA 15, controlA 25, controlB 35
        // and pointB 45.
        const platform::Point ab = h[1] - h[0];
        const platform::Point cb = h[1] - h[2];
        curve.pointA = h[0] + ab * 0.5;
        curve.pointB = h[2] + cb * 0.5;
        curve.controlA = curve.pointA + ab * (1.0 / 3);
        curve.controlB = curve.pointB + cb * (1.0 / 3);
        // Truncated: a chord of 30 at spacing 8 gives 3 steps, hence 4 stamps, both ends included.
        // A chord shorter than the spacing gives 0 and a single stamp at the pointer, which also
        // avoids dividing by zero.
        const int steps = interpStepDist > 0 ? int(curve.length() / interpStepDist) : 0;
        if (steps == 0) {
            markCanvas(canvas, px, py, std::atan2(cb.y, cb.x));
        } else {
            for (int i = 0; i <= steps; ++i) {
                const platform::Point drawPoint = curve.getPointAtT(double(i) / steps);
                markCanvas(canvas, drawPoint.x, drawPoint.y, 0);
            }
        }
    }
    canvas.unlock();

    const auto* simple = dynamic_cast<const SimpleCanvas*>(&canvas);
    if (simple && simple->withinBounds()) {
        if (!sfx)
            sfx = SoundManager::playSoundOnChannel(SFXDefinitions::SFX_DRAWING_LOOP, SoundManager::CHANNEL_SFX, 1, 0,
                                                   0, -1);
    } else {
        // Off the canvas only the sound ends, not the stroke: a later updateDraw within bounds
        // starts it again.
        endDraw(canvas, px, py);
    }
}

void BaseTool::endDraw(ICanvas&, double, double)
{
    stopDrawingSound();
}

void BaseTool::stopDrawingSound()
{
    // Moving empties sfx first, so a repeated call finds nothing to stop.
    if (auto playing = std::move(sfx))
        SoundManager::stopSound(playing);
}

void BaseTool::markCanvas(ICanvas& canvas, double px, double py, double ang)
{
    if (_brushTipDrawable)
        canvas.draw(std::cref(static_cast<const platform::DisplayObject&>(*_brushTipDrawable)), px, py, ang,
                    &_colourTransform);
}

void BaseTool::destroy()
{
    _drawLocHistory.clear();
    _colourTransform = {};
    if (_selectorIcon)
        _selectorIcon->destroy();
    _selectorIcon.reset();
    stopDrawingSound();
    _brushTipDrawable.reset();
}

// The result must go to leaveDrawQuality once the stamps are drawn; without a stage the pair
// changes nothing.
std::string BaseTool::enterDrawQuality()
{
    auto stage = StageHelper::stage();
    if (!stage)
        return {};
    std::string found = stage->qualityName();
    StageHelper::drawQuality();
    return found;
}

void BaseTool::leaveDrawQuality(const std::string& found)
{
    if (!found.empty() && StageHelper::stage())
        StageHelper::setQuality(found);
}

} // namespace app
