/*
 * Turns mouse events and frame updates into calls on the current tool. A press or release goes
 * through setIsDrawing, which calls startDraw or endDraw and then fires the matching signal; in
 * between, update feeds the pointer's position to updateDraw. The held pointer and the open stroke
 * are separate flags, since the pointer can be down with no stroke open. The stage and clip are
 * held weakly, so each use checks that they still exist.
 */
#include "app/drawing/DrawManager.h"

#include "app/drawing/BaseTool.h"
#include "app/drawing/ICanvas.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace app {

DrawManager::DrawManager(std::shared_ptr<platform::Stage> stage, std::shared_ptr<platform::InteractiveObject> clip)
    : targetStage(std::move(stage)), targetClip(std::move(clip))
{
}

DrawManager::~DrawManager()
{
    if (auto clip = targetClip.lock())
        clip->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &DrawManager::onPress);
    if (auto stage = targetStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &DrawManager::onRelease, true);
}

void DrawManager::enable()
{
    if (_isEnabled)
        return;
    _isEnabled = true;
    if (auto clip = targetClip.lock())
        clip->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &DrawManager::onPress);
    // Listening on the stage catches a release outside the clip. The final argument is the same in
    // every matching removal.
    if (auto stage = targetStage.lock())
        stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &DrawManager::onRelease, true);
}

void DrawManager::disable()
{
    if (!_isEnabled)
        return;
    // A release while disabled is not heard: close the stroke now rather than draw on after it.
    setIsDrawing(false);
    _mouseIsDown = false;
    _isEnabled = false;
    if (auto clip = targetClip.lock())
        clip->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &DrawManager::onPress);
    if (auto stage = targetStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &DrawManager::onRelease, true);
}

bool DrawManager::canUpdate() const
{
    return _canvas && _tool && _mouseIsDown && _isEnabled;
}

void DrawManager::feedStroke()
{
    // Refreshed even with no stroke open, as when a tool is set while the pointer is already down;
    // that tool paints only after the next press.
    _canvasMouseCoords = _canvas->getPaintCoords();
    if (_isDrawing)
        _tool->updateDraw(*_canvas, _canvasMouseCoords.x, _canvasMouseCoords.y);
}

void DrawManager::update()
{
    if (canUpdate())
        feedStroke();
}

void DrawManager::setTool(std::shared_ptr<BaseTool> tool)
{
    // Must precede the swap, so that endDraw reaches the tool that began the stroke.
    setIsDrawing(false);
    _tool = std::move(tool);
}

void DrawManager::setIsDrawing(bool val)
{
    // Asking for the current state does nothing, so one stroke fires each signal once.
    if (!_tool || _isDrawing == val || (val && !_canvas))
        return;
    // Set before the calls below, so a listener asking for the same state again returns at the
    // guard above.
    _isDrawing = val;
    // Held across the calls: a listener may change the tool.
    const auto tool = _tool;
    if (val) {
        const platform::Point p = _canvas->getPaintCoords();
        tool->startDraw(*_canvas, p.x, p.y);
        startDrawSignal.dispatch();
    } else {
        // If the canvas was taken away mid-stroke, endDraw is skipped but listeners still hear the
        // end.
        if (_canvas) {
            const platform::Point p = _canvas->getPaintCoords();
            tool->endDraw(*_canvas, p.x, p.y);
        }
        endDrawSignal.dispatch();
    }
}

void DrawManager::onPress(platform::MouseEvent&)
{
    // Without a canvas there is nothing to press on.
    if (!_canvas)
        return;
    _mouseIsDown = true;
    if (_isEnabled && !_isDrawing)
        setIsDrawing(true);
}

void DrawManager::onRelease(platform::MouseEvent&)
{
    _mouseIsDown = false;
    if (_isDrawing)
        setIsDrawing(false);
}

void DrawManager::destroy()
{
    // Comes first because it needs the targets to remove its listeners, and the signals still
    // connected to announce the end of an open stroke.
    disable();
    _isDrawing = false;
    _mouseIsDown = false;
    startDrawSignal.removeAll();
    endDrawSignal.removeAll();
    targetStage.reset();
    targetClip.reset();
    _canvas.reset();
    _tool.reset();
}

} // namespace app
