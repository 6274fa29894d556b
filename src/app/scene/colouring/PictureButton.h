#pragma once

#include "app/scene/game/freeplay/FreeplayMobileMovieclipButton.h"

#include <memory>

namespace platform {
class Bitmap;
class DisplayObject;
} // namespace platform

namespace app {

// A picture to colour, as a button: the picture drawn small into the clip's "image_container"
// (turned with it about the clip's origin), over the clip. Clips are drawn with their top left at
// their origin, since the thumbnail covers the clip's positive quadrant.
class PictureButton : public FreeplayMobileMovieclipButton {
public:
    static constexpr const char* IMAGE_CONTAINER = "image_container";

    PictureButton(std::shared_ptr<platform::DisplayObject> picture, std::shared_ptr<platform::MovieClip> clip,
                  ClickHandler onClick = nullptr, ClickParams onClickParams = {});
    ~PictureButton() override;

    const std::shared_ptr<platform::Bitmap>& thumbnail() const { return _thumbnail; }
    void destroy() override;

protected:
    void init() override;

private:
    std::shared_ptr<platform::Bitmap> _thumbnail;
};

} // namespace app
