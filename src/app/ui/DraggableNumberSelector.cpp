/*
 * Lets a masked strip of number buttons be dragged sideways, then settles it with one button at
 * centrePoint and reports that button's number. onPress() starts the drag and listens on the stage
 * for the release; onRelease() ends the drag, asks chooseButton() for a target and starts the snap
 * tween. The number goes out through numberSelected only when that tween completes, not at the
 * release. init() has to run first, since it finds the strip, sets its drag range and collects the
 * buttons.
 */
#include "app/ui/DraggableNumberSelector.h"

#include "hive/sound/SoundManager.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"
#include "utils/RuntimeValues.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {
// How far right of its resting range the strip may be pulled.
constexpr double RIGHT_PULL = 50;
constexpr const char* BUTTON_NAME_PART = "number_button";

std::vector<std::string_view> nameParts(std::string_view name)
{
    // Holds at least one part, even for an empty name, so back() on the result is valid.
    // "number_button_12" gives "number", "button" and "12".
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('_', start);
        parts.push_back(name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::uint32_t numberIn(std::string_view name)
{
    // The number is whatever follows the last underscore: 12 for "number_button_12".
    return utils::RuntimeValues::parseUnsigned(nameParts(name).back());
}
} // namespace

DraggableNumberSelector::DraggableNumberSelector(std::shared_ptr<platform::Sprite> skin) : skin(std::move(skin)) {}

DraggableNumberSelector::~DraggableNumberSelector() = default;

void DraggableNumberSelector::init()
{
    if (!skin)
        throw std::invalid_argument("DraggableNumberSelector: no skin");
    auto mask = skin->getChildByName("mask_clip");
    draggableArea = std::dynamic_pointer_cast<platform::Sprite>(skin->getChildByName("draggable_area"));
    if (!mask || !draggableArea)
        throw std::runtime_error("DraggableNumberSelector: the skin needs the parts mask_clip and draggable_area");
    draggableArea->setMask(mask);

    const double maskWidth = mask->width();
    const double areaWidth = draggableArea->width();
    // The range for the strip's x. With a mask 600 wide and an area of 1000 it starts at -400 and
    // is 450 wide, so x runs from -400, where the right ends meet, to 50. The zero height holds y
    // at 0.
    draggableRect = platform::Rectangle(maskWidth - areaWidth, 0, areaWidth - maskWidth + RIGHT_PULL, 0);

    // Runs from the highest child index down. The order matters for ties, since chooseButton()
    // keeps the first of two equally near buttons.
    for (int i = draggableArea->numChildren() - 1; i >= 0; --i) {
        auto child = draggableArea->getChildAt(i);
        if (child->name().find(BUTTON_NAME_PART) == std::string::npos)
            continue;
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child))
            buttons.push_back(hive::MobileMovieClipButton::create(clip));
    }

    skin->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &DraggableNumberSelector::onPress);
    enable();
}

void DraggableNumberSelector::enable()
{
    if (skin)
        skin->setMouseEnabled(true);
    for (const auto& button : buttons)
        button->enable();
    _isEnabled = true;
}

void DraggableNumberSelector::disable()
{
    if (skin)
        skin->setMouseEnabled(false);
    // Presses on the buttons would still reach the strip through the skin.
    for (const auto& button : buttons)
        button->disable();
    _isEnabled = false;
}

void DraggableNumberSelector::stopSnap()
{
    _snap.kill();
    _snap = {};
    // Also ends tweens on the strip that _snap does not hold, so nothing pulls against the finger.
    if (draggableArea)
        platform::Tweener::killTweensOf(draggableArea.get());
}

void DraggableNumberSelector::onPress(platform::MouseEvent&)
{
    if (!_isEnabled || !skin || !draggableArea)
        return;
    platform::Stage* stage = skin->stage();
    if (!stage)
        return;
    // A press during the snap takes the strip over; the interrupted snap sends nothing.
    stopSnap();
    // Heard on the stage in the capture phase, so the release arrives even when the finger has
    // left the strip. Removing the listener needs the same final true.
    stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &DraggableNumberSelector::onRelease, true);
    // Remembered so that endDrag() can find this stage even if the skin has left it meanwhile; the
    // weak reference does not keep the stage alive.
    _releaseStage = std::dynamic_pointer_cast<platform::Stage>(stage->weak_from_this().lock());
    draggableArea->startDrag(false, draggableRect);
    // Taken in the skin's coordinates, because the strip moves with the finger and its own mouse
    // position would hardly change during a drag.
    mouseDownX = skin->mouseX();
}

void DraggableNumberSelector::endDrag()
{
    if (auto stage = _releaseStage.lock())
        stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &DraggableNumberSelector::onRelease, true);
    _releaseStage.reset();
    if (draggableArea)
        draggableArea->stopDrag();
}

std::shared_ptr<hive::MobileMovieClipButton> DraggableNumberSelector::chooseButton(const platform::MouseEvent& release,
                                                                                   std::uint32_t& number) const
{
    // A movement this short counts as a tap, which picks the button under the finger. A tap on
    // anything else falls through to the nearest button, as a real drag does.
    if (std::fabs(mouseUpX - mouseDownX) < MIN_DRAG_DISTANCE) {
        if (auto* under = release.targetAs<platform::DisplayObject>()) {
            const auto parts = nameParts(under->name());
            if (parts.size() > 1 && parts[1] == "button") {
                for (const auto& button : buttons) {
                    // Compares the object itself, so a clip with a fitting name that is not one of
                    // this strip's buttons is not taken.
                    if (button->clip().get() == under) {
                        number = numberIn(under->name());
                        return button;
                    }
                }
            }
        }
    }
    std::shared_ptr<hive::MobileMovieClipButton> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& button : buttons) {
        // With the centre at 300, the strip at -200 and a button at 450, this is 300 + 200 - 450 =
        // 50. Squaring drops the sign, so both sides compare alike. Without buttons the result
        // stays null and number is left as it was.
        const double d = centrePoint.x - draggableArea->x() - button->x();
        if (d * d < best) {
            best = d * d;
            nearest = button;
        }
    }
    if (nearest)
        number = numberIn(nearest->clip() ? nearest->clip()->name() : std::string());
    return nearest;
}

void DraggableNumberSelector::onRelease(platform::MouseEvent& e)
{
    // Comes before the checks, so a selector disabled in the middle of a drag still lets go of the
    // strip and of the stage listener.
    endDrag();
    if (!_isEnabled || !skin || !draggableArea)
        return;
    mouseUpX = skin->mouseX();
    std::uint32_t number = 0;
    auto chosen = chooseButton(e, number);
    if (!chosen)
        return;

    stopSnap();
    platform::TweenVars vars;
    // Brings the chosen button to the centre: 300 - 450 puts the strip at -150. The drag range
    // does not apply to the tween, so buttons near the ends can be centred too.
    vars.to = {{"x", centrePoint.x - chosen->x()}};
    vars.ease = platform::Easing::elasticOut;
    // The weak pointer keeps a pending snap from extending the selector's life, and a snap that
    // outlives the selector sends nothing.
    std::weak_ptr<platform::EventDispatcher> weak = weak_from_this();
    vars.onComplete = [weak, number] {
        if (auto self = std::dynamic_pointer_cast<DraggableNumberSelector>(weak.lock()))
            self->numberSelected.dispatch(number);
    };
    _snap = platform::Tweener::to(draggableArea, SNAP_SECONDS, std::move(vars));
    if (hive::SoundManager::soundIsRegistered(SFX_TURN))
        hive::SoundManager::playSoundOnChannel(SFX_TURN, hive::SoundManager::CHANNEL_SFX);
}

void DraggableNumberSelector::destroy()
{
    // The snap and the drag must both end while draggableArea is still held, since stopSnap() and
    // endDrag() act on it. With skin and draggableArea empty afterwards, a late press or release
    // returns early.
    stopSnap();
    numberSelected.removeAll();
    if (skin)
        skin->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &DraggableNumberSelector::onPress);
    endDrag();
    for (const auto& button : buttons)
        button->destroy();
    buttons.clear();
    draggableArea.reset();
    skin.reset();
}

} // namespace app
