#include "launcher/TitleCard.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>

namespace launcher {

using namespace platform;

std::shared_ptr<TitleCard> TitleCard::make(Stage& stage)
{
    auto card = std::make_shared<TitleCard>();
    card->init(stage);
    return card;
}

void TitleCard::init(Stage& stage)
{
    _skin = SymbolLibrary::defaultLibrary().createMovieClip(SKIN);
    addChild(_skin);
    layout(stage);
    _connections += stage.addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { onTap(); });
}

void TitleCard::layout(Stage& stage)
{
    double scale = stage.stageHeight() / DESIGN_HEIGHT;
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1;
    setScaleX(scale);
    setScaleY(scale);
    setX((stage.stageWidth() - DESIGN_WIDTH * scale) / 2);
    setY(0);
}

void TitleCard::onTap()
{
}

void TitleCard::destroy()
{
    _connections.clear();
}

} // namespace launcher
