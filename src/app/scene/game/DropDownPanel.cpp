/*
 * Moves a skin clip between three heights by sliding a still picture of it. show() and retract()
 * set the state and targetY and hand over to moveToTarget(), which either finishes at once or
 * starts a tween on the picture; both ways end in onTweenComplete(), where the skin jumps to
 * targetY and the picture is freed. The live skin keeps its old y until then, so a picture made
 * during a slide is first laid over the skin's last resting place. Stage quality falls to the
 * default when a move is asked for and rises again once the panel is fully down.
 */
#include "app/scene/game/DropDownPanel.h"

#include "app/model/Config.h"
#include "app/signals/NavigationSignal.h"
#include "app/utils/SnapshotHelper.h"
#include "app/utils/StageHelper.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Matrix.h"
#include "platform/graphics/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr const char* FULLY_SHOWN_QUALITY = "high";
constexpr double DEFAULT_PICTURE_WIDTH = 1440;
} // namespace

DropDownPanel::DropDownPanel(std::shared_ptr<Config> config, std::shared_ptr<platform::Sprite> skin, int retractedY,
                             int partiallyOnScreenY, int fullyOnScreenY,
                             std::shared_ptr<NavigationSignal> navigationSignal)
    : skin(std::move(skin)), retractedY(retractedY), partiallyOnScreenY(partiallyOnScreenY),
      fullyOnScreenY(fullyOnScreenY), navigationSignal(std::move(navigationSignal)), config(std::move(config))
{
    // this-> is needed: the plain name is the parameter, which has been moved from and is empty
    // here. A skin authored hidden is remembered as hidden, so it stays so after a picture has
    // stood in for it.
    _skinShown = !this->skin || this->skin->visible();
}

DropDownPanel::~DropDownPanel() = default;

void DropDownPanel::init() {}

void DropDownPanel::enable()
{
    if (skin)
        skin->setMouseEnabled(true);
    _isEnabled = true;
}

void DropDownPanel::disable()
{
    if (skin)
        skin->setMouseEnabled(false);
    _isEnabled = false;
}

void DropDownPanel::destroy()
{
    config.reset();
    // The slide is stopped while the picture it moves still exists, and the skin goes last,
    // because removing the picture gives the skin its visibility back.
    stopSlide();
    isTweening = false;
    bitmapModeOff();
    stateChanged.removeAll();
    onSummonBegin.removeAll();
    onSummonComplete.removeAll();
    onUnsummonBegin.removeAll();
    onUnsummonComplete.removeAll();
    navigationSignal.reset();
    if (skin) {
        if (auto* parent = skin->parent())
            parent->removeChild(*skin);
        skin.reset();
    }
}

void DropDownPanel::reset()
{
    retract(true);
}

void DropDownPanel::retract(bool snap)
{
    StageHelper::defaultQuality();
    if (state == STATE_RETRACTED)
        return;
    // Listeners run while state still holds the previous destination.
    onUnsummonBegin.dispatch();
    state = STATE_RETRACTED;
    stopSlide();
    targetY = retractedY;
    moveToTarget(snap);
}

void DropDownPanel::show(bool snap)
{
    StageHelper::defaultQuality();
    onSummonBegin.dispatch();
    if (_showAll) {
        // Already down: nothing moves, no picture is made and nothing is hidden.
        if (state == STATE_FULLY_ON_SCREEN) {
            StageHelper::setQuality(FULLY_SHOWN_QUALITY);
            return;
        }
        state = STATE_FULLY_ON_SCREEN;
        targetY = fullyOnScreenY;
    } else {
        if (state == STATE_PARTIALLY_ON_SCREEN)
            return;
        state = STATE_PARTIALLY_ON_SCREEN;
        targetY = partiallyOnScreenY;
    }
    stopSlide();
    moveToTarget(snap);
}

void DropDownPanel::moveToTarget(bool snap)
{
    if (snap) {
        onTweenComplete();
        return;
    }
    bitmapModeOn();
    if (!rasterisedContentView)
        return;
    platform::TweenVars vars;
    // The picture's origin is not the skin's. With targetY 0 and an offset of -100 the picture
    // ends at y -100, which puts the skin's origin inside it at 0.
    vars.to = {{"y", targetY + _pictureOffsetY}};
    vars.ease = platform::Easing::backInOut;
    // The slide never calls into a panel that has gone.
    std::weak_ptr<platform::EventDispatcher> weak = weak_from_this();
    vars.onComplete = [weak] {
        if (auto self = std::dynamic_pointer_cast<DropDownPanel>(weak.lock()))
            self->onTweenComplete();
    };
    _slide = platform::Tweener::to(rasterisedContentView, tweenDuration, std::move(vars));
    isTweening = true;
}

// Leaves the picture where the slide had brought it. isTweening is not touched: destroy() clears
// it itself, and a new slide sets it again.
void DropDownPanel::stopSlide()
{
    _slide.kill();
    _slide = {};
    if (rasterisedContentView)
        platform::Tweener::killTweensOf(rasterisedContentView.get());
}

void DropDownPanel::onTweenComplete()
{
    isTweening = false;
    _slide = {};
    // The skin moves before the picture goes, or it would reappear at its old height.
    if (skin)
        skin->setY(targetY);
    bitmapModeOff();
    if (state == STATE_RETRACTED) {
        stateChanged.dispatch(false);
        onUnsummonComplete.dispatch();
    } else if (state == STATE_FULLY_ON_SCREEN) {
        stateChanged.dispatch(true);
        onSummonComplete.dispatch();
    }
    // state is read afresh here: if a listener called retract() during the signals above, the
    // quality stays at the default.
    setHigherStageQualityForFullScreenState();
}

void DropDownPanel::setHigherStageQualityForFullScreenState()
{
    if (state == STATE_FULLY_ON_SCREEN)
        StageHelper::setQuality(FULLY_SHOWN_QUALITY);
}

void DropDownPanel::setBitmapView(bool on)
{
    if (on) {
        auto* parent = skin ? skin->parent() : nullptr;
        if (!parent)
            return;
        // The picture spans the real screen (bands included) and the whole of the skin's art, and at
        // least rViewYPadding above the skin's origin, so the back ease's overshoot shows art, not a
        // cut edge.
        const auto span = SnapshotHelper::screenSpan(config ? config->rasterizableRect().width : DEFAULT_PICTURE_WIDTH);
        // Bounds are in the skin's own coordinates, and the edges are rounded outwards to whole
        // pixels. With a span from -60 to 1500 and art from 0 to 1440 across and -20 to 700 down,
        // left is -60, top is -100 (the padding wins over -20) and the picture measures 1560 by
        // 800.
        const auto bounds = skin->getBounds(*skin);
        const double left = std::floor(std::min(span.left, bounds.left()));
        const double right = std::ceil(std::max(span.right(), bounds.right()));
        const double top = std::floor(std::min(-double(rViewYPadding), bounds.top()));
        // top + 1 keeps the picture at least one pixel high when the art has no extent below top.
        const double bottom = std::ceil(std::max(bounds.bottom(), top + 1));
        auto pixels = SnapshotHelper::draw(*skin, {left, top, right - left, bottom - top}, StageHelper::_drawQuality,
                                           true, 0x00000000);

        rasterisedContentView = std::make_shared<platform::Bitmap>(pixels, platform::PixelSnapping::Auto, true);
        parent->addChildAt(rasterisedContentView, parent->getChildIndex(*skin));
        // Pixel (-left, -top) of the picture lies on the skin's origin.
        rasterisedContentView->setTransform(platform::Matrix::translation(left, top).then(skin->transform()));
        rasterisedContentView->setVisible(_skinShown);
        // Measured while the picture still lies exactly over the skin; once a slide has moved it,
        // the difference would no longer be a fixed offset.
        _pictureOffsetY = rasterisedContentView->y() - skin->y();
        skin->setVisible(false);
        return;
    }
    if (skin)
        skin->setVisible(_skinShown);
    if (rasterisedContentView) {
        if (auto* parent = rasterisedContentView->parent())
            parent->removeChild(*rasterisedContentView);
        if (auto& pixels = rasterisedContentView->bitmapData())
            pixels->dispose();
        rasterisedContentView.reset();
    }
}

void DropDownPanel::updateBitmapView()
{
    if (!rasterisedContentView)
        return;
    // Both values are read before the swap: setBitmapView(true) lays the new picture over the
    // skin, which has not moved yet, so the height reached would be lost.
    const double y = rasterisedContentView->y();
    const bool sliding = isTweening;
    stopSlide();
    setBitmapView(false);
    setBitmapView(true);
    if (!rasterisedContentView)
        return;
    // The fresh picture stands where the old one was and goes on to the same place.
    rasterisedContentView->setY(y);
    // The restarted slide takes the whole tweenDuration again from here. As the picture exists,
    // bitmapModeOn() does nothing and _pictureOffsetY keeps the value measured over the skin.
    if (sliding)
        moveToTarget(false);
}

void DropDownPanel::bitmapModeOff()
{
    if (rasterisedContentView)
        setBitmapView(false);
}

void DropDownPanel::bitmapModeOn()
{
    if (!rasterisedContentView)
        setBitmapView(true);
}

void DropDownPanel::mode(unsigned value)
{
    _mode = value;
    if (value == MODE_OVERLAY) {
        // This must precede show(), which picks the full or the partial height by _showAll.
        showAll(true);
        show(true);
    }
    visible(value != MODE_HIDDEN);
}

void DropDownPanel::visible(bool value)
{
    _skinShown = value;
    // While the picture stands in for the skin it takes the visibility; the skin gets it back when
    // the picture goes, so a hidden panel stays hidden after a slide.
    if (rasterisedContentView)
        rasterisedContentView->setVisible(value);
    else if (skin)
        skin->setVisible(value);
}

} // namespace app
