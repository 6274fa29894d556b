#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Tweener.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class MouseEvent;
class Sprite;
class Stage;
} // namespace platform

namespace hive {
class MobileMovieClipButton;
}

namespace app {

// The number strip: a horizontal strip of number buttons, dragged sideways, that snaps the chosen
// number onto the centre line (x = 0 in the skin) and then sends it on numberSelected.
//
// Skin parts: "mask_clip" (masks the strip; its left edge at the skin's x = 0) and "draggable_area"
// (the moving strip), whose children named "number_button_<n>" are the number buttons. A release
// within MIN_DRAG_DISTANCE of the press on a number button chooses that button; any other release
// chooses the button nearest the centre line.
//
// Made in two steps: create() builds it and then runs init().
class DraggableNumberSelector : public platform::EventDispatcher, public hive::IEnablable {
public:
    static constexpr double MIN_DRAG_DISTANCE = 20;
    static constexpr double SNAP_SECONDS = 0.5;
    static constexpr const char* SFX_TURN = "sfx_wheel_turn";

    explicit DraggableNumberSelector(std::shared_ptr<platform::Sprite> skin);
    ~DraggableNumberSelector() override;

    static std::shared_ptr<DraggableNumberSelector> create(std::shared_ptr<platform::Sprite> skin)
    {
        auto strip = std::make_shared<DraggableNumberSelector>(std::move(skin));
        strip->init();
        return strip;
    }

    // The strip and its number buttons take presses, or none; a disabled strip neither drags nor sends.
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Stops the snap (nothing is sent afterwards), a drag and every listener, and destroys the buttons.
    void destroy();

    // The chosen number, when the snap ends.
    platform::Signal<std::uint32_t> numberSelected;

    // Read access for the owner and tests.
    const std::shared_ptr<platform::Sprite>& area() const { return draggableArea; }
    const platform::Rectangle& dragBounds() const { return draggableRect; }
    const std::vector<std::shared_ptr<hive::MobileMovieClipButton>>& numberButtons() const { return buttons; }
    bool snapping() const { return _snap.isActive(); }

protected:
    virtual void init();
    void onPress(platform::MouseEvent& e);
    void onRelease(platform::MouseEvent& e);
    // The button the release chose, and the number it stands for.
    std::shared_ptr<hive::MobileMovieClipButton> chooseButton(const platform::MouseEvent& release,
                                                              std::uint32_t& number) const;
    void endDrag();
    void stopSnap();

    std::shared_ptr<platform::Sprite> skin;
    std::shared_ptr<platform::Sprite> draggableArea;
    platform::Rectangle draggableRect;
    bool _isEnabled = true;
    double mouseDownX = 0;
    double mouseUpX = 0;
    platform::Point centrePoint{0, 0};
    std::vector<std::shared_ptr<hive::MobileMovieClipButton>> buttons;

private:
    std::weak_ptr<platform::Stage> _releaseStage;
    platform::TweenHandle _snap;
};

} // namespace app
