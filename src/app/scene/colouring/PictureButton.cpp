/*
 * Draws the picture once, at construction, into a small bitmap that takes the place of the clip's
 * placeholder. The bitmap is only put on show in init(), after the base has set itself up.
 * destroy() takes it out again and frees its pixels before the base is torn down.
 */
#include "app/scene/colouring/PictureButton.h"

#include "app/scene/colouring/DrawQualityScope.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <numbers>

namespace app {

namespace {

std::shared_ptr<platform::Bitmap> makeThumbnail(const platform::DisplayObject& picture, platform::MovieClip& clip)
{
    auto container = clip.getChildByName(PictureButton::IMAGE_CONTAINER);
    // An empty picture is turned away here, which also keeps the divisions below from dividing by
    // zero.
    if (!container || picture.width() <= 0 || picture.height() <= 0)
        return nullptr;
    const double rotation = container->rotation();
    // A turned object reports the size of its upright bounding box, so the container is measured
    // unturned. If it is 120 wide and the picture 600, sx is 0.2.
    container->setRotation(0);
    const double sx = container->width() / picture.width(), sy = container->height() / picture.height();
    platform::Matrix m;
    m.scale(sx, sy);
    m.translate(container->x(), container->y());
    // Turning comes after the move, so the picture swings about the clip's origin and not about
    // its own corner.
    m.rotate(rotation * std::numbers::pi / 180);
    container->setRotation(rotation);
    // Measured with the container turned back and still in the clip, so that it counts towards the
    // size. The lower limit of 1 keeps the bitmap from having an empty side.
    const int w = std::max(1, int(clip.width())), h = std::max(1, int(clip.height()));
    clip.removeChild(*container);
    auto pixels = platform::BitmapData::create(w, h, true, 0);
    {
        DrawQualityScope quality;
        pixels->draw(picture, m, nullptr, nullptr, true, platform::StageQuality::Best);
    }
    return std::make_shared<platform::Bitmap>(pixels, platform::PixelSnapping::Auto, true);
}

} // namespace

PictureButton::PictureButton(std::shared_ptr<platform::DisplayObject> picture, std::shared_ptr<platform::MovieClip> clip,
                             ClickHandler onClick, ClickParams onClickParams)
    : FreeplayMobileMovieclipButton(clip, std::move(onClick), std::move(onClickParams))
{
    if (picture && clip)
        _thumbnail = makeThumbnail(*picture, *clip);
}

PictureButton::~PictureButton() = default;

void PictureButton::init()
{
    FreeplayMobileMovieclipButton::init();
    // Inside the clip, on top: presses on the picture are presses on the clip.
    if (_thumbnail && clip())
        clip()->addChild(_thumbnail);
    highlightOff();
}

void PictureButton::destroy()
{
    if (_thumbnail) {
        if (auto* parent = _thumbnail->parent())
            parent->removeChild(*_thumbnail);
        if (_thumbnail->bitmapData())
            _thumbnail->bitmapData()->dispose();
        _thumbnail.reset();
    }
    FreeplayMobileMovieclipButton::destroy();
}

} // namespace app
